/*
 * Fills the parameter page of the card with labels in groups of rows. Nominal and motor values
 * come straight from the pump's tables and can be filled again when the records change. The
 * required and real working values come from the pump and its selector, and their groups are
 * visible only while there is a selector. Layout decides that visibility and then lets
 * ShowWorkParams fill the groups, which may hide them again or drop single rows. Flows pass
 * through the flow unit helpers, so the number and the unit label beside it have to be refreshed
 * together.
 */
#include "card/CardParametry.h"

#include "card/CardData.h"
#include "card/CardPrzeliczenia.h"
#include "card/CardRows.h"
#include "card/CardSilnik.h"
#include "card/FormPompy.h"
#include "curvekinds/FuncCharData.h"
#include "FlowUnits.h"
#include "IPumpCharSel.h"
#include "pump/Pompa.h"
#include "pump/PumpCardRules.h"
#include "search/StdZadSzukPomp.h"
#include "SysUtils.h"
#include "ZxMath.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace {

QString F(const char* mask, double value) { return FormatFloat(QLatin1String(mask), value); }

// A number of the pump's data with two decimals, as the flow beside it;
// empty when the data has none.
QString Fixed2(TDBPompy* db, const char* field)
{
    const QString name = QLatin1String(field);
    // The text decides whether there is a value, because CardFieldNumber also returns 0 for a
    // missing field and the page would then show 0.00 as if it were data.
    return CardFieldText(db, name).isEmpty() ? QString() : F("0.00", CardFieldNumber(db, name));
}

} // namespace

TCardParametry::TCardParametry(TFormPompy& card, QWidget* page) : QObject(page), card_(card)
{
    // The controls come first because both fill methods write into them. The duty point groups are
    // not handled here: ShowWorkParams needs the card's Przeliczenia and Silnik pages, so Layout
    // has to be called once those exist.
    CreateControls(page);
    FillNominal();
    FillKeyLists();
}

void TCardParametry::CreateControls(QWidget* page)
{
    QWidget* inner = NewScrolledPage(page, "ParametryScrollBox");

    const QString unitM = QStringLiteral("[ m ]"), unitKw = QStringLiteral("[ kW ]");
    gbWymagane = NewRowsGroup(inner, "gbWymagane", QStringLiteral("Parametry wymagane"));
    // The flow rows are created without a unit text and hand back their unit label instead, so
    // that FillNominal can write the user's flow unit into it. The other rows have fixed units.
    labQWym = AddValueRow(gbWymagane, "labQWym", QStringLiteral("Wydajność           Qw"), {}, &lab_m3_h);
    labHwym = AddValueRow(gbWymagane, "labHwym", QStringLiteral("Podnoszenie        Hw"), unitM);

    ParNomBox = NewRowsGroup(inner, "ParNomBox", QStringLiteral("Parametry nominalne pompy"));
    LabQnKopia = AddValueRow(ParNomBox, "LabQnKopia", QStringLiteral("Wydajność           Q"), {}, &LabQJed);
    LabHn = AddValueRow(ParNomBox, "LabHn", QStringLiteral("Podnoszenie        H"), unitM);
    LabPn = AddValueRow(ParNomBox, "LabPn", QStringLiteral("Moc                     P"), unitKw);
    LabN = AddValueRow(ParNomBox, "LabN", QStringLiteral("Obroty pompy       n"), QStringLiteral("[ obr/min ]"));
    LabMasa = AddValueRow(ParNomBox, "LabMasa", QStringLiteral("Masa                    m"), QStringLiteral("[ kg ]"));
    LabTMin = AddValueRow(ParNomBox, "LabTMin", QStringLiteral("T min"), QStringLiteral("[ °C ]"));
    LabTMax = AddValueRow(ParNomBox, "LabTMax", QStringLiteral("T max"), QStringLiteral("[ °C ]"));
    LabZiarno = AddValueRow(ParNomBox, "LabZiarno", QStringLiteral("Wolny przelot"), QStringLiteral("[ mm ]"));
    LabWylot = AddValueRow(ParNomBox, "LabWylot", QStringLiteral("Średnica przyłącza"), QStringLiteral("[ mm ]"));

    ParSilnGrBox = NewRowsGroup(inner, "ParSilnGrBox", QStringLiteral("Parametry silnika"));
    LabMPzn = AddValueRow(ParSilnGrBox, "LabMPzn", QStringLiteral("Moc znamionowa  Pzn"), unitKw);
    LabMNzn = AddValueRow(ParSilnGrBox, "LabMNzn", QStringLiteral("Obroty silnika        Nzn"),
                          QStringLiteral("[ obr/min ]"));
    LabMTyp = AddValueRow(ParSilnGrBox, "LabMTyp", QStringLiteral("Zasilanie"), {});

    gbRzeczywiste = NewRowsGroup(inner, "gbRzeczywiste", QStringLiteral("Rzeczywiste parametry pracy"));
    labQrVal = AddValueRow(gbRzeczywiste, "labQrVal", QStringLiteral("Wydajność           Qr"), {}, &labQrJedn);
    labHrVal = AddValueRow(gbRzeczywiste, "labHrVal", QStringLiteral("Podnoszenie        Hr"), unitM);
    labPrVal = AddValueRow(gbRzeczywiste, "labPrVal", QStringLiteral("Moc silnika         (P2r)"), unitKw);
    LabPelr = AddValueRow(gbRzeczywiste, "LabPelr", QStringLiteral("Moc elektryczna (P1r)"), unitKw);
    labETArVal = AddValueRow(gbRzeczywiste, "labETArVal", QStringLiteral("Sprawność           ETAr"),
                             QStringLiteral("[ - ]"));
    labNPSHrVal = AddValueRow(gbRzeczywiste, "labNPSHrVal", QStringLiteral("                          NPSHr"), unitM);
    // The deviations sit beside the flow and head, in a column of their own.
    auto* grid = static_cast<QGridLayout*>(gbRzeczywiste->layout());
    labOdchylQ = new QLabel(gbRzeczywiste);
    labOdchylQ->setObjectName(QStringLiteral("labOdchylQ"));
    labOdchylH = new QLabel(gbRzeczywiste);
    labOdchylH->setObjectName(QStringLiteral("labOdchylH"));
    // A grid's first appended row is not row 0, so each goes on the row its value took.
    grid->addWidget(labOdchylQ, RowOf(labQrVal), 3);
    grid->addWidget(new QLabel(QStringLiteral("%"), gbRzeczywiste), RowOf(labQrVal), 4);
    grid->addWidget(labOdchylH, RowOf(labHrVal), 3);
    grid->addWidget(new QLabel(QStringLiteral("%"), gbRzeczywiste), RowOf(labHrVal), 4);

    ZastKonstrZakladki = new QTabWidget(inner);
    ZastKonstrZakladki->setObjectName(QStringLiteral("ZastKonstrZakladki"));
    ZastListBox = new QListWidget(ZastKonstrZakladki);
    ZastListBox->setObjectName(QStringLiteral("ZastListBox"));
    KonstrukcjeListBox = new QListWidget(ZastKonstrZakladki);
    KonstrukcjeListBox->setObjectName(QStringLiteral("KonstrukcjeListBox"));
    ZastKonstrZakladki->addTab(ZastListBox, QStringLiteral("Zastosowania"));
    ZastKonstrZakladki->addTab(KonstrukcjeListBox, QStringLiteral("Konstrukcje"));
    LabIndex = new QLabel(inner);
    LabIndex->setObjectName(QStringLiteral("LabIndex"));
    LabTypPompy = new QLabel(inner);
    LabTypPompy->setObjectName(QStringLiteral("LabTypPompy"));

    auto* layout = new QGridLayout(inner);
    layout->addWidget(gbWymagane, 0, 0);
    layout->addWidget(ParNomBox, 1, 0);
    layout->addWidget(ParSilnGrBox, 2, 0);
    // The real parameters span the two rows beside the required and nominal groups, aligned to the
    // top so that the box is not stretched to their full height.
    layout->addWidget(gbRzeczywiste, 0, 1, 2, 1, Qt::AlignTop);
    layout->addWidget(ZastKonstrZakladki, 2, 1);
    auto* line = new QHBoxLayout;
    line->addWidget(LabIndex);
    line->addWidget(LabTypPompy, 1);
    layout->addLayout(line, 3, 0, 1, 2);
    // The empty row 4 takes the spare height, which keeps the groups together at the top of a tall
    // page.
    layout->setRowStretch(4, 1);
}

void TCardParametry::FillNominal()
{
    TDBPompy* db = card_.DB();
    const QString unit = GetFlowUnitLabel();
    LabQnKopia->setText(FlowResultText(CardFieldNumber(db, QStringLiteral("A.Qn"))));
    // The rows for nominal, required and real flow all show the same unit, so their three labels
    // are set together.
    for (QLabel* label : {LabQJed, lab_m3_h, labQrJedn})
        label->setText(unit);
    LabHn->setText(Fixed2(db, "A.Hn"));
    LabPn->setText(Fixed2(db, "A.Pn"));
    // These fields are shown as the text stored in the tables, without rounding; a missing one
    // leaves its label empty.
    const std::pair<QLabel*, const char*> fields[] = {
        {LabN, "A.N"}, {LabMasa, "G.MASA"}, {LabTMin, "T.T_MIN"}, {LabTMax, "T.T_MAX"}, {LabWylot, "G.WYLOT"},
        {LabMPzn, "M.M_PZN"}, {LabMNzn, "M.M_NZN"}, {LabMTyp, "M.M_TYP"}};
    for (const auto& [label, field] : fields)
        label->setText(CardFieldText(db, QLatin1String(field)));
    // Read as a number, so unlike the fields above a missing value shows as 0.0.
    LabZiarno->setText(F("0.0", CardFieldNumber(db, QStringLiteral("H.ZIARNO"))));
    LabTypPompy->setText(QStringLiteral(" ") + card_.PumpName());
    LabIndex->setText(QStringLiteral(" Nr katalogowy: ") + CardFieldText(db, QStringLiteral("A.PRODUCTNO")));
}

void TCardParametry::FillKeyLists()
{
    // Clearing first lets the lists be refilled without duplicates and leaves them empty when the
    // card has no pump.
    ZastListBox->clear();
    KonstrukcjeListBox->clear();
    if (TPompa* pump = card_.Pompa()) {
        ZastListBox->addItems(KeyListTexts(pump->GetZastosowania(), QStringLiteral("Zastosowania")));
        KonstrukcjeListBox->addItems(KeyListTexts(pump->GetKonstrukcje(), QStringLiteral("Konstrukcja")));
    }
}

// This is the method that makes the duty point groups visible; ShowWorkParams only ever hides
// them. When working values become available later, Layout has to be called, not just
// ShowWorkParams.
void TCardParametry::Layout()
{
    const bool duty = card_.Pompa() && card_.Pompa()->GetCharSel();
    gbWymagane->setVisible(duty);
    gbRzeczywiste->setVisible(duty);
    if (duty)
        ShowWorkParams();
}

void TCardParametry::ShowDeviation(QLabel* label, double real, double wanted)
{
    // Deviation in percent of the wanted value, with its sign: 52 against 50 gives 4.0, and 47
    // against 50 gives -6.0. A wanted value near zero leaves the label empty, as the division
    // would have no useful result.
    label->setText(IsNearZero(wanted) ? QString() : F("0.0", (real - wanted) / wanted * 100));
}

void TCardParametry::ShowComputed(double pr, double eta, double npsh, double p1)
{
    labETArVal->setText(F("0.000", eta));
    labPrVal->setText(F("0.000", pr));
    LabPelr->setText(F("0.000", p1));
    labNPSHrVal->setText(F("0.00", npsh));
}

void TCardParametry::HideComputed()
{
    for (QLabel* value : {labPrVal, LabPelr, labETArVal, labNPSHrVal})
        SetRowVisible(value, false);
}

// Works through the cases from least to most known: no selector, values not computed yet, no
// working point, and then the source of power, efficiency and NPSH. Each early return leaves the
// page in a finished state for its case.
void TCardParametry::ShowWorkParams()
{
    TPompa* pump = card_.Pompa();
    IPumpCharSel* sel = pump ? pump->GetCharSel() : nullptr;
    if (!sel) {
        gbWymagane->hide();
        gbRzeczywiste->hide();
        return;
    }
    // The duty-point search's own selector shows its point as it stands;
    // any other only once the pump's working values are computed.
    const bool standard = dynamic_cast<TStdPompCharSel*>(sel) != nullptr;
    if (!standard && !pump->GetParObliczone()) {
        gbWymagane->hide();
        gbRzeczywiste->hide();
        return;
    }
    const double qw = sel->GetQw(), hw = sel->GetHw();
    labQWym->setText(FlowResultText(qw));
    labHwym->setText(F("0.00", hw));
    // The conversions page gets the required point before the working point is checked, so it has
    // it even when the pump's curve misses the system curve.
    card_.Przeliczenia->SetFitPoint(qw, hw);
    if (!pump->HasWorkPoint()) {
        // The curve misses the system curve of the data as they are.
        for (QLabel* value : {labQrVal, labHrVal, labOdchylQ, labOdchylH})
            value->setText(QStringLiteral("brak"));
        // The required values stay on the page; only the real flow, head and deviations read
        // "brak", and the rows that depend on a working point are hidden.
        HideComputed();
        return;
    }
    labQrVal->setText(FlowResultText(pump->Qr));
    labHrVal->setText(F("0.00", pump->Hr));
    ShowDeviation(labOdchylQ, pump->Qr, qw);
    ShowDeviation(labOdchylH, pump->Hr, hw);
    if (!standard) {
        // The 0 for electric power is only a filler, since its row is hidden right after. The same
        // holds in the function curve branch below.
        ShowComputed(pump->Pr, pump->GetETAr(), pump->NPSHr, 0);
        SetRowVisible(LabPelr, false);
    } else if (pump->GetParObliczone()) {
        // Electric power is the shaft power divided by the motor's rated efficiency: Pr = 7.5 with
        // 0.9 shows 8.333. Without a positive efficiency the row shows 0.000 instead of dividing
        // by zero.
        const double eta = card_.Silnik->RatedEfficiency();
        ShowComputed(pump->Pr, pump->GetETAr(), pump->NPSHr, eta > 0 ? pump->Pr / eta : 0);
    } else if (auto* curve = qobject_cast<TFuncCharData*>(card_.CharData())) {
        // The pump's working values are not computed yet, but a function curve can be evaluated at
        // the real flow, so efficiency and NPSH are taken from it at Qr.
        ShowComputed(pump->Pr, curve->GetETA(pump->Qr), curve->GetNPSH(pump->Qr), 0);
        SetRowVisible(LabPelr, false);
    } else {
        // With neither computed values nor a function curve, only flow, head and their deviations
        // can be shown.
        HideComputed();
    }
}
