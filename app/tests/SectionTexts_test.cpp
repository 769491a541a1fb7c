// Every station's tank section as a user meets it: in the tank tab at the
// window's first size (on both screens: this program runs again on the
// laptop screen) and printed on a page. Its texts are as high as the
// window's own labels on screen and about 2 mm on paper, no line of the
// drawing runs through one, and the drawing fills its box.
#include "../../stations/common/tests/support/SectionDrawing.h"
#include "SampleMainWindow.h"
#include "TaskWindow.h"

#include "Main_Xan.h"
#include "PPS_DorvZad.h"
#include "PPS_DorvZbiornik.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "PPS_HalvZbiornik.h"
#include "PPS_KvzForm.h"
#include "PPS_KvzZad.h"
#include "PPS_KvzZbiornik.h"
#include "PPS_PelvForm.h"
#include "PPS_PelvZad.h"
#include "PPS_SedvForm.h"
#include "PPS_SedvZad.h"
#include "SectionFit.h"
#include "TankDrawingView.h"
#include "WQ_Dane.h"
#include "dxf/DXFDraws.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

// A station's window, the tanks it offers and how its task takes one.
struct TStation {
    const char* caption;
    std::vector<const char*> tanks;
    // The drawing made readable in the box, after the task took the tank
    // (nullptr: the task's own tank).
    std::function<TDXFDrawing*(QWidget* form, const char* tank, const TReadableBox& box)> drawing;
};

// The twin stations' task takes a tank type 2,5 m high.
template <class Task> TDXFDrawing* TwinTank(Task* t, const char* tank, const TReadableBox& box)
{
    if (tank) {
        t->AutomatycznyDoborZbiornika = false;
        t->TypZbStr = QString::fromLatin1(tank);
        t->Hzb = 2.5;
        t->BuildTank();
        EXPECT_EQ(t->TypZbStr.toStdString(), tank);
    }
    return ReadableDrawing(*t->Zbiornik(), box);
}

// The Sedv family's task takes a tank as its tank dialog gives it.
template <class Task> TDXFDrawing* ChosenTank(Task* t, const char* tank, const TReadableBox& box)
{
    if (tank) {
        t->ChooseZbiornik(QString::fromLatin1(tank));
        EXPECT_EQ(t->TypZbStr.toStdString(), tank);
    }
    return ReadableDrawing(*t->Zbiornik(), box);
}

// The Kvz task takes a tank for one pump as its tank dialog gives it.
TDXFDrawing* KvzTank(QWidget* form, const char* tank, const TReadableBox& box)
{
    TPPS_KvzZad* t = static_cast<TPPS_KvzForm*>(form)->GetTask();
    if (tank) {
        t->AutomatycznyDoborZbiornika = false;
        t->ChooseZbiornik(QString::fromLatin1(tank), 1, t->CzyTeren);
        EXPECT_EQ(t->TypZbStr.toStdString(), tank);
    }
    return ReadableDrawing(*t->Zbiornik(), box);
}

const TStation kStations[] = {
    {"Przepompownia HALVORN", {"Bet1000", "Bet2000", "PE600", "PE1000", "PB1200", "Lam1000", "Lam3000"},
     [](QWidget* form, const char* tank, const TReadableBox& box) {
         return TwinTank(static_cast<TPPS_HalvForm*>(form)->GetHalvZad(), tank, box);
     }},
    {"Przepompownia DORVENT", {"Bet1000", "Bet2000", "Lam1200", "Pol1500"},
     [](QWidget* form, const char* tank, const TReadableBox& box) {
         return TwinTank(static_cast<TDaneDorvent*>(form)->Task(), tank, box);
     }},
    {"Przepompownia SEDRIN", {"ZelBB1000", "ZelBB2000", "ZelBS1500", "Pol1200", "Stal1400", "Stal3000"},
     [](QWidget* form, const char* tank, const TReadableBox& box) {
         return ChosenTank(static_cast<TPPS_SedvForm*>(form)->GetTask(), tank, box);
     }},
    {"Przepompownia PELVON", {"Pol1000", "Pol2000", "Stal1200", "Stal2500"},
     [](QWidget* form, const char* tank, const TReadableBox& box) {
         return ChosenTank(static_cast<TPPS_PelvForm*>(form)->GetTask(), tank, box);
     }},
    {"Przepompownia wód deszczowych KESTROL typ QZJ",
     {"Pol1000", "Pol1500", "Pol3000", "Stal600", "Stal1500", "Stal2800"}, KvzTank},
    {"Przepompownia ścieków KESTROL typ QZK", {"Pol1200", "Stal1000"}, KvzTank},
};

// The section as shown in a box: every text at least leastText high there
// (the font a text is drawn in, one and a half of its heights, against the
// labels' font), none crossed by a line nor over another, the drawing's
// extents holding it, and its drawn box taking most of the box's width or
// height.
void ExpectReadableIn(const TDXFDrawing& d, const QSizeF& box, double leastFont, const char* unit)
{
    const double scale = FitScale(d, box);
    ASSERT_GT(scale, 0);
    const TWorldDrawing w = DrawnSection(d);
    for (const auto* texts : {&w.texts, &w.values})
        for (const TWorldText& t : *texts)
            EXPECT_GE(1.5 * t.height * scale, leastFont * 0.99)
                << t.text.toStdString() << " is " << 1.5 * t.height * scale << " " << unit << " high, "
                << "the labels " << leastFont;
    ExpectTextsClearAndHeld(d);
    double left = HUGE_VAL, right = -HUGE_VAL, bottom = HUGE_VAL, top = -HUGE_VAL;
    const auto take = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    };
    for (const TWorldLine& l : w.lines) {
        take(l.x1, l.y1);
        take(l.x2, l.y2);
    }
    for (const auto* texts : {&w.texts, &w.values})
        for (const TWorldText& t : *texts) {
            take(t.left, t.bottom);
            take(t.right, t.top);
        }
    const double share = std::max((right - left) * scale / box.width(), (top - bottom) * scale / box.height());
    EXPECT_GT(share, 0.8) << "the drawing takes " << share << " of its box";
}

class SectionTexts : public SampleMainWindowTest {
protected:
    void TearDown() override
    {
        if (window)
            CloseChildWindows();
    }
};

} // namespace

// Guards the mend: at the window's first size the section's names and
// values were 2 to 5 px high (a stretched ring's name 2 px), printed about
// 1 mm, and the Halv and Dorv sections, laid out for a page, kept 6 to
// 8.5 px in the tank tab's box; lines ran through "Dopływ 1", "FF_80", "1200" and "1216"; Pelvon's
// section took a 130 x 110 px corner of its 310 x 505 px box. Every
// station's section, over the tanks of each material it offers, as the tank
// tab shows it at the window's first size and on a printed page.
TEST_F(SectionTexts, EverySectionReadsAtTheWindowsFirstSizeAndOnPaper)
{
    for (const TStation& station : kStations) {
        SCOPED_TRACE(station.caption);
        QWidget* form = OpenTaskWindow(window, QString::fromUtf8(station.caption));
        ASSERT_NE(form, nullptr);
        ChooseFirstKind(form);
        QWidget* view = form->findChild<QWidget*>(QStringLiteral("PaintBoxWynikiZbiornik"));
        if (!view)
            view = form->findChild<QWidget*>(QStringLiteral("PaintBoxZbiornik"));
        ASSERT_NE(view, nullptr);
        ShowPageOf(view);
        QApplication::processEvents();
        const double labels = QFontMetricsF(view->font()).height();
        std::vector<const char*> tanks{nullptr};
        tanks.insert(tanks.end(), station.tanks.begin(), station.tanks.end());
        for (const char* tank : tanks) {
            SCOPED_TRACE(tank ? tank : "the task's own");
            view->grab(); // painted as the tab shows it
            const TDXFDrawing* shown = station.drawing(form, tank, ScreenBox(*view));
            if (!tank && !shown)
                continue; // a new task of this station has no tank yet
            ASSERT_NE(shown, nullptr);
            {
                SCOPED_TRACE("on screen");
                ExpectReadableIn(*shown, QSizeF(view->size()), labels, "px");
            }
            // A page of A4 inside 10 mm margins, in millimetres.
            const QSizeF page(190, 277);
            const TDXFDrawing* printed = station.drawing(form, nullptr, PaperBox(page.toSize(), 25.4));
            ASSERT_NE(printed, nullptr);
            SCOPED_TRACE("on paper");
            ExpectReadableIn(*printed, page, 1.5 * 2, "mm");
        }
        CloseTaskWindows(window);
    }
}
