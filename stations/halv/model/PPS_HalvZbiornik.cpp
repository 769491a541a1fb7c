#include "PPS_HalvZbiornik.h"

#include "dxf/DXFDraws.h"
#include "PPS_HalvZad.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <vector>

TPPS_HalvZbiornik::TPPS_HalvZbiornik(TPPS_HalvZad* task, const QString& elemTablePath)
    : TPPS_Zbiornik(task, elemTablePath)
{
}

TPPS_HalvZad* TPPS_HalvZbiornik::GetTask() const
{
    return qobject_cast<TPPS_HalvZad*>(Owner());
}

void TPPS_HalvZbiornik::BuildDrawing()
{
    TPPS_Zbiornik::BuildDrawing();
    TDXFDrawing* d = Drawing();
    if (!d || !Dno)
        return;
    const double dd = Dno->D_Wew(), h = StackHeight();
    d->ExtMinX = -0.8 * dd;
    d->ExtMaxX = 0.8 * dd;
    d->ExtMinY = -0.1 * h;
    d->ExtMaxY = 1.1 * h;
    std::vector<TFreeText> names;
    if (GetTask() && GetTask()->TypZbStr != QLatin1String("PEL800"))
        names = DrawLevels();
    const std::vector<TFreeText> elementNames = TakeBlockTexts(*d);
    names.insert(names.end(), elementNames.begin(), elementNames.end());
    AddTextsClearOfLines(*d, names);
}

namespace {

// The dimension chains of the section: columns left and right of the tank.
struct TLevelSketch {
    TDXFDrawing& d;
    double r, th, s, o, a;

    double Left(int k) const { return -r - a - k * s; }
    double Right(int k) const { return r + a + k * s; }
    void Widen(double x, double y) const
    {
        d.ExtMinX = std::min(d.ExtMinX, x - 2 * th);
        d.ExtMaxX = std::max(d.ExtMaxX, x + 2 * th);
        d.ExtMinY = std::min(d.ExtMinY, y - 2 * th);
        d.ExtMaxY = std::max(d.ExtMaxY, y + 2 * th);
    }
    // A vertical dimension at x from y1 up to y2, its value left of it.
    void Dimension(double x, double y1, double y2, double value) const
    {
        d.AddLine(x, y1, x, y2);
        d.AddArrowHead(x, y2, 270, 2 * th);
        d.AddArrowHead(x, y1, 90, 2 * th);
        const double ty = (y1 + y2) / 2;
        d.AddTextFmtCentered("%.0f", {value}, x - 0.2 * th, ty, th, 90);
        Widen(x - 0.2 * th, ty);
    }
};

} // namespace

std::vector<TFreeText> TPPS_HalvZbiornik::DrawLevels()
{
    const TPPS_HalvZad* t = GetTask();
    TDXFDrawing& d = *Drawing();
    const double dd = Dno->D_Wew(), g = Dno->G();
    const double th = std::nearbyint(0.02 * dd);
    const TLevelSketch k{d, dd / 2, th, 2 * th, 0.4 * th, 3 * g};
    const double r = k.r;
    const double yMin = t->GetHmin() * 1000 + g, y1 = t->HMax1 * 1000 + g, y2 = t->HMax2 * 1000 + g;
    const double yAl = (t->HAlarm + t->HMax2) * 1000 + g;
    const double yIn1 = t->GetPoz_doplywu1() * 1000, yIn2 = t->GetPoz_doplywu2() * 1000;
    const double yTl = t->GetPoz_tlocz() * 1000, yZb = t->Hzb * 1000;
    d.AddLine(k.Left(7) - k.o, 0, -r - k.s, 0);
    d.AddLine(k.Left(6) - k.o, g, -r - k.s, g);
    const struct {
        int col;
        double y, value;
        const char* label;
    } levels[] = {{2, yMin, t->GetHmin() * 1000, "Poz. minimum 1"},
                  {4, y1, t->HMax1 * 1000, "Poz. maksimum 1"},
                  {5, y2, t->HMax2 * 1000, "Poz. maksimum 2"},
                  {6, yAl, (t->HAlarm + t->HMax2) * 1000, "Poz. alarmowy"}};
    // Each name half a text height above its line, or higher where a line
    // or another name would cross it.
    std::vector<TFreeText> names;
    const auto name = [&names, th](const QString& text, double x, double y) {
        TFreeText n{text, x, y + 0.5 * th, th};
        n.upOnly = true;
        names.push_back(n);
    };
    for (const auto& l : levels) {
        d.AddLine(k.Left(l.col) - k.o, l.y, r, l.y);
        k.Dimension(k.Left(l.col), g, l.y, l.value);
        name(QString::fromUtf8(l.label), 0, l.y);
    }
    d.AddLine(k.Left(7) - k.o, yIn1, -r, yIn1);
    k.Dimension(k.Left(7), 0, yIn1, yIn1);
    name(QStringLiteral("Poz. dopływu 1"), -r / 2, yIn1);
    if (t->CzyDopl2)
        name(QStringLiteral("Poz. dopływu 2"), -r / 2, yIn2);
    name(QStringLiteral("Poz. tłoczenia"), 0, yTl);
    d.AddLine(r, 0, k.Right(6) + k.o, 0);
    d.AddLine(r, yTl, k.Right(5) + k.o, yTl);
    d.AddLine(r, yZb, k.Right(6) + k.o, yZb);
    k.Dimension(k.Right(5), 0, yTl, yTl);
    k.Dimension(k.Right(6), 0, yZb, yZb);
    return names;
}
