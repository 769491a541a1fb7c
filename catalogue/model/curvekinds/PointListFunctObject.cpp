/*
 * Holds a function's points as two parallel arrays and streams them as pairs. Both ways of filling
 * them, ReadPoints and SetPoints, finish with CalcRange, so the range that InDomain tests follows
 * the points.
 */
#include "curvekinds/PointListFunctObject.h"

#include "Reader.h"
#include "Writer.h"

#include <algorithm>

TPointListFunctObject::TPointListFunctObject(TComponent* AOwner) : TRealFunctObject(AOwner) {}

void TPointListFunctObject::CalcRange()
{
    // An empty list leaves the previous range in place, also after SetPoints with Count 0.
    if (x_.empty())
        return;
    const auto [xMin, xMax] = std::minmax_element(x_.begin(), x_.end());
    const auto [yMin, yMax] = std::minmax_element(y_.begin(), y_.end());
    XMin = *xMin;
    XMax = *xMax;
    YMin = *yMin;
    YMax = *yMax;
}

void TPointListFunctObject::ReadPoints(TReader& Reader)
{
    const qint32 n = Reader.ReadInteger();
    if (n < 0)
        throw EReadError(QStringLiteral("Niepoprawna liczba punktów funkcji: %1").arg(n));
    // Grown as values arrive: a damaged count ends at the stream's end,
    // not in a huge allocation.
    x_.clear();
    y_.clear();
    for (qint32 i = 0; i < n; ++i) {
        x_.push_back(Reader.ReadFloat());
        y_.push_back(Reader.ReadFloat());
    }
    CalcRange();
}

void TPointListFunctObject::SetPoints(const std::vector<double>& X, const std::vector<double>& Y, int Count)
{
    // Checked before anything is assigned, so a bad count leaves the old points intact; the sign
    // test comes first because size_t cannot hold a negative number.
    if (Count < 0 || size_t(Count) > X.size() || size_t(Count) > Y.size())
        throw Exception(QStringLiteral("Niepoprawna liczba punktów funkcji: %1").arg(Count));
    x_.assign(X.begin(), X.begin() + Count);
    y_.assign(Y.begin(), Y.begin() + Count);
    CalcRange();
}

void TPointListFunctObject::WritePoints(TWriter& Writer) const
{
    // The count goes first because ReadPoints uses it to know how many pairs follow.
    Writer.WriteInteger(N());
    for (size_t i = 0; i < x_.size(); ++i) {
        Writer.WriteFloat(x_[i]);
        Writer.WriteFloat(y_[i]);
    }
}

void TPointListFunctObject::DefineProperties(TFiler* filer)
{
    TRealFunctObject::DefineProperties(filer);
    filer->DefineProperty(
        "Points", [this](TReader& r) { ReadPoints(r); }, [this](TWriter& w) { WritePoints(w); }, true);
}
