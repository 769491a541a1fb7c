/*
 * Builds the pump card's data sheet and offers the printing helpers that another report of the
 * card uses too. Bands and labels are created once; FillFromCard then copies the texts the card's
 * pages show, so the sheet agrees with the screen in rounding and unit, provided the pages were
 * refreshed first. It also chooses between the nominal and the duty point band. Diagram and
 * drawing are painted from the card's own objects at print time and not stored in the report.
 */
#include "card/RaportPompyU.h"

#include "card/CardCharakterystyka.h"
#include "card/CardParametry.h"
#include "card/CardRysunek.h"
#include "card/CardSilnik.h"
#include "card/FormPompy.h"
#include "databases/DBPompy.h"
#include "Diagram.h"
#include "FlowUnits.h"
#include "makers/Producent.h"
#include "PompDXF.h"
#include "pump/Pompa.h"
#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QZXPaintBoxU.h"
#include "ReportRows.h"
#include "PodgladRaportU.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

namespace {

// Raised in the constructor and lowered in the destructor, so LiveCount shows whether dropped
// sheets have really been deleted. A plain int: reports must be made and destroyed in one thread.
int liveReports = 0;
constexpr int kDiagramLeft = 330, kDiagramSize = 360;

// The label's text where the card shows it; an error leaves the label empty.
void Copy(TQRLabel* target, const QLabel* source)
{
    target->SetCaption(source ? source->text() : QString());
}

} // namespace

TRaportPompy::TRaportPompy(TFormPompy* card) : TRaportPusty(card), card_(card)
{
    ++liveReports;
    // The base's address label is switched off because the maker's address goes into the labels of
    // CreateBands.
    QRAdresFirmy->SetEnabled(false);
    CreateBands();
    OnNeedData = [this](bool& moreData) { QRLabelFormPompaNeedData(moreData); };
    OnEndPage = [this] {
        if (Podglad())
            Podglad()->UpdatePageInfo();
    };
}

TRaportPompy::~TRaportPompy() { --liveReports; }

int TRaportPompy::LiveCount() { return liveReports; }

QWidget* TRaportPompy::GetPreviewOwner() const { return card_; }

// The table belongs to the card's database object and is only lent, so ownsTable is false; it is
// null when the card or its database is gone.
void TRaportPompy::OpenPicturesTable(TTable*& table, bool& ownsTable)
{
    TDBPompy* db = card_ ? card_->DB() : nullptr;
    table = db ? db->GetB() : nullptr;
    ownsTable = false;
}

void TRaportPompy::CreateBands()
{
    // Six labels to match the at most six lines MakerAddressLines returns; at 13 apart the last
    // one starts at 65.
    for (int i = 0; i < 6; ++i)
        AdresLabels << AddReportLabel(Naglowek, QString(), 420, i * 13, 280, Qt::AlignRight);
    ltytul = AddReportLabel(TytulNaPustym, QString(), 0, 6, 698, Qt::AlignHCenter);
    QFont font = ltytul->Font();
    font.setPixelSize(18);
    font.setBold(true);
    ltytul->SetFont(font);
    TitleBand1 = new TQRBand(this, rbTitle, 8);
    CreateNominalBand();
    CreateDutyBand();
    CreatePumpBand();
}

void TRaportPompy::CreateNominalBand()
{
    DetailBand1 = new TQRBand(this, rbDetail, kDiagramSize + 10);
    AddReportHeading(DetailBand1, QStringLiteral("Parametry nominalne pompy"), 0, 0);
    // The row gets no unit text, because the flow unit can change: LabQnJedn beside it is filled
    // with the current one each time.
    LabQn = AddReportRow(DetailBand1, QStringLiteral("Wydajność "), QString(), 0, 120, 24);
    LabQnJedn = AddReportLabel(DetailBand1, QString(), 206, 24, 60);
    LabHn = AddReportRow(DetailBand1, QStringLiteral("Podnoszenie "), QStringLiteral("[m]"), 0, 120, 44);
    LabPn = AddReportRow(DetailBand1, QStringLiteral("Moc "), QStringLiteral("[kW]"), 0, 120, 64);
    LabN = AddReportRow(DetailBand1, QStringLiteral("Obroty pompy"), QStringLiteral("[obr/min]"), 0, 120, 84);
    LabMasa = AddReportRow(DetailBand1, QStringLiteral("Masa"), QStringLiteral("[kg]"), 0, 120, 104);
    QRLabIndex = AddReportLabel(DetailBand1, QString(), 0, 130, 300);
    QZXPaintBox1 = AddReportBox(DetailBand1, kDiagramLeft, 0, kDiagramSize, kDiagramSize);
    QZXPaintBox1->OnPrint = [this](const QRect& r, QPainter& c) { PrintCardDiagramBox(card_, r, c, true); };
}

void TRaportPompy::CreateDutyBand()
{
    // Chained to the nominal band so that one record can print either. Both hold the diagram in
    // the same place, and since FillFromCard enables just one of them, it is printed once.
    DetailBand2 = new TQRBand(this, rbChild, kDiagramSize + 10);
    DetailBand2->SetParentBand(DetailBand1);
    QZXPaintBox3 = AddReportBox(DetailBand2, kDiagramLeft, 0, kDiagramSize, kDiagramSize);
    QZXPaintBox3->OnPrint = [this](const QRect& r, QPainter& c) { PrintCardDiagramBox(card_, r, c, true); };
    AddReportHeading(DetailBand2, QStringLiteral("Wymagane parametry pracy"), 0, 0);
    LabQw = AddReportRow(DetailBand2, QStringLiteral("Wydajność"), QString(), 0, 120, 24);
    LabQwJedn = AddReportLabel(DetailBand2, QString(), 206, 24, 60);
    LabHw = AddReportRow(DetailBand2, QStringLiteral("Podnoszenie"), QStringLiteral("[m]"), 0, 120, 44);
    AddReportHeading(DetailBand2, QStringLiteral("Parametry pracy pompy"), 0, 80);
    LabQr = AddReportRow(DetailBand2, QStringLiteral("Wydajność "), QString(), 0, 120, 104);
    LabQrJedn = AddReportLabel(DetailBand2, QString(), 206, 104, 60);
    LabHr = AddReportRow(DetailBand2, QStringLiteral("Podnoszenie "), QStringLiteral("[m]"), 0, 120, 124);
    LabP2r = AddReportRow(DetailBand2, QStringLiteral("Moc (P2r)"), QStringLiteral("[kW]"), 0, 120, 144);
    LabP1r = AddReportRow(DetailBand2, QStringLiteral("Moc (P1r)"), QStringLiteral("[kW]"), 0, 120, 164);
    LabEtar = AddReportRow(DetailBand2, QStringLiteral("Sprawność "), QStringLiteral("[-]"), 0, 120, 184);
}

void TRaportPompy::CreatePumpBand()
{
    BandPompa = new TQRBand(this, rbChild, 330);
    BandPompa->SetParentBand(DetailBand2);
    QZXPaintBox2 = AddReportBox(BandPompa, 0, 0, 320, 320);
    QZXPaintBox2->OnPrint = [this](const QRect& r, QPainter& c) { PrintCardDrawingBox(card_, r, c); };
    AddReportHeading(BandPompa, QStringLiteral("Zastosowania"), 340, 0);
    QRMZastosowania = std::make_unique<TReportList>(BandPompa, 340, 20, 350, 100);
    AddReportHeading(BandPompa, QStringLiteral("Parametry silnika"), 340, 130);
    // The motor's type is not printed: its row stays switched off, caption
    // and all, and leaves its line empty.
    LabMTyp = AddReportLabel(BandPompa, QStringLiteral("Typ silnika "), 340, 150, 140);
    LabMTyp->SetEnabled(false);
    LabMPzn = AddReportRow(BandPompa, QStringLiteral("Moc znamionowa "), QStringLiteral("[kW]"), 340, 480, 170);
    LabMNzn = AddReportRow(BandPompa, QStringLiteral("Obroty silnika "), QStringLiteral("[obr/min]"), 340, 480, 190);
    LabMNap = AddReportRow(BandPompa, QStringLiteral("Napięcie "), QString(), 340, 480, 210);
    LabMPrad = AddReportRow(BandPompa, QStringLiteral("Prąd znamionowy "), QStringLiteral("[A]"), 340, 480, 230);
    LabMCosF = AddReportRow(BandPompa, QStringLiteral("Cos(fi) "), QStringLiteral("[-]"), 340, 480, 250);
    LabMSprawn = AddReportRow(BandPompa, QStringLiteral("Sprawność "), QStringLiteral("[-]"), 340, 480, 270);
}

void TRaportPompy::Prepare()
{
    // The title band prints before the first record is asked for.
    if (card_)
        FillFromCard();
    TRaportPusty::Prepare();
}

// The flag flips at each call: the first gives true and a filled sheet, the second false, after
// which dataGiven_ is false again for the next run.
void TRaportPompy::QRLabelFormPompaNeedData(bool& moreData)
{
    // One record per generation: the next generation starts afresh.
    moreData = !dataGiven_;
    dataGiven_ = !dataGiven_;
    if (moreData && card_)
        FillFromCard();
}

// Both callers make sure the card lives. The pages' labels are read as they stand, so a refresh
// that comes after this call does not reach the sheet; that is why the card drops the report and
// has it built again.
void TRaportPompy::FillFromCard()
{
    const TFormPompy& card = *card_;
    const TCardParametry& par = *card.Parametry;
    const TCardSilnik& mot = *card.Silnik;
    ltytul->SetCaption(card.PumpName());
    Copy(LabQn, par.LabQnKopia);
    // The label copied above holds a number already in the chosen flow unit, so the unit must be
    // asked for at the same moment.
    LabQnJedn->SetCaption(GetFlowUnitLabel());
    Copy(LabHn, par.LabHn);
    Copy(LabPn, par.LabPn);
    Copy(LabN, par.LabN);
    Copy(LabMasa, par.LabMasa);
    Copy(QRLabIndex, par.LabIndex);
    Copy(LabMPzn, mot.LabPzn);
    Copy(LabMNap, mot.LabTyp);
    Copy(LabMNzn, mot.LabNzn);
    Copy(LabMCosF, mot.LabCosF);
    Copy(LabMPrad, mot.LabPrad);
    Copy(LabMSprawn, mot.LabSprawnosc);
    // The duty band needs a pump that carries a selection; a pump opened by itself prints its
    // nominal data.
    const bool duty = card.Pompa() && card.Pompa()->GetCharSel();
    DetailBand1->SetEnabled(!duty);
    DetailBand2->SetEnabled(duty);
    // Without a duty point these labels keep their former texts, which does not show, as their
    // band is switched off.
    if (duty) {
        Copy(LabQr, par.labQrVal);
        Copy(LabHr, par.labHrVal);
        Copy(LabP2r, par.labPrVal);
        Copy(LabP1r, par.LabPelr);
        Copy(LabEtar, par.labETArVal);
        Copy(LabQw, par.labQWym);
        Copy(LabHw, par.labHwym);
        LabQrJedn->SetCaption(GetFlowUnitLabel());
        LabQwJedn->SetCaption(GetFlowUnitLabel());
    }
    const QStringList address = MakerAddressLines(&card);
    // value() gives an empty string past the end: an address of four lines leaves the labels 4 and
    // 5 blank instead of reading outside the list.
    for (int i = 0; i < AdresLabels.size(); ++i)
        AdresLabels[i]->SetCaption(address.value(i));
    SetReportTitle(QStringLiteral("Tarsil - Raport pompy"));
    // The uses are read from the list box of the parameters page, so they come in the order and
    // language shown there.
    QStringList uses;
    for (int i = 0; i < par.ZastListBox->count(); ++i)
        uses << par.ZastListBox->item(i)->text();
    QRMZastosowania->SetLines(uses);
}

void PrintCardDiagramBox(TFormPompy* card, const QRect& rect, QPainter& canvas, bool trimEdges)
{
    if (!card)
        return;
    // Trimming takes one pixel off the right and the bottom: a box of 360 by 360 leaves 359 by 359
    // for the diagram.
    const QRect area = trimEdges ? rect.adjusted(0, 0, -1, -1) : rect;
    // This is the diagram on the card's page itself, so the print shows the curves in their
    // present state and the page must exist.
    card->Charakterystyka->Diagram->PaintTo(canvas, area, false);
}

void PrintCardDrawingBox(TFormPompy* card, const QRect& rect, QPainter& canvas)
{
    // With no card or no current drawing the box just stays blank.
    const TPompDXFDrawing* drawing = card ? card->Rysunek->CurrentDrawing() : nullptr;
    if (!drawing)
        return;
    canvas.setPen(Qt::black);
    drawing->PaintTo(canvas, rect, true, true);
}

QStringList MakerAddressLines(const TFormPompy* card)
{
    // Without a card or pump a null maker is passed on. The result may hold fewer than six lines,
    // so callers must not index it directly.
    return MakerAddressOf(card && card->Pompa() ? card->Pompa()->Producent() : nullptr).mid(0, 6);
}
