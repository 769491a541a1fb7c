#include "PPS_DorvZbiornik.h"

#include "PPS_DorvZad.h"
#include "dxf/DXFDraws.h"

#include <algorithm>
#include <cmath>

namespace {

// The drawing's measures from the bottom element [mm].
struct TLayout {
    double R, G, TH, S, O, A;
    double X(int k) const { return -R - A - k * S; }   // left column k
    double XR(int k) const { return R + A + k * S; }   // right column k
};

// A vertical dimension in column x from y1 up to y2 showing value.
void Dimension(TDXFDrawing& d, const TLayout& l, double x, double y1, double y2, double value)
{
    d.AddLine(x, y1, x, y2);
    d.AddArrowHead(x, y2, 270, 2 * l.TH);
    d.AddArrowHead(x, y1, 90, 2 * l.TH);
    const double tx = x - 0.2 * l.TH, ty = (y1 + y2) / 2;
    d.AddTextFmtCentered(QStringLiteral("%.0f"), {value}, tx, ty, l.TH, 90);
    d.ExtMinX = std::min(d.ExtMinX, tx - 2 * l.TH);
    d.ExtMaxX = std::max(d.ExtMaxX, tx + 2 * l.TH);
    d.ExtMinY = std::min(d.ExtMinY, ty - 2 * l.TH);
    d.ExtMaxY = std::max(d.ExtMaxY, ty + 2 * l.TH);
}

} // namespace

TPPS_DorvZbiornik::TPPS_DorvZbiornik(TPPS_DorvZad* task, const QString& elemTablePath)
    : TPPS_Zbiornik(task, elemTablePath)
{
}

TPPS_DorvZad* TPPS_DorvZbiornik::GetTask() const
{
    return qobject_cast<TPPS_DorvZad*>(Owner());
}

void TPPS_DorvZbiornik::BuildDrawing()
{
    TPPS_Zbiornik::BuildDrawing();
    TDXFDrawing* d = Drawing();
    if (!d || !Dno)
        return;
    CalcHeight();
    const double D = Dno->D_Wew(), H = Wysokosc;
    d->ExtMinX = -0.8 * D;
    d->ExtMaxX = 0.8 * D;
    d->ExtMinY = -0.2 * H;
    d->ExtMaxY = 1.2 * H;
    if (GetTask())
        DrawLevels(*d);
}

void TPPS_DorvZbiornik::DrawLevels(TDXFDrawing& d)
{
    const TPPS_DorvZad& t = *GetTask();
    const double D = Dno->D_Wew(), G = Dno->G();
    const double TH = std::nearbyint(0.02 * D); // ties to even
    const TLayout l{D / 2, G, TH, 2 * TH, 0.4 * TH, 3 * G};
    const double ymin1 = t.HMin1 * 1000 + G, ymin2 = t.HMin2 * 1000 + G, y1 = t.HMax1 * 1000 + G,
                 y2 = t.HMax2 * 1000 + G, yal = (t.HAlarm + t.HMax2) * 1000 + G;
    const double yin1 = t.GetPoz_doplywu1() * 1000, yin2 = t.GetPoz_doplywu2() * 1000;
    const double ytl = t.GetPoz_tlocz() * 1000, yzb = t.Hzb * 1000;
    const double R = l.R, O = l.O;
    d.AddLine(l.X(7) - O, 0, -R - l.S, 0);
    d.AddLine(l.X(6) - O, G, -R - l.S, G);
    const struct {
        int col;
        double y, value;
        const char* label;
    } levels[] = {{2, ymin1, t.HMin1 * 1000, "Poz. minimum 1"},
                  {3, ymin2, t.HMin2 * 1000, "Poz. minimum 2"},
                  {4, y1, t.HMax1 * 1000, "Poz. maksimum 1"},
                  {5, y2, t.HMax2 * 1000, "Poz. maksimum 2"},
                  {6, yal, (t.HAlarm + t.HMax2) * 1000, "Poz. alarmowy"}};
    for (const auto& lv : levels) {
        d.AddLine(l.X(lv.col) - O, lv.y, R, lv.y);
        Dimension(d, l, l.X(lv.col), G, lv.y, lv.value);
        d.AddText(QString::fromUtf8(lv.label), 0, lv.y + 0.5 * TH, TH, 0);
    }
    d.AddLine(l.X(7) - O, yin1, -R, yin1);
    Dimension(d, l, l.X(7), 0, yin1, yin1);
    d.AddText(QStringLiteral("Poz. dopływu 1"), -R / 2, yin1 + 0.5 * TH, TH, 0);
    if (t.CzyDopl2)
        d.AddText(QStringLiteral("Poz. dopływu 2"), -R / 2, yin2 + 0.5 * TH, TH, 0);
    d.AddText(QStringLiteral("Poz. tłoczenia"), 0, ytl + 0.5 * TH, TH, 0);
    d.AddLine(R, 0, l.XR(6) + O, 0);
    d.AddLine(R, ytl, l.XR(5) + O, ytl);
    d.AddLine(R, yzb, l.XR(6) + O, yzb);
    Dimension(d, l, l.XR(5), 0, ytl, ytl);
    Dimension(d, l, l.XR(6), 0, yzb, yzb);
}
