/*
 * Lays out a two-page sheet once and fills it from the pump card before each printing. The
 * constructor creates bands, labels and print callbacks with fixed texts and placeholders;
 * FillFromCard later overwrites the captions for which the card has data. It runs from Prepare,
 * before the base class prepares, and again when the single record is asked for. Curves and
 * drawing are not copied: their boxes paint from the card while the page prints, so the card is
 * held by a guarded pointer that turns null when it dies.
 */
#include "card/RapPompySedvU.h"

#include "card/CardData.h"
#include "card/CardParametry.h"
#include "card/CardSilnik.h"
#include "card/FormPompy.h"
#include "card/RaportPompyU.h"
#include "databases/DBPompy.h"
#include "IPumpCharSel.h"
#include "pump/Pompa.h"
#include "QRBand.h"
#include "QRShape.h"
#include "QRLabel.h"
#include "QRMemo.h"
#include "QZXPaintBoxU.h"
#include "ReportRows.h"
#include "PodgladRaportU.h"
#include "SysUtils.h"

#include <QListWidget>
#include <QPainter>

namespace {

const QString kNoData = QStringLiteral("b/d");
constexpr int kLeft = 0, kValue = 200;
constexpr int kDiagramSide = 420; // the first page's diagram [design px]

QString F2(double value) { return FormatFloat(QStringLiteral("0.00"), value); }

} // namespace

TRaportPompySedrn::TRaportPompySedrn(TFormPompy* card) : TRaportPusty(card), card_(card)
{
    Page().LeftMargin = 250;
    CreatePage1();
    CreatePage2();
    OnNeedData = [this](bool& moreData) { RaportPompySedrnNeedData(moreData); };
    // There is a preview to tell about finished pages only when Podglad() returns one.
    OnEndPage = [this] {
        if (Podglad())
            Podglad()->UpdatePageInfo();
    };
}

QWidget* TRaportPompySedrn::GetPreviewOwner() const { return card_; }

// The table is lent from the card's database object, hence ownsTable false: the receiver must not
// free it. Without a card or database the table is null.
void TRaportPompySedrn::OpenPicturesTable(TTable*& table, bool& ownsTable)
{
    TDBPompy* db = card_ ? card_->DB() : nullptr;
    table = db ? db->GetB() : nullptr;
    ownsTable = false;
}

void TRaportPompySedrn::CreatePage1()
{
    Strona1MainBand = new TQRBand(this, rbDetail, 800);
    CharPBox = AddReportBox(Strona1MainBand, 0, 0, kDiagramSide, kDiagramSide);
    // The diagram gets the full box, untrimmed, because the frame is a shape of its own laid over
    // the same square.
    CharPBox->OnPrint = [this](const QRect& r, QPainter& c) { PrintCardDiagramBox(card_, r, c, false); };
    (new TQRShape(Strona1MainBand, qrsRectangle))->SetBounds(0, 0, kDiagramSide, kDiagramSide); // its frame
    NazwaPompyLab = AddReportLabel(Strona1MainBand, QString(), 0, 430, 640, Qt::AlignHCenter);
    AddReportHeading(Strona1MainBand, QStringLiteral("Wymagania techniczne:"), 0, 460);
    RysPompyPBox = AddReportBox(Strona1MainBand, 400, 480, 240, 240);
    RysPompyPBox->OnPrint = [this](const QRect& r, QPainter& c) {
        // The drawing keeps a margin of 5 % inside its box.
        PrintCardDrawingBox(card_, r.adjusted(r.width() / 20, r.height() / 20, -r.width() / 20, -r.height() / 20), c);
    };
    // Eight lines at a step of 24 take the tops 490 to 658; top ends at 682, which puts the
    // footnote at 692, inside the band's 800.
    int top = 490;
    for (const char* line : {"Typ wirnika:", "Średnica wirnika:", "Swobodny przelot:", "Uszczelnienie:",
                             "Zabezpieczenia pompy (*):", "Czujnik temperatury", "Czujnik wilgoci", "ZAS"}) {
        AddReportLabel(Strona1MainBand, QString::fromUtf8(line), 0, top, 380);
        top += 24;
    }
    AddReportLabel(Strona1MainBand, QStringLiteral("(*) - niepotrzebne skreślić"), 0, top + 10, 380);

    PageFootBand = new TQRBand(this, rbPageFooter, 40);
    // Two centred lines, 18 apart, share the address; FillFromCard puts three address parts into
    // each.
    for (int i = 0; i < 2; ++i)
        StopkaLabels << AddReportLabel(PageFootBand, QString(), 0, i * 18, 640, Qt::AlignHCenter);
}

void TRaportPompySedrn::CreatePage2()
{
    // As a child of the first page's band this one follows it for the same record, and the forced
    // new page makes it page two.
    Strona2Band = new TQRBand(this, rbChild, 820);
    Strona2Band->SetParentBand(Strona1MainBand);
    Strona2Band->SetForceNewPage(true);
    AddReportHeading(Strona2Band, QStringLiteral("Raport"), 0, 0, 200);
    NazwaPompy2Lab = AddReportLabel(Strona2Band, QString(), 300, 0, 340, Qt::AlignRight);
    AddReportHeading(Strona2Band, QStringLiteral("Dane klienta / odbiorcy:"), 0, 30);
    // The four lines stand at 50, 70, 90 and 110, which keeps them above the block that starts at
    // 140.
    int top = 50;
    for (const char* line : {"Nazwa:", "Adres:", "Tel.:", "Fax:"}) {
        AddReportLabel(Strona2Band, QString::fromUtf8(line), 0, top, 100);
        top += 20;
    }
    CreateWanted(140);
    CreatePumpAndMotor(260);
}

void TRaportPompySedrn::CreateWanted(int top)
{
    AddReportHeading(Strona2Band, QStringLiteral("Wymagane parametry:"), kLeft, top);
    auto* b = Strona2Band;
    // The list takes the six fixed texts of the block. The two values and the note are members of
    // their own, so switching the block off has to name them separately.
    WymaganeLabels << AddReportLabel(b, QStringLiteral("Wydajność"), kLeft, top + 20, 150)
                   << AddReportLabel(b, QStringLiteral("Qw"), 160, top + 20, 30)
                   << AddReportLabel(b, QStringLiteral("[m3/h]"), 290, top + 20, 60)
                   << AddReportLabel(b, QStringLiteral("Wysokość podnoszenia"), kLeft, top + 40, 150)
                   << AddReportLabel(b, QStringLiteral("Hw"), 160, top + 40, 30)
                   << AddReportLabel(b, QStringLiteral("[m]"), 290, top + 40, 60);
    LabQw = AddReportLabel(b, QString(), kValue, top + 20, 80, Qt::AlignRight);
    LabHw = AddReportLabel(b, QString(), kValue, top + 40, 80, Qt::AlignRight);
    NotaMemo = new TQRMemo(b);
    NotaMemo->SetBounds(360, top + 20, 300, 60);
    NotaMemo->SetLines({QStringLiteral("W doborze aktywnym przy niezdefiniowanych"),
                        QStringLiteral("parametrach  przyjęto domyślnie "), QStringLiteral("Qw = 10, Hw = 10")});
}

// Positions hang together through top, m and e. With top 260 the motor block starts at 390 with
// rows down to 530, and e is 560; the list of uses then covers 620 to 700 and the last heading
// stands at 710. A row added to one block means moving the offsets of the next.
void TRaportPompySedrn::CreatePumpAndMotor(int top)
{
    auto* b = Strona2Band;
    AddReportHeading(b, QStringLiteral("Parametry pompy:"), kLeft, top);
    QRLabQn = AddReportRow(b, QStringLiteral("Wydajność"), QStringLiteral("[ m3/h ]"), kLeft, kValue, top + 20);
    QRLabHn = AddReportRow(b, QStringLiteral("Podnoszenie"), QStringLiteral("[ m ]"), kLeft, kValue, top + 40);
    QRLabNn = AddReportRow(b, QStringLiteral("Obroty"), QStringLiteral("[ obr/min ]"), kLeft, kValue, top + 60);
    QRLabPn = AddReportRow(b, QStringLiteral("Moc na wale"), QStringLiteral("[ kW ]"), kLeft, kValue, top + 80);
    QRLabMasa = AddReportRow(b, QStringLiteral("Masa"), QStringLiteral("[ kg ]"), kLeft, kValue, top + 100);
    const int m = top + 130;
    AddReportHeading(b, QStringLiteral("Parametry silnika:"), kLeft, m);
    LabMTyp = AddReportRow(b, QStringLiteral("Typ silnika"), QString(), kLeft, kValue, m + 20);
    LabMPzn = AddReportRow(b, QStringLiteral("Moc znamionowa"), QStringLiteral("[kW]"), kLeft, kValue, m + 40);
    LabMNzn = AddReportRow(b, QStringLiteral("Obroty silnika"), QStringLiteral("[obr/min]"), kLeft, kValue, m + 60);
    LabMNap = AddReportRow(b, QStringLiteral("Napięcie"), QStringLiteral("[V]"), kLeft, kValue, m + 80);
    LabMPrad = AddReportRow(b, QStringLiteral("Prąd znamionowy"), QStringLiteral("[A]"), kLeft, kValue, m + 100);
    LabMCosF = AddReportRow(b, QStringLiteral("Cos(fi)"), QStringLiteral("[-]"), kLeft, kValue, m + 120);
    LabMSprawn = AddReportRow(b, QStringLiteral("Sprawność"), QStringLiteral("[-]"), kLeft, kValue, m + 140);
    LabMTyp->SetCaption(QStringLiteral("......................."));
    // These placeholders are set once here and stay on the sheet when FillFromCard finds no motor;
    // the type gets a dotted line to write on instead.
    for (TQRLabel* label : {LabMPzn, LabMNzn, LabMNap, LabMPrad, LabMCosF, LabMSprawn})
        label->SetCaption(kNoData);
    const int e = m + 170;
    AddReportHeading(b, QStringLiteral("Wykonanie materiałowe:"), kLeft, e);
    AddReportHeading(b, QStringLiteral("Kod identyfikacyjny klienta:"), kLeft, e + 30);
    AddReportHeading(b, QStringLiteral("Zastosowanie:"), kLeft, e + 60);
    QRMemoZastos = std::make_unique<TReportList>(b, kValue, e + 60, 440, 80);
    AddReportHeading(b, QStringLiteral("Uwagi:"), kLeft, e + 150);
}

void TRaportPompySedrn::Prepare()
{
    // The title band prints before the first record is asked for.
    if (card_)
        FillFromCard();
    TRaportPusty::Prepare();
}

// Called until it answers false. The first call finds dataGiven_ false, reports a record and sets
// the flag; the second reports the end and clears it, so a preview followed by a print gets its
// record both times.
void TRaportPompySedrn::RaportPompySedrnNeedData(bool& moreData)
{
    // One record per generation: the next generation starts afresh.
    moreData = !dataGiven_;
    dataGiven_ = !dataGiven_;
    if (moreData && card_)
        FillFromCard();
}

// Needs a living card, which both callers check. It may run twice for one printing, so it only
// sets captions and states and adds nothing to the lists of labels.
void TRaportPompySedrn::FillFromCard()
{
    TFormPompy& card = *card_;
    TPompa* pump = card.Pompa();
    TDBPompy* db = card.DB();
    // Without a pump the name the card stored is printed and the pump's numbers stay empty.
    const QString name = pump ? pump->GetNazwa() : card.PumpName();
    NazwaPompyLab->SetCaption(name);
    NazwaPompy2Lab->SetCaption(name);
    if (pump) {
        // These figures come straight from the pump and not from the card's labels, because the
        // units beside them are fixed texts that do not follow the chosen flow unit.
        QRLabQn->SetCaption(F2(pump->GetQn()));
        QRLabHn->SetCaption(F2(pump->GetHn()));
        QRLabNn->SetCaption(F2(pump->GetN()));
        QRLabPn->SetCaption(F2(pump->GetPn()));
        QRLabMasa->SetCaption(F2(pump->GetMasa()));
    }
    // An empty M_ID counts as no motor, even when the motor table itself is there.
    if (db && db->GetM() && !CardFieldText(db, QStringLiteral("M.M_ID")).isEmpty()) {
        LabMTyp->SetCaption(CardFieldText(db, QStringLiteral("M.M_ID")));
        LabMPzn->SetCaption(CardFieldText(db, QStringLiteral("M.M_PZN")));
        LabMNzn->SetCaption(CardFieldText(db, QStringLiteral("M.M_NZN")));
        LabMNap->SetCaption(CardFieldText(db, QStringLiteral("M.NAP")));
        LabMPrad->SetCaption(CardFieldText(db, QStringLiteral("M.PRAD")));
        LabMCosF->SetCaption(CardFieldText(db, QStringLiteral("M.COSF")));
        // The efficiency is the one figure taken from the motor page instead of a field of the
        // record.
        LabMSprawn->SetCaption(F2(card.Silnik->RatedEfficiency()));
    }
    QStringList uses;
    for (int i = 0; i < card.Parametry->ZastListBox->count(); ++i)
        uses << card.Parametry->ZastListBox->item(i)->text();
    QRMemoZastos->SetLines(uses);
    IPumpCharSel* sel = pump ? pump->GetCharSel() : nullptr;
    // A pump without a duty selection has no wanted point, so the whole block is switched off,
    // captions, units and note included, instead of printing empty values.
    if (sel) {
        LabQw->SetCaption(F2(sel->GetQw()));
        LabHw->SetCaption(F2(sel->GetHw()));
    } else {
        for (TQRLabel* label : WymaganeLabels)
            label->SetEnabled(false);
        LabQw->SetEnabled(false);
        LabHw->SetEnabled(false);
        NotaMemo->SetEnabled(false);
    }
    const QStringList address = MakerAddressLines(&card);
    for (int i = 0; i < StopkaLabels.size(); ++i)
        StopkaLabels[i]->SetCaption(address.mid(i * 3, 3).join(QStringLiteral("  ")));
}
