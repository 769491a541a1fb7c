/*
 * Draws a family of curves with one drawer by running the inherited drawing once per member.
 * DrawMember stores the member's counts, and the range getters and GetValue read them, so between
 * draws they answer for the member drawn last.
 */
#include "curvekinds/WPFuncDiag.h"

#include "pump/WieloPompaFuncCharData.h"

TWPFuncDiag::TWPFuncDiag(TComponent* owner) : TFuncDiagFun(owner) {}

TWieloPompaFuncCharData* TWPFuncDiag::GetWPCharData() const
{
    return qobject_cast<TWieloPompaFuncCharData*>(GetCharData());
}

void TWPFuncDiag::SetWPCharData(TWieloPompaFuncCharData* data)
{
    SetCharData(data);
}

void TWPFuncDiag::SetParallelFrom(int n)
{
    parallelFrom_ = n;
    InvalidateDiagram();
}

void TWPFuncDiag::SetSeriesFrom(int n)
{
    seriesFrom_ = n;
    InvalidateDiagram();
}

int TWPFuncDiag::FullParallel() const
{
    // With the default first count of 1, a result of 0 makes the family loops draw nothing.
    return GetWPCharData() ? GetWPCharData()->ParallelCount() : 0;
}

int TWPFuncDiag::FullSeries() const
{
    return GetWPCharData() ? GetWPCharData()->SeriesCount() : 0;
}

double TWPFuncDiag::SingleScaled(double (TFuncCharData::*get)() const) const
{
    TWieloPompaFuncCharData* data = GetWPCharData();
    if (!data || !data->Single())
        return 0;
    // Parallel pumps add their flows: a range of 10 to 40 becomes 30 to 120 for p = 3. Pumps in
    // series carry the same flow, so s plays no part.
    return (data->Single()->*get)() * memberP_;
}

double TWPFuncDiag::GetQMin() const { return SingleScaled(&TFuncCharData::GetQMin); }
double TWPFuncDiag::GetQMax() const { return SingleScaled(&TFuncCharData::GetQMax); }
double TWPFuncDiag::GetWorkQMin() const { return SingleScaled(&TFuncCharData::GetWorkQMin); }
double TWPFuncDiag::GetWorkQMax() const { return SingleScaled(&TFuncCharData::GetWorkQMax); }

void TWPFuncDiag::DrawMember(TSpecDrawData& drawData, bool mono, int p, int s, bool thick)
{
    memberP_ = p;
    memberS_ = s;
    SetThick(thick);
    TFuncDiagFun::DrawFunction(drawData, mono);
}

void TWPFuncDiagRown::DrawFunction(TSpecDrawData& drawData, bool mono)
{
    // Remembered because DrawMember overwrites the setting for each member.
    const bool thick = Thick();
    const int np = FullParallel();
    try {
        for (int p = ParallelFrom(); p <= np; ++p)
            DrawMember(drawData, mono, p, 1, thick && p == np);
    } catch (...) {
        // Without this a failed draw would leave the drawer with the setting of the member that
        // failed.
        SetThick(thick);
        throw;
    }
    SetThick(thick);
}

void TWPFuncDiagSzRown::DrawFunction(TSpecDrawData& drawData, bool mono)
{
    const bool thick = Thick();
    const int np = FullParallel(), ns = FullSeries();
    try {
        // From first counts of 1 with np = 3 and ns = 2, six curves are drawn: p runs 1 to 3 for s
        // = 1, then again for s = 2, and only the last can be thick.
        for (int s = SeriesFrom(); s <= ns; ++s)
            for (int p = ParallelFrom(); p <= np; ++p)
                DrawMember(drawData, mono, p, s, thick && s == ns && p == np);
    } catch (...) {
        SetThick(thick);
        throw;
    }
    SetThick(thick);
}

double THWPFuncDiag::GetValue(double q)
{
    return GetWPCharData() ? GetWPCharData()->HAt(MemberParallel(), MemberSeries(), q) : 0;
}

double TPWPFuncDiag::GetValue(double q)
{
    return GetWPCharData() ? GetWPCharData()->PAt(MemberParallel(), MemberSeries(), q) : 0;
}

double TNPSHWPFuncDiag::GetValue(double q)
{
    // No series count is passed; this family is drawn with s fixed at 1.
    return GetWPCharData() ? GetWPCharData()->NPSHAt(MemberParallel(), q) : 0;
}

double TETAWPFuncDiag::GetValue(double q)
{
    return GetWPCharData() ? GetWPCharData()->ETAAt(MemberParallel(), q) : 0;
}
