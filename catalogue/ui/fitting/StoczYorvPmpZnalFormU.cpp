/*
 * Gives four columns of the inherited list new headers, and three of them new content, and hands
 * the rest to the base class. One table, kOwnColumns, stands behind this: SetupColumns takes the
 * headers from it, GetColumnKey and FindColumn translate between position and key. GetCellText and
 * GetKeyCompare then choose by key, not by position. Cells and sorting both get the regulation
 * value from RegValue.
 */
#include "fitting/StoczYorvPmpZnalFormU.h"

#include "pump/Pompa.h"
#include "pump/RegCharData.h"
#include "search/StoczYorvZadU.h"
#include "SysUtils.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <optional>

namespace {

// A null key means that only the header is replaced; the column's key, text and sorting stay
// inherited.
struct TOwnColumn {
    int col;
    const char* key;
    const char* header;
};

// Column 0 is the fixed column; 8 keeps the inherited score.
const TOwnColumn kOwnColumns[] = {
    {8, nullptr, "Sprawność"}, {9, "D2/N", "d2 / n"}, {10, "REGID", "id"}, {11, "D2/N_NOM", "Nom"}};

const TOwnColumn* OwnColumn(int col)
{
    for (const TOwnColumn& c : kOwnColumns)
        if (c.col == col)
            return &c;
    return nullptr;
}

// The regulation value of the fitted curve, or of the member it was made
// from; none for a pump without regulated curve data.
std::optional<double> RegValue(TPompa* pompa, bool nominal)
{
    auto* reg = pompa ? qobject_cast<TRegCharData*>(pompa->GetCharData()) : nullptr;
    if (!reg)
        return std::nullopt;
    return nominal ? reg->GetUpperRegValue() : reg->GetAdjustedR();
}

TPompaCompare CompareRegValues(bool nominal)
{
    return [nominal](TPompa* a, TPompa* b) {
        const std::optional<double> va = RegValue(a, nominal), vb = RegValue(b, nominal);
        if (!va || !vb)
            return 0;
        // Ascending order: 180 against 165 gives 1, 165 against 180 gives -1.
        return *va > *vb ? 1 : *va < *vb ? -1 : 0;
    };
}

} // namespace

TStoczYorvPmpZnalForm::TStoczYorvPmpZnalForm(QWidget* parent) : TPompyZnalezFrmNoMDIWybPompe(parent)
{
    // A virtual call made in the base constructor can't reach this override, so the own headers
    // are set from here.
    SetupColumns();
}

void TStoczYorvPmpZnalForm::SetupColumns()
{
    // The base goes first, because the loop reads the inherited headers back from the grid's
    // model.
    TPompyZnalezFrmNoMDIWybPompe::SetupColumns();
    QStringList headers;
    for (int i = 0; i < ColumnCount(); ++i) {
        const TOwnColumn* own = OwnColumn(i);
        headers << (own ? QString::fromUtf8(own->header)
                        : Grid->model()->headerData(i, Qt::Horizontal).toString());
    }
    SetHeaders(headers);
}

QString TStoczYorvPmpZnalForm::GetColumnKey(int col)
{
    const TOwnColumn* own = OwnColumn(col);
    return own && own->key ? QString::fromLatin1(own->key) : TPompyZnalezFrmNoMDIWybPompe::GetColumnKey(col);
}

int TStoczYorvPmpZnalForm::FindColumn(const QString& key)
{
    // The null test must come before the comparison, as the entry for column 8 has no key.
    for (const TOwnColumn& c : kOwnColumns)
        if (c.key && key == QLatin1String(c.key))
            return c.col;
    return TPompyZnalezFrmNoMDIWybPompe::FindColumn(key);
}

void TStoczYorvPmpZnalForm::GetCellText(int col, int index, Qt::Alignment& alignment, bool& valid, QString& text)
{
    const QString key = GetColumnKey(col);
    const bool nominal = key == QLatin1String("D2/N_NOM");
    if (key != QLatin1String("D2/N") && !nominal && key != QLatin1String("REGID")) {
        TPompyZnalezFrmNoMDIWybPompe::GetCellText(col, index, alignment, valid, text);
        return;
    }
    TPompa* pompa = GetPompa(index);
    valid = pompa != nullptr;
    // Without a pump, alignment and text are left untouched; the caller has to look at valid.
    if (!valid)
        return;
    if (key == QLatin1String("REGID")) {
        alignment = Qt::AlignLeft;
        text = TStoczYorvZad::GetRegKind(pompa);
        return;
    }
    alignment = Qt::AlignRight;
    // The trim fitted to a point the pump no longer has is none of the
    // present data's.
    if (!nominal && pompa->GetCharSel() && !pompa->HasWorkPoint()) {
        text = QStringLiteral("brak");
        return;
    }
    const std::optional<double> value = RegValue(pompa, nominal);
    // A pump without regulated curve data gets an empty cell, not a zero; a value of 12 is shown
    // as 12.0.
    text = value ? FormatFloat(QStringLiteral("0.0"), *value) : QString();
}

TPompaCompare TStoczYorvPmpZnalForm::GetKeyCompare(const QString& key, bool descending)
{
    TPompaCompare ascending;
    if (key == QLatin1String("D2/N") || key == QLatin1String("D2/N_NOM"))
        ascending = CompareRegValues(key == QLatin1String("D2/N_NOM"));
    else if (key == QLatin1String("REGID"))
        ascending = [](TPompa* a, TPompa* b) {
            const int c = QString::compare(TStoczYorvZad::GetRegKind(a), TStoczYorvZad::GetRegKind(b));
            return c > 0 ? 1 : c < 0 ? -1 : 0;
        };
    else
        return TPompyZnalezFrmNoMDIWybPompe::GetKeyCompare(key, descending);
    if (!descending)
        return ascending;
    // Descending swaps the arguments: for 165 and 180 the result is 1 instead of -1, while equal
    // pumps still give 0.
    return [ascending](TPompa* a, TPompa* b) { return ascending(b, a); };
}
