/*
 * Lays out the printed report of one pump system and fills it while it prints. The constructor
 * builds the bands once; their values and pictures are lambdas that read the task, the selected
 * pump and the diagrams through Form at print time, so Form may be set after construction. The
 * detail band Dane carries two child bands, and BeforePrint on these three holds back a band that
 * has no task or no pump behind it. OnNeedData gives the detail band a single record in each
 * generation.
 */
#include "ProjectName.h"
#include "RaportUNIZad.h"

#include "Diagram.h"
#include "pump/Pompa.h"
#include "QRBand.h"
#include "QRLabel.h"
#include "QZXPaintBoxU.h"
#include "ReportRows.h"
#include "SysUtils.h"
#include "UNIAncona.h"
#include "UNIZadMainForm.h"

#include <QFileInfo>
#include <QPainter>
#include <functional>

namespace {

constexpr int kLeft = 10, kValue = 330, kRow = 18;

// The position in the list is the index held in SsaIndex and TloIndex, so the order must stay in
// step with the radio buttons of the window.
const QStringList kKinds{QStringLiteral("Otwarty"), QStringLiteral("Zamknięty"), QStringLiteral("Rurociąg")};

// Rows from top; returns the top after them.
int AddRows(TQRBand* band, int top, std::initializer_list<TReportValueRow> rows)
{
    return AddReportValueRows(band, kLeft, kValue, top, kRow, rows);
}

QString F(double v, const char* mask = "0.00") { return FormatFloat(QString::fromLatin1(mask), v); }

// An index outside the list gives an empty text instead of a read past its end.
QString KindText(int index) { return index >= 0 && index < kKinds.size() ? kKinds[index] : QString(); }

} // namespace

// Dane has to be built before Pompa and Wykresy, because both take it as their parent band. Form
// is still null here, so the Build methods may only store lambdas that use it.
TRaportUNIZad::TRaportUNIZad(QObject* owner) : TRaportPusty(owner)
{
    SetReportTitle(QStringLiteral("Uniwersalny układ pompowy"));
    BuildTitle();
    BuildDane();
    BuildPompa();
    BuildWykresy();
    // The flag flips at each call: the first finds it false and answers true, the second answers
    // false and leaves it false again, ready for the next generation. This relies on the caller
    // asking until it is told there is no more.
    OnNeedData = [this](bool& more) {
        more = !recordGiven_;
        recordGiven_ = !recordGiven_;
    };
}

void TRaportUNIZad::BuildTitle()
{
    TytulNaPustym->SetHeight(50);
    AddReportHeading(TytulNaPustym, QStringLiteral("ZADANIE: Uniwersalny układ pompowy"), kLeft, 4, 500);
    TQRLabel* project = AddReportLabel(TytulNaPustym, QString(), kLeft, 24, 600);
    project->OnPrint = [this](QString& v) {
        v = QStringLiteral("PROJEKT: ") + ProjectName(Form ? Form->Task() : nullptr);
    };
}

void TRaportUNIZad::BuildDane()
{
    Dane = new TQRBand(this, rbDetail, 0);
    // Each row calls this when its value is wanted, so the report shows the task as it is then,
    // not as it was when the band was built.
    const auto task = [this] { return Form->Task(); };
    AddReportHeading(Dane, QStringLiteral("Dane"), kLeft, 4);
    int top = AddRows(Dane, 24,
                      {{"Wydajność Qw", "[m3/h]", [=] { return F(task()->GetQw()); }},
                       {"Temperatura wody t", "[°C]", [=] { return F(task()->Temp); }},
                       {"Ciśnienie barometryczne Pb", "[hPa]", [=] { return F(task()->Pbar); }},
                       {"Typ wlotu", "", [=] { return KindText(task()->SsaIndex); }},
                       {"Ciśnienie w zbiorniku ssawnym Pzs", "[MPa]", [=] { return F(task()->Pzs, "0.000"); }},
                       {"Geometryczna wysokość ssania Hzs", "[m]", [=] { return F(task()->Hzs); }},
                       {"Straty ssania Hss", "[m]", [=] { return F(task()->GetHss()); }},
                       {"Typ wylotu", "", [=] { return KindText(task()->TloIndex); }},
                       {"Ciśnienie w zbiorniku tłocznym Pzt", "[MPa]", [=] { return F(task()->Pzt, "0.000"); }},
                       {"Geometryczna wysokość tłoczenia Hzt", "[m]", [=] { return F(task()->Hzt); }},
                       {"Straty tłoczenia Hst", "[m]", [=] { return F(task()->GetHst()); }},
                       {"Zapas antykawitacyjny dNPSH", "[m]", [=] { return F(task()->dNPSH); }}});
    AddReportHeading(Dane, QStringLiteral("Wymagane parametry układu"), kLeft, top + 8);
    top = AddRows(Dane, top + 28,
                  {{"Wysokość tłoczenia Ht", "[m]", [=] { return F(task()->Ht); }},
                   {"Wysokość ssania Hs", "[m]", [=] { return F(task()->Hs); }},
                   {"Wysokość podnoszenia Hw", "[m]", [=] { return F(task()->GetHw()); }},
                   {"Geometryczna wysokość podnoszenia Hg", "[m]", [=] { return F(task()->GetHg()); }},
                   {"Nadwyżka antykawitacyjna układu NPSHu", "[m]", [=] { return F(task()->NPSHu); }}});
    // The band is created with height 0 and gets its real height from the top returned after the
    // last row, so added rows need no change here.
    Dane->SetHeight(top + 6);
    // The row lambdas go through Form without a check, so the band must be held back when there is
    // no window or task. Form is a QPointer and turns null when the window is destroyed.
    Dane->BeforePrint = [this](bool& print) { print = Form && Form->Task(); };
}

void TRaportUNIZad::BuildPompa()
{
    Pompa = new TQRBand(this, rbChild, 0);
    Pompa->SetParentBand(Dane);
    const auto pump = [this] { return Form->WybranaPompa(); };
    // A value of the working point; "brak" where the pump has none.
    const auto point = [=](double TPompa::*value) {
        // The member pointer chooses the field, and the field is read only when the pump has a
        // working point.
        return pump()->HasWorkPoint() ? F(pump()->*value) : QStringLiteral("brak");
    };
    AddReportHeading(Pompa, QStringLiteral("Pompa"), kLeft, 4);
    const int top = AddRows(Pompa, 24,
                            {{"Typ pompy", "", [=] { return pump()->GetNazwa(); }},
                             {"Wydajność nominalna", "[m3/h]", [=] { return F(pump()->GetQn()); }},
                             {"Nominalna wysokość podnoszenia", "[m]", [=] { return F(pump()->GetHn()); }},
                             {"Moc silnika", "[kW]", [=] { return F(pump()->GetPn()); }},
                             {"Wydajność w punkcie pracy", "[m3/h]", [=] { return point(&TPompa::Qr); }},
                             {"Wysokość podnoszenia w punkcie pracy", "[m]", [=] { return point(&TPompa::Hr); }},
                             {"Moc w punkcie pracy", "[kW]", [=] { return point(&TPompa::Pr); }},
                             {"NPSH wymagane pompy", "[m]", [=] { return point(&TPompa::NPSHr); }}});
    Pompa->SetHeight(top + 6);
    // Without a selected pump only this band is left out; the data and the charts depend on the
    // task alone.
    Pompa->BeforePrint = [this](bool& print) { print = Form && Form->WybranaPompa(); };
}

void TRaportUNIZad::BuildWykresy()
{
    // The fixed height just holds the lowest box, which starts at 320 and is 300 high. The upper
    // boxes end at 24 + 260 = 284, above the heading at 300.
    Wykresy = new TQRBand(this, rbChild, 620);
    Wykresy->SetParentBand(Dane);
    AddReportHeading(Wykresy, QStringLiteral("Ssanie (NPSH)"), kLeft, 4);
    AddReportHeading(Wykresy, QStringLiteral("Podnoszenie"), 370, 4);
    AddReportHeading(Wykresy, QStringLiteral("Wykres Ancony"), kLeft, 300);
    // The diagram is named by a member pointer because there is no window yet to take it from;
    // OnPrint resolves it.
    const auto diagram = [this](TQRBand* band, int left, int top, TDiagram* TUNIZadForm::*which) {
        AddReportBox(band, left, top, 340, 260)->OnPrint = [this, which](const QRect& r, QPainter& p) {
            if (Form)
                (Form->*which)->PaintTo(p, r, false);
        };
    };
    diagram(Wykresy, kLeft, 24, &TUNIZadForm::SsanieDiagram);
    diagram(Wykresy, 370, 24, &TUNIZadForm::PodnoszenieDiagram);
    AddReportBox(Wykresy, kLeft, 320, 470, 300)->OnPrint = [this](const QRect& r, QPainter& p) {
        if (!Form || !Form->Task() || Form->Task()->GetQw() <= 0)
            return;
        // The drawing is laid out for 470 by 300 units. Moving before scaling keeps the offset of
        // the box unscaled; a box 940 units wide would then give a horizontal factor of 2.
        p.translate(r.topLeft());
        p.scale(r.width() / 470.0, r.height() / 300.0);
        PaintAncona(p, *Form->Task(), Qt::black);
    };
    Wykresy->BeforePrint = [this](bool& print) { print = Form && Form->Task(); };
}
