/*
 * Prints the central-heating task as one record of nested bands. The constructor lays the bands
 * out once and gives them functions instead of finished texts, so the values come from the
 * window's labels and edits, or from its task, when a row asks for them. Asking for data starts
 * FillRecord, which renders the two pictures and switches the pump bands on or off before the
 * record is printed. The Dane band is the parent of the other five, so it must be built first.
 */
#include "ProjectName.h"
#include "RaportCoZORVU.h"

#include "CoZorvRysunki.h"
#include "CoZorvZadMainForm.h"
#include "pump/Pompa.h"
#include "QRBand.h"
#include "QRLabel.h"
#include "QZXPaintBoxU.h"
#include "ReportRows.h"
#include "SysUtils.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <algorithm>

namespace {

// Captions start at kLeft, values at kValue unless a caller passes another column, and kRow is the
// height passed for one row.
constexpr int kLeft = 10, kValue = 360, kRow = 18;
// The right column beside a picture: captions, then values and units that
// end with the band.
constexpr int kRightLeft = 370, kRightValue = 590;
// From kLeft the picture ends at 10 + 340 = 350, which leaves 20 free before the right column at
// 370.
constexpr int kPictureWidth = 340;
// The values of a left column with a picture beside it.
constexpr int kNarrowValue = 240;

// Callers take the result as the top of what follows the rows: the next heading, or the end of the
// band.
int AddRows(TQRBand* band, int top, std::initializer_list<TReportValueRow> rows, int valueLeft = kValue)
{
    return AddReportValueRows(band, kLeft, valueLeft, top, kRow, rows);
}

// A band under parent with a heading; returns it.
TQRBand* Child(TQuickRep* report, TQRBand* parent, const QString& heading)
{
    // The heading sits at 6, and the callers start their rows at 26 to stay below it.
    auto* band = new TQRBand(report, rbChild, 0);
    band->SetParentBand(parent);
    AddReportHeading(band, heading, kLeft, 6, 500);
    return band;
}

// The picture drawn stretched into its box.
void AddPicture(TQRBand* band, int left, int top, int width, int height, const QImage* image)
{
    // The function keeps the pointer, not a copy, so a picture assigned to the same member later
    // is the one drawn. The image must therefore live as long as the band, which holds for the
    // report's own members. A null image leaves the box empty.
    AddReportBox(band, left, top, width, height)->OnPrint = [image](const QRect& r, QPainter& p) {
        if (!image->isNull())
            p.drawImage(r, *image);
    };
}

QString F(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

// The whole widget painted on a white window colour, which comes back.
QImage OnWhite(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    const QPalette kept = widget->palette();
    const bool keptFill = widget->autoFillBackground();
    // Puts the palette and the fill flag back on leaving the function, after render has used the
    // white ones, so the window on screen keeps its look.
    const auto restore = qScopeGuard([&] {
        widget->setPalette(kept);
        widget->setAutoFillBackground(keptFill);
    });
    QPalette white = kept;
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
    // Without this flag the widget need not paint its Window colour itself, and the white set
    // above might not show.
    widget->setAutoFillBackground(true);
    widget->render(&image);
    return image;
}

} // namespace

// An owner of another class gives a null form_, and the QPointer also turns null when the window
// is destroyed, so form_ is tested before a record is filled.
TRaportCoZORV::TRaportCoZORV(QObject* owner) : TRaportPusty(owner), form_(qobject_cast<TCoZorvMForm*>(owner))
{
    // A4 with margins of 9.906 mm.
    Page().LeftMargin = Page().TopMargin = Page().RightMargin = Page().BottomMargin = 99.06;
    // BuildDane has to run before the four methods after it, because they hang their bands under
    // Dane.
    BuildTitle();
    BuildDane();
    BuildUklad();
    BuildMoc();
    BuildWymagane();
    BuildPompa();
    // The flag flips on each call. The first call finds false, answers true and fills the record;
    // the second finds true, answers false and leaves the flag false again, ready for the next
    // generation.
    OnNeedData = [this](bool& more) {
        more = !recordGiven_;
        recordGiven_ = !recordGiven_;
        if (more)
            FillRecord();
    };
}

void TRaportCoZORV::BuildTitle()
{
    TytulNaPustym->SetHeight(46);
    AddReportHeading(TytulNaPustym, QStringLiteral("ZADANIE: Układ CO ZORV"), kLeft, 4, 500);
    AddReportLabel(TytulNaPustym, QStringLiteral("PROJEKT:"), kLeft, 24, 70);
    // The name is looked up at printing, so a task set after the report was made is the one named;
    // without a window ProjectName gets nullptr.
    AddReportLabel(TytulNaPustym, QString(), kLeft + 70, 24, 500)->OnPrint = [this](QString& v) {
        v = ProjectName(form_ ? form_->Task() : nullptr);
    };
}

void TRaportCoZORV::BuildDane()
{
    Dane = new TQRBand(this, rbDetail, 0);
    AddReportHeading(Dane, QStringLiteral("Dane"), kLeft, 4);
    // The picture at the left, its values beside it: the page holds the
    // report whole.
    constexpr int PictureHeight = 230;
    AddPicture(Dane, kLeft, 24, kPictureWidth, PictureHeight, &DanePicture);
    AddReportValueRows(Dane, kRightLeft, kRightValue, 24, kRow,
                            {{"Ciśnienie barometryczne", "[hPa]", [this] { return form_->edPb->text(); }},
                             {"Temperatura zasilania", "[°C]", [this] { return form_->wTza->text(); }},
                             {"Temperatura powrotu", "[°C]", [this] { return form_->wTpo->text(); }},
                             {"Poziom cieczy w NW", "[m]", [this] { return F(form_->Task()->H_NW); }},
                             {"Poziom zamontowania pompy", "[m]", [this] { return F(form_->Task()->Hpompy); }},
                             {"Wysokość grawitacyjna", "[m]", [this] { return form_->edHzlad->text(); }}});
    // The picture sets the height: 24 + 230 + 6 = 260, while six rows of 18 from 24 end at 132.
    Dane->SetHeight(24 + PictureHeight + 6);
    // The rows above use form_ and its task without testing them, so the band must not print when
    // either is gone.
    Dane->BeforePrint = [this](bool& print) { print = form_ && form_->Task(); };
}

void TRaportCoZORV::BuildUklad()
{
    Uklad = Child(this, Dane, QStringLiteral("Układ"));
    int top = AddRows(Uklad, 26,
                      {{"Wysokość ciśnienia grawitacyjnego", "[m]", [this] { return form_->labHgr->text(); }},
                       {"Straty w źródle ciepła", "[m]", [this] { return form_->labHk->text(); }},
                       {"Pozostałe straty układu", "[m]", [this] { return F(form_->Task()->Hst); }},
                       {"Różnica temperatur", "[°C]", [this] { return form_->wdT->text(); }},
                       {"Gęstość na zasilaniu", "[kg/m3]", [this] { return form_->wRoz->text(); }},
                       {"Gęstość na powrocie", "[kg/m3]", [this] { return form_->wRop->text(); }},
                       {"Różnica gęstości", "[kg/m3]", [this] { return form_->wdRo->text(); }},
                       {"Moc cieplna kotła", "[kW]", [this] { return form_->edMocKotla->text(); }}},
                      kNarrowValue);
    AddReportHeading(Uklad, QStringLiteral("Obliczenia orientacyjne"), kLeft, top + 4);
    top = AddRows(Uklad, top + 24, {{"Suma długości działek", "[m]", [this] { return form_->edSumaL->text(); }}},
                  kNarrowValue);
    // The circuit beside the rows (clear of their units), about twice as
    // wide as high as it is drawn.
    constexpr int PictureLeft = 380, PictureWidth = 330, PictureHeight = 172;
    AddPicture(Uklad, PictureLeft, 26, PictureWidth, PictureHeight, &UkladPicture);
    // The taller side decides. With rows of 18 the left side ends at 26 + 8 * 18 + 24 + 18 = 212
    // and the picture at 198, so the height is 218.
    Uklad->SetHeight(std::max(top, 26 + PictureHeight) + 6);
}

void TRaportCoZORV::BuildMoc()
{
    Moc = Child(this, Dane, QStringLiteral("Obliczenia wymaganej mocy cieplej"));
    // These values are read from the task, not from labels, so they don't depend on when the
    // window was last refreshed.
    const int top = AddRows(Moc, 26,
                            {{"Wspolczynnik przenikalnosci [W/m2K]", "", [this] { return F(form_->Task()->GetK()); }},
                             {"Temperatura pomieszczeń", "[°C]", [this] { return F(form_->Task()->Twew); }},
                             {"Temperatura na zewnątrz", "[°C]", [this] { return F(form_->Task()->Tzew); }},
                             {"Pole powierzchni ogrzewanej", "[m2]", [this] { return F(form_->Task()->A); }}});
    Moc->SetHeight(top + 4);
}

void TRaportCoZORV::BuildWymagane()
{
    Wymagane = Child(this, Dane, QStringLiteral("Parametry wymagane"));
    const int top = AddRows(Wymagane, 26,
                            {{"Wymagana wydajność pompy", "[m3/h]", [this] { return F(form_->Task()->DutyQw()); }},
                             {"Wymagana wysokość podnoszenia pompy", "[m]", [this] { return F(form_->Task()->DutyHw()); }},
                             {"NPSH układu", "[m]", [this] { return form_->wNPSHu->text(); }}});
    Wymagane->SetHeight(top + 4);
}

void TRaportCoZORV::BuildPompa()
{
    Pompa = Child(this, Dane, QStringLiteral("Pompa"));
    // Looks the chosen pump up anew for each value. The rows copy this function with [=], since a
    // reference to the local would dangle once BuildPompa returns. They use the result without a
    // null test and rely on FillRecord disabling the band when no pump is chosen.
    const auto pump = [this] { return form_->WybranaPompa(); };
    int top = AddRows(Pompa, 26,
                      {{"Typ pompy", "", [=] { return pump()->GetNazwa(); }},
                       {"Wydajność nominalna", "[m3/h]", [=] { return F(pump()->GetQn()); }},
                       {"Nominalna wysokość podnoszenia", "[m]", [=] { return F(pump()->GetHn()); }},
                       {"Moc silnika napędowego", "[kW]", [=] { return F(pump()->GetPn()); }},
                       {"Predkość obrotowa", "[1/min.]", [=] { return F(pump()->GetN()); }}});
    Pompa->SetHeight(top + 4);
    Rzeczywiste = Child(this, Dane, QStringLiteral("Rzeczywiste parametry pracy układu"));
    top = AddRows(Rzeczywiste, 26,
                  {{"Wydajność rzeczywista", "[m3/h]", [this] { return form_->wQr->text(); }},
                   {"Rzeczywista wysokość podnoszenia", "[m]", [this] { return form_->wHr->text(); }},
                   {"Moc pompy", "[kW]", [this] { return form_->wPr->text(); }}});
    Rzeczywiste->SetHeight(top + 4);
}

void TRaportCoZORV::FillRecord()
{
    if (!form_ || !form_->Task())
        return;
    // Taken anew for each record, so the picture shows the tab as it is at that moment.
    DanePicture = OnWhite(form_->TabSheetDane);
    TListaDzialek& list = form_->Task()->Dzialki();
    QVector<double> shares;
    for (int i = 0; i < list.Count(); ++i)
        shares << list.Dzialka(i)->ProcentQ;
    // The drawing's size depends on the number of sections, so the image is made anew, and filled
    // white because a new QImage holds undefined pixels.
    UkladPicture = QImage(CoUkladSize(int(shares.size())), QImage::Format_RGB32);
    UkladPicture.fill(Qt::white);
    QPainter p(&UkladPicture);
    PaintCoUklad(p, shares, false);
    // Set both ways each time, so the bands come back when a pump is chosen after a report without
    // one.
    const bool pump = form_->WybranaPompa() != nullptr;
    Pompa->SetEnabled(pump);
    Rzeczywiste->SetEnabled(pump);
}
