// The pump card on the sample makers: opened from the pump table browser or
// with a duty point as a search leaves it, every page visited, the data
// sheets rendered to PDF and read back, the conversions page's fit and
// limits, the unit characteristic's motor check, the motor's supply.
#include "ShownRows.h"
#include "SampleCardFixture.h"
#include "ChartCheck.h"
#include "TextInk.h"
#include "card/CardCharAgregatu.h"
#include "card/CardCharakterystyka.h"
#include "card/CardData.h"
#include "card/CardOpis.h"
#include "card/CardParametry.h"
#include "card/CardPrzeliczenia.h"
#include "overlays/PntDiagFun.h"
#include "QRBand.h"
#include "QRShape.h"
#include "QZXPaintBoxU.h"
#include "card/CardRaport.h"
#include "card/CardRysunek.h"
#include "buffer/SavePmpAsToUserFrm.h"
#include "card/ColorPairs.h"
#include "card/CardScaleDrag.h"
#include "card/CardSilnik.h"
#include "card/FormPompy.h"
#include "card/RaportPompyU.h"
#include "card/RapPompySedvU.h"
#include "curvekinds/FuncCharData.h"
#include "curvekinds/FuncDiagFun.h"
#include "CustomPmpCharViewer.h"
#include "databases/DBPompy.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "EditN.h"
#include "Field.h"
#include "FlowUnits.h"
#include "IPumpCharSel.h"
#include "MessageEvent.h"
#include "ObjView.h"
#include "ModalAnswers.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "PompDXF.h"
#include "UserNumber.h"
#include "pump/Pompa.h"
#include "QRPrinter.h"
#include "SysUtils.h"
#include "Table.h"
#include "VuxFormU.h"
#include "WPmpCharViewer.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include "QRLabel.h"
#include "PodgladRaportU.h"
#include "PompPrzeglForm.h"
#include "TypedNumber.h"
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <array>
#include <cmath>
#include <memory>

namespace {

const QString kKestrPump = QStringLiteral("HX 50-160/2");

QString L(double m3h) { return FormatFloat(QStringLiteral("0.00"), m3h * 1000 / 3600); }

// Sets fields of the current row of one of the pump's own tables.
void SetRow(TDataSet* m, const QVariantMap& values)
{
    m->Edit();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m->FieldByName(it.key())->SetValue(it.value());
    m->Post();
}

void SetMotorRow(TPompa* pump, const QVariantMap& values) { SetRow(pump->GetDB()->GetM(), values); }

class FormPompyTest : public SampleCardTest {
protected:
    QString RenderPdf(TFormPompy* card)
    {
        card->PakietPompy->setCurrentWidget(card->TabRaport);
        EXPECT_NE(card->Raport->Report(), nullptr);
        const QString file = tmp_.filePath(QStringLiteral("karta.pdf"));
        card->Raport->Report()->ExportToPdf(file);
        return PdfText(file);
    }
    QString MakerAddress() const
    {
        const QStringList lines = MakerAddressLines(cards_.last());
        return lines.isEmpty() ? QString() : lines.first();
    }
};

TEST_F(FormPompyTest, BrowserOpensTheCardOnItsNominalDataAndEveryPageShows)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Pompa: ") + kKestrPump);
    EXPECT_EQ(card->PakietPompy->currentWidget(), card->TabParametry);
    const TPompa* pump = card->Pompa();
    EXPECT_EQ(card->Parametry->LabQnKopia->text(), L(pump->GetQn()));
    EXPECT_EQ(card->Parametry->LabQJed->text(), QStringLiteral("[l/s]"));
    // The nominal head and power with two decimals, as the flow above them.
    EXPECT_EQ(card->Parametry->LabHn->text(), FormatFloat(QStringLiteral("0.00"), pump->GetHn()));
    EXPECT_EQ(card->Parametry->LabPn->text(), FormatFloat(QStringLiteral("0.00"), pump->GetPn()));
    EXPECT_TRUE(card->Parametry->gbWymagane->isHidden());
    EXPECT_TRUE(card->Parametry->gbRzeczywiste->isHidden());
    EXPECT_GT(card->Parametry->ZastListBox->count(), 0);
    EXPECT_FALSE(card->PageVisible(card->TabPDF));
    // The description names its series once, whether plain or rich text.
    const TObjectView* opis = card->Opis->OpisView;
    const QString description = opis->Memo() ? opis->Memo()->toPlainText() : opis->RichEdit()->toPlainText();
    const QString title = description.section(u'\n', 0, 0).trimmed();
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(description.count(title), 1) << description.toStdString();

    // Every visible page, and whether the main window's print action may print it.
    const QList<QWidget*> printable{card->TabCharakterystyka, card->TabRysunek, card->TabOpis, card->TabRaport,
                                    card->TabPrzeliczenia};
    int visited = 0;
    for (int i = 0; i < card->PakietPompy->count(); ++i) {
        if (!card->PakietPompy->isTabVisible(i))
            continue;
        card->PakietPompy->setCurrentIndex(i);
        QWidget* page = card->PakietPompy->currentWidget();
        EXPECT_EQ(SendMessage(card, WM_FORMCANPRINT), printable.contains(page) ? 1 : 0);
        ++visited;
    }
    EXPECT_EQ(visited, 8);
    EXPECT_NE(card->Raport->Report(), nullptr);
    const int reports = TRaportPompy::LiveCount();
    card->Rysunek->RysTabsChange();   // another drawing: the data sheet is built again when shown
    EXPECT_EQ(card->Raport->Report(), nullptr);
    EXPECT_EQ(TRaportPompy::LiveCount(), reports - 1);
    EXPECT_GE(card->Rysunek->DrawingCount(), 1);
    EXPECT_FALSE(card->Rysunek->PdfPath().isEmpty());
    EXPECT_TRUE(card->Charakterystyka->HFun->GetIsOn());
    EXPECT_TRUE(card->CharNaturalna->PanelText->text().isEmpty());

    // The card goes with the browser that owns its pump.
    const QPointer<TFormPompy> watched = card;
    delete browser_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST_F(FormPompyTest, NameLongerThan30IsCutInCaptionDrawingLabelAndReport)
{
    TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
    const QString longName = QStringLiteral("HX 50-160/2 z wirnikiem otwartym i uszczelnieniem");
    SetRow(pump->GetDB()->GetA(), {{QStringLiteral("NAZWA"), longName}});
    TFormPompy* card = OpenCard(pump);
    const QString cut = longName.left(30);
    EXPECT_EQ(card->PumpName(), cut);
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Pompa: ") + cut);
    EXPECT_EQ(card->Rysunek->RysLabel->text(), cut);
    EXPECT_EQ(card->Parametry->LabTypPompy->text(), QStringLiteral(" ") + cut);
    const QString text = RenderPdf(card);
    EXPECT_EQ(card->Raport->Report()->ReportTitle(), QStringLiteral("Tarsil - Raport pompy"));
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(cut));
        EXPECT_FALSE(text.contains(longName));
    }
}

TEST_F(FormPompyTest, TextOnlyCatalogueEntryOpensOnItsDescriptionAlone)
{
    TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
    SetRow(pump->GetDB()->GetA(), {{QStringLiteral("ID2"), QStringLiteral("MEMO")}});
    TFormPompy* card = OpenCard(pump);
    EXPECT_TRUE(card->IsMemo());
    EXPECT_EQ(card->PakietPompy->currentWidget(), card->TabOpis);
    for (QWidget* page : {card->TabParametry, card->TabCharakterystyka, card->TabRysunek, card->TabSilnik,
                          card->TabRaport, card->TabPrzeliczenia})
        EXPECT_FALSE(card->PageVisible(page)) << page->objectName().toStdString();
    EXPECT_TRUE(card->PageVisible(card->TabOpis));
}

TEST_F(FormPompyTest, NominalDataSheetPrintsNameNominalPointAndMakerHeaderWithoutTheMotorTypeCaption)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    const QString text = RenderPdf(card);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    EXPECT_TRUE(text.contains(kKestrPump));
    EXPECT_TRUE(text.contains(QStringLiteral("Parametry nominalne pompy")));
    EXPECT_TRUE(text.contains(L(card->Pompa()->GetQn())));
    EXPECT_TRUE(text.contains(QStringLiteral("[l/s]")));
    EXPECT_FALSE(text.contains(QStringLiteral("Wymagane parametry pracy")));
    EXPECT_TRUE(text.contains(QStringLiteral("Parametry silnika")));
    EXPECT_FALSE(text.contains(QStringLiteral("Typ silnika"))) << "a caption without its value";
    ASSERT_FALSE(MakerAddress().isEmpty());
    EXPECT_TRUE(text.contains(MakerAddress()));
}

TEST_F(FormPompyTest, DutyPointOfASearchShowsAndPrintsInTheUsersFlowUnit)
{
    TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
    const double qw = 0.9 * pump->GetQn(), hw = pump->GetH(qw) - 1;
    pump->SetCharSel(NewDutyPoint(qw, hw));
    pump->Qr = 1.02 * qw;
    pump->Hr = 1.05 * hw;
    pump->Pr = pump->GetP(pump->Qr);
    pump->SetParObliczone(true);   // a selector of another search shows computed values only
    pump->SetETAr(pump->GetETA(pump->Qr));
    TFormPompy* card = OpenCard(pump);
    const TCardParametry& par = *card->Parametry;
    EXPECT_EQ(par.labETArVal->text(), FormatFloat(QStringLiteral("0.000"), pump->GetETAr()));
    EXPECT_FALSE(par.gbWymagane->isHidden());
    EXPECT_FALSE(par.gbRzeczywiste->isHidden());
    EXPECT_EQ(par.labQWym->text(), L(qw));
    EXPECT_EQ(par.labQrVal->text(), L(pump->Qr));
    EXPECT_EQ(par.lab_m3_h->text(), QStringLiteral("[l/s]"));
    EXPECT_EQ(par.labOdchylQ->text(), FormatFloat(QStringLiteral("0.0"), 2.0));
    EXPECT_EQ(par.labOdchylH->text(), FormatFloat(QStringLiteral("0.0"), 5.0));
    card->PakietPompy->setCurrentWidget(card->TabParametry);
    QCoreApplication::processEvents();
    // Each deviation stands on the line of the value it compares.
    EXPECT_EQ(par.labOdchylQ->geometry().center().y(), par.labQrVal->geometry().center().y());
    EXPECT_EQ(par.labOdchylH->geometry().center().y(), par.labHrVal->geometry().center().y());
    EXPECT_EQ(StrToFloatTyped(card->Przeliczenia->edCharPrzelDopasQ->text()), std::round(qw * 100) / 100);

    const QString text = RenderPdf(card);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    EXPECT_TRUE(text.contains(QStringLiteral("Wymagane parametry pracy")));
    EXPECT_TRUE(text.contains(L(qw)));
    EXPECT_TRUE(text.contains(L(pump->Qr)));
    EXPECT_TRUE(text.contains(QStringLiteral("[l/s]")));
    EXPECT_FALSE(text.contains(QStringLiteral("Parametry nominalne pompy")));
    EXPECT_TRUE(text.contains(MakerAddress()));
}

TEST_F(FormPompyTest, SedrnGetsTheTwoPageOrderSheetWithNoDataForAMissingMotor)
{
    TPompa* pump = PumpOfRow(QStringLiteral("SEDRN"), QStringLiteral("KSA 50-160/2"));
    SetMotorRow(pump, {{QStringLiteral("M_ID"), QString()}});
    TFormPompy* card = OpenCard(pump);
    const QString text = RenderPdf(card);
    auto* sheet = qobject_cast<TRaportPompySedrn*>(card->Raport->Report());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->ReportTitle(), QStringLiteral("Pompa: KSA 50-160/2"));
    EXPECT_EQ(sheet->QRPrinter()->PageCount(), 2);
    EXPECT_EQ(sheet->LabMPzn->Caption(), QStringLiteral("b/d"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    EXPECT_TRUE(text.contains(QStringLiteral("KSA 50-160/2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dane klienta / odbiorcy:")));
    EXPECT_TRUE(text.contains(QStringLiteral("b/d")));
    EXPECT_FALSE(text.contains(QStringLiteral("Qw = 10, Hw = 10")));   // no duty point: no note
}

// The applications stood in a box of a fixed height: lines past it were
// cut, and a longer list ran into the motor's rows under it.
TEST_F(FormPompyTest, DataSheetsPrintEveryApplicationAboveTheRowsThatFollowIt)
{
    const struct {
        const char* maker;
        QString pump;
        const char* after; // the first caption under the list
    } sheets[] = {{"KESTR", kKestrPump, "Parametry silnika"}, {"SEDRN", QStringLiteral("KSA 50-160/2"), "Uwagi:"}};
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.maker);
        TFormPompy* card = OpenCard(PumpOfRow(QString::fromLatin1(sheet.maker), sheet.pump));
        QStringList uses;
        for (int i = 1; i <= 12; ++i)
            uses << QStringLiteral("Zastosowanie %1: przepompownie ścieków komunalnych").arg(i);
        card->Parametry->ZastListBox->clear();
        card->Parametry->ZastListBox->addItems(uses);
        const QString text = RenderPdf(card).simplified();
        if (text.isEmpty())
            GTEST_SKIP() << "pdftotext missing";
        qsizetype last = -1;
        for (int i = 1; i <= 12; ++i) {
            const qsizetype at = text.indexOf(QStringLiteral("Zastosowanie %1:").arg(i));
            EXPECT_GT(at, last) << i;
            last = std::max(last, at);
        }
        EXPECT_GT(text.indexOf(QString::fromUtf8(sheet.after)), last) << sheet.after;
    }
}

// The order sheet's first page as built, top down: the diagram in its
// frame, the pump's name, the technical requirements to fill in by hand.
// Guards the mend: the diagram had no frame.
TEST_F(FormPompyTest, SedrnOrderSheetFirstPageFramesItsDiagramAboveTheNameAndEntryLines)
{
    TFormPompy* card = OpenCard(PumpOfRow(QStringLiteral("SEDRN"), QStringLiteral("KSA 50-160/2")));
    RenderPdf(card);
    auto* sheet = qobject_cast<TRaportPompySedrn*>(card->Raport->Report());
    ASSERT_NE(sheet, nullptr);
    QStringList rows;
    for (TQRPrintable* control : sheet->Strona1MainBand->Controls()) {
        QString row = QString::fromLatin1(control->metaObject()->className());
        if (auto* label = qobject_cast<TQRLabel*>(control))
            row += u' ' + label->Caption();
        rows << row;
    }
    EXPECT_EQ(rows, QStringList({"TQZXPaintBox", "TQRShape", "TQRLabel KSA 50-160/2", "TQRLabel Wymagania techniczne:",
                                 "TQZXPaintBox", "TQRLabel Typ wirnika:", "TQRLabel Średnica wirnika:",
                                 "TQRLabel Swobodny przelot:", "TQRLabel Uszczelnienie:",
                                 "TQRLabel Zabezpieczenia pompy (*):", "TQRLabel Czujnik temperatury",
                                 "TQRLabel Czujnik wilgoci", "TQRLabel ZAS", "TQRLabel (*) - niepotrzebne skreślić"}));
    const QList<TQRPrintable*> controls = sheet->Strona1MainBand->Controls();
    ASSERT_GE(controls.size(), 2);
    auto* frame = qobject_cast<TQRShape*>(controls[1]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Shape(), qrsRectangle);
    EXPECT_EQ(frame->BoundsRect(), sheet->CharPBox->BoundsRect());
}

// The conversions page marks the fit point with a disc in the fit curve's
// colour at the point itself. Guards the mend: it drew the nominal point's
// circle with ticks to both axes.
TEST_F(FormPompyTest, FitPointIsADiscAtThePointTyped)
{
    TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
    TFormPompy* card = OpenCard(pump);
    TCardPrzeliczenia& page = *card->Przeliczenia;
    const double q = 0.8 * pump->GetQn(), h = 0.85 * pump->GetH(q);
    page.SetFitPoint(q, h);
    ASSERT_TRUE(page.PrzHFunPktDop->GetIsOn());
    EXPECT_EQ(page.PrzHFunPktDop->GetColor(), QColor(Qt::red));
    auto* marker = qobject_cast<TPntDiagFun*>(page.PrzHFunPktDop->Drawer());
    ASSERT_NE(marker, nullptr);
    EXPECT_STREQ(marker->metaObject()->className(), "TPntDiagFun");
    EXPECT_NEAR(marker->X, q, 0.006); // as the edit shows it, to 0.01
    EXPECT_NEAR(marker->Y, h, 0.006);
}

// Guards the mend: leaving the calculator's empty flow field (a click on
// the chart, another window) was refused with a range message every time.
// Empty, it asks nothing and shows nothing; a flow gives its values.
TEST_F(FormPompyTest, CalculatorLeftEmptyAsksNothingAndAFlowGivesItsValues)
{
    TFormPompy* card = OpenCard(PumpOfRow(QStringLiteral("OVR"), QStringLiteral("OVB 50-160/4")));
    card->show();
    card->PakietPompy->setCurrentWidget(card->TabCharakterystyka);
    TCardCharakterystyka& page = *card->Charakterystyka;
    ASSERT_TRUE(page.CalcQEd->isVisibleTo(card));
    TModalAnswers answers({});
    QApplication::setActiveWindow(card);
    page.CalcQEd->setFocus();
    QTest::keyClick(page.CalcQEd, Qt::Key_Tab);
    EXPECT_TRUE(answers.Messages.isEmpty()) << answers.Messages.join(u'|').toStdString();
    page.CalcQEd->setFocus();
    QTest::keyClicks(page.CalcQEd, QStringLiteral("10"));
    EXPECT_FALSE(page.CalcHEd->text().isEmpty());
    // Cleared, turned negative or past the curve's end, the flow leaves no
    // value of an earlier one beside it.
    auto* data = qobject_cast<TFuncCharData*>(card->CharData());
    ASSERT_NE(data, nullptr);
    const QString pastTheEnd = FormatFloat(QStringLiteral("0.0"), data->GetQMax() * 1.5);
    for (const QString& typed : {QString(), QStringLiteral("-"), QStringLiteral("-5"), pastTheEnd}) {
        page.CalcQEd->clear();
        QTest::keyClicks(page.CalcQEd, QStringLiteral("10"));
        ASSERT_FALSE(page.CalcHEd->text().isEmpty());
        page.CalcQEd->clear();
        QTest::keyClicks(page.CalcQEd, typed);
        for (QLineEdit* result : {page.CalcHEd, page.CalcPEd, page.CalcNPSHEd, page.CalcEtaEd})
            EXPECT_TRUE(result->text().isEmpty()) << typed.toStdString();
    }
    page.CalcQEd->clear();
    EXPECT_TRUE(answers.Messages.isEmpty()) << answers.Messages.join(u'|').toStdString();
    // Each value with its unit; the flow in m3/h whatever the chart's axis shows.
    const struct {
        QLineEdit* edit;
        const char* caption;
        const char* unit;
    } rows[] = {{page.CalcQEd, "&Q = ", "[m3/h]"}, {page.CalcHEd, "H =", "[m]"},   {page.CalcPEd, "P =", "[kW]"},
                {page.CalcNPSHEd, "NPSH", "[m]"},      {page.CalcEtaEd, "Eta =", "[-]"}};
    for (const auto& r : rows) {
        EXPECT_EQ(Beside(r.edit, 0, -1), QString::fromUtf8(r.caption)) << r.caption;
        EXPECT_EQ(Beside(r.edit, 0, 1), QString::fromUtf8(r.unit)) << r.caption;
    }
}

TEST_F(FormPompyTest, GridDivisionsKeepEveryScaleStep)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    TCardCharakterystyka& page = *card->Charakterystyka;
    struct {
        int from;
        bool add;
        int to;
    } const cases[] = {{11, true, 6}, {7, true, 8}, {6, false, 10}, {8, false, 7}};
    for (const auto& c : cases) {
        page.Diagram->SetYCells(c.from);
        const double top = page.HFun->GetMaxYR(), cell = (top - page.HFun->GetMinYR()) / c.from;
        c.add ? page.sbtnDiagKonfPlusClick() : page.sbtnDiagKonfMinusClick();
        EXPECT_EQ(page.Diagram->GetYCells(), c.to) << c.from;
        EXPECT_NEAR(page.HFun->GetMaxYR(), top + (c.add ? cell : -cell), 1e-9) << c.from;
    }
}

TEST_F(FormPompyTest, DraggingAScaleShiftsItByWholeStepsOrStretchesIt)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    card->resize(900, 650);
    card->show();
    card->PakietPompy->setCurrentWidget(card->TabCharakterystyka);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
    TCardCharakterystyka& page = *card->Charakterystyka;
    page.Diagram->grab();   // the curves get their mapping from a paint
    const int y = page.Diagram->height() / 2;
    int x = 0;
    while (x < page.Diagram->width() && !page.Diagram->IsOnYScale(x, y, page.HFun))
        ++x;
    ASSERT_LT(x, page.Diagram->width());
    TDiagFun* h = page.HFun;
    const double step = TCardScaleDrag::ShiftStep(*h);
    const double min = h->GetMinYR(), max = h->GetMaxYR();
    page.ScaleDrag->MouseDown(Qt::LeftButton, {}, x, y);
    ASSERT_TRUE(page.ScaleDrag->Dragging());
    page.ScaleDrag->MouseMove({}, x, y - 60);
    page.ScaleDrag->MouseUp();
    const double moved = h->GetMinYR() - min;
    EXPECT_LT(moved, 0);   // dragged up: the scale goes down under the pointer
    EXPECT_NEAR(std::fmod(std::fabs(moved) + 1e-9, step), 0, 1e-6);
    EXPECT_NEAR(h->GetMaxYR() - h->GetMinYR(), max - min, 1e-9);

    // Ctrl stretches from the bottom; not from the lowest tenth of the scale.
    const double bottom = h->GetMinYR(), span = h->GetMaxYR() - h->GetMinYR();
    page.ScaleDrag->MouseDown(Qt::LeftButton, Qt::ControlModifier, x, y);
    page.ScaleDrag->MouseMove(Qt::ControlModifier, x, page.Diagram->height() - 2);
    EXPECT_NEAR(h->GetMaxYR() - h->GetMinYR(), span, 1e-9);
    page.ScaleDrag->MouseMove(Qt::ControlModifier, x, y + 30);
    page.ScaleDrag->MouseUp();
    EXPECT_DOUBLE_EQ(h->GetMinYR(), bottom);
    EXPECT_GT(h->GetMaxYR() - h->GetMinYR(), span);
}

// Guards the mend: the H scale ended at the original curve's top, so the
// head recomputed for the motor's faster speed was cut off at small flows.
TEST_F(FormPompyTest, AggregateChartsHeadScaleHoldsTheCurvesItDraws)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), QStringLiteral("HX-R 65-200/2"));
    ASSERT_NE(card, nullptr);
    card->PakietPompy->setCurrentWidget(card->TabCharNaturalna);
    QCoreApplication::processEvents();
    TCardCharAgregatu& page = *card->CharNaturalna;
    const double qEnd = page.diagCharNat->GetMaxXR();
    ASSERT_GT(qEnd, 0);
    for (TDiagFunction* fn : {page.dfunHNat, page.dfunHNatOrg}) {
        TDiagFunDrawer* drawer = fn->Drawer();
        ASSERT_NE(drawer, nullptr);
        const TDiagFun* scale = fn->GetFunScale() ? fn->GetFunScale() : fn;
        for (int i = 0; i <= 40; ++i) {
            const double q = qEnd * i / 40;
            EXPECT_LE(drawer->GetValue(q), scale->GetMaxYR()) << fn->objectName().toStdString() << " at Q " << q;
        }
    }
}

TEST_F(FormPompyTest, RightClickRecoloursOnlyTheCurvesOfThatBox)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    TCardCharAgregatu& page = *card->CharNaturalna;
    page.Pairs->ChooseColour = [](const QColor&) { return QColor(Qt::cyan); };
    const QColor original = page.dfunHNatOrg->GetColor();
    QTest::mouseClick(page.chkHNat, Qt::RightButton);
    EXPECT_EQ(page.dfunHNat->GetColor(), QColor(Qt::cyan));
    EXPECT_EQ(page.dfunHNatOrg->GetColor(), original);
    page.Pairs->ChooseColour = [](const QColor&) { return QColor(); };   // a cancelled colour dialog
    QTest::mouseClick(page.chkHOrg, Qt::RightButton);
    EXPECT_EQ(page.dfunHNatOrg->GetColor(), original);
}

// The caption colour a curve box shows.
QColor CaptionColour(QCheckBox* box)
{
    box->ensurePolished();
    return box->palette().color(box->foregroundRole());
}

// Guards the mend: the boxes chose their caption colour by luminance, so
// red and olive boxes read black and the blue "Eta agr" white. A caption is
// black exactly when the box colour's green and blue add up to more than 254.
TEST_F(FormPompyTest, CurveBoxCaptionIsBlackOnlyWhenGreenAndBlueExceed254)
{
    const struct {
        QColor fill;
        Qt::GlobalColor caption;
    } rule[] = {{QColor(0, 254, 0), Qt::white},   {QColor(0, 255, 0), Qt::black},   {QColor(0, 127, 127), Qt::white},
                {QColor(0, 127, 128), Qt::black}, {QColor(255, 0, 255), Qt::black}, {QColor(255, 255, 0), Qt::black},
                {QColor(0, 0, 255), Qt::black},   {QColor(255, 0, 0), Qt::white},   {QColor(128, 128, 0), Qt::white},
                {QColor(255, 0, 254), Qt::white}, {QColor(0, 0, 0), Qt::white},     {QColor(255, 255, 255), Qt::black}};
    QCheckBox probe;
    for (const auto& c : rule) {
        TColorPairs::Paint(&probe, c.fill);
        EXPECT_EQ(CaptionColour(&probe), QColor(c.caption)) << c.fill.name().toStdString();
    }

    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    TCardCharakterystyka& page = *card->Charakterystyka;
    const struct {
        QCheckBox* box;
        QColor fill;
        Qt::GlobalColor caption;
    } boxes[] = {{page.cbP, Qt::red, Qt::white},          {page.cbP_Mot, Qt::red, Qt::white},
                 {page.cbCharSel, Qt::red, Qt::white},    {page.cbNPSH, QColor(128, 128, 0), Qt::white},
                 {page.cbEtaAgr, Qt::blue, Qt::black},    {page.cbH, QColor(0, 128, 0), Qt::white}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->text().toStdString());
        EXPECT_EQ(b.box->property("pairColour").value<QColor>(), b.fill);
        EXPECT_EQ(CaptionColour(b.box), QColor(b.caption));
    }
}

TEST_F(FormPompyTest, ViewerItemsShowThePumpOnceEachAndHideOnClose)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    TCardCharakterystyka& page = *card->Charakterystyka;
    const QList<QAction*> items = page.pmnuDiagram->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[items.size() - 2]->text(), QStringLiteral("4 pola..."));
    EXPECT_EQ(items.last()->text(), QStringLiteral("Połączenia..."));
    EXPECT_TRUE(page.mnuPolaczenia->isVisible());   // a function curve

    page.mnu4Pola->trigger();
    TCustomPmpCharViewer* four = page.mnu4PolaClick();
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->Pompa(), card->Pompa());
    EXPECT_EQ(four->windowTitle(), QStringLiteral("Podgląd charakterystyk [%1]").arg(card->Pompa()->GetNazwa()));
    EXPECT_NE(four->HDiagFun->Drawer(), nullptr);

    // A double click on the diagram opens the parallel/series viewer.
    QTest::mouseDClick(page.Diagram, Qt::LeftButton, {}, page.Diagram->rect().center());
    TWPmpCharViewer* joined = page.mnuPolaczeniaClick();
    ASSERT_NE(joined, nullptr);
    EXPECT_NE(static_cast<TCustomPmpCharViewer*>(joined), four);
    EXPECT_EQ(joined->Pompa(), card->Pompa());
    const double single = joined->HDiag->GetMaxXR();
    EXPECT_TRUE(joined->RownEditAccept(2));
    EXPECT_GT(joined->HDiag->GetMaxXR(), single);   // two in parallel reach further

    // Closing hides; the item shows the same window again.
    four->close();
    EXPECT_FALSE(four->isVisible());
    page.mnu4Pola->trigger();
    EXPECT_EQ(page.mnu4PolaClick(), four);
    EXPECT_TRUE(four->isVisible());

    // The viewers go with the card.
    const QPointer<TCustomPmpCharViewer> watched4 = four;
    const QPointer<TWPmpCharViewer> watchedW = joined;
    delete card;
    EXPECT_TRUE(watched4.isNull());
    EXPECT_TRUE(watchedW.isNull());
}

TEST_F(FormPompyTest, MotorTooFarFromTheCurveSpeedGivesNoUnitCharacteristic)
{
    TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), QStringLiteral("HX 50-160/4"));   // curve and motor near 1450
    pump->GetCharData()->SetN(1750);
    TFormPompy* card = OpenCard(pump);
    card->PakietPompy->setCurrentWidget(card->TabCharNaturalna);
    EXPECT_EQ(card->CharNaturalna->PanelText->text(), QStringLiteral("Zbyt duża różnica obrotów silnika i pompy"));
    EXPECT_TRUE(card->CharNaturalna->diagCharNat->isHidden());
    EXPECT_EQ(card->CharNaturalna->Motor(), nullptr);
}

TEST_F(FormPompyTest, MotorPageEfficiencyFollowsThePhaseFieldElseTheVoltage)
{
    struct {
        double phases;
        const char* eta;
    } const cases[] = {{0, "0.679"}, {3, "0.392"}, {1, "0.679"}};
    for (const auto& c : cases) {
        TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
        SetMotorRow(pump, {{QStringLiteral("NAP"), 230.0}, {QStringLiteral("PRAD"), 2.0},
                           {QStringLiteral("COSF"), 0.8}, {QStringLiteral("M_PZN"), 0.25},
                           {QStringLiteral("FAZY"), c.phases}});
        TFormPompy* card = OpenCard(pump);
        EXPECT_EQ(card->Silnik->LabSprawnosc->text(), FormatFloat(QStringLiteral("0.000"), QString(c.eta).toDouble()))
            << c.phases;
    }
}

TEST_F(FormPompyTest, MotorWithoutNameplateDataShowsNoData)
{
    TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
    SetMotorRow(pump, {{QStringLiteral("PRAD"), 0.0}});
    TFormPompy* card = OpenCard(pump);
    EXPECT_EQ(card->Silnik->LabSprawnosc->text(), QStringLiteral("brak danych"));
}

TEST_F(FormPompyTest, FitMovesTheConvertedHeadCurveThroughTheFitPoint)
{
    for (const bool speed : {true, false}) {
        TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
        TFormPompy* card = OpenCard(pump);
        TCardPrzeliczenia& page = *card->Przeliczenia;
        card->PakietPompy->setCurrentWidget(card->TabPrzeliczenia);
        const double q = 0.8 * pump->GetQn(), h = 0.85 * pump->GetH(q);
        page.SetFitPoint(q, h);
        ASSERT_TRUE(speed ? page.sbtnPrzelObrDopas->isEnabled() : page.sbtnPrzelSrednDopas->isEnabled());
        EXPECT_TRUE(page.PrzHFunPktDop->GetIsOn());
        speed ? page.sbtnPrzelObrDopasClick() : page.sbtnPrzelSrednDopasClick();
        EXPECT_NEAR(page.Converted()->GetH(q), h, 0.01 * h) << (speed ? "speed" : "diameter");
        const double nominal = speed ? card->CharData()->GetN() : card->CharData()->GetD2();
        const double fitted = speed ? page.Work()->GetN() : page.Work()->GetD2();
        EXPECT_LT(fitted, nominal);
    }
}

// Guards the mend: "Dopasuj" put the fitted speed or diameter into its edit
// rounded to the edit's digits and drew the curves from that text, so the
// converted curve missed the fit point; and the empty "Dopasuj na" edits
// were refused with a range message when only entered and left.
TEST_F(FormPompyTest, FitDrawsThroughTheFitPointWithTheWholeFittedValue)
{
    for (const bool speed : {true, false}) {
        TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
        TFormPompy* card = OpenCard(pump);
        TCardPrzeliczenia& page = *card->Przeliczenia;
        card->PakietPompy->setCurrentWidget(card->TabPrzeliczenia);
        const double q = 0.8 * pump->GetQn(), h = 0.85 * pump->GetH(q);
        page.SetFitPoint(q, h);
        speed ? page.sbtnPrzelObrDopasClick() : page.sbtnPrzelSrednDopasClick();
        const double fitted = speed ? page.Work()->GetN() : page.Work()->GetD2();
        const double shown = StrToFloatTyped((speed ? page.PrzObrWymEd : page.PrzSredWymEd)->text());
        EXPECT_NE(fitted, shown) << "the edit shows it rounded, the curves take it whole";
        EXPECT_NEAR(page.Converted()->GetH(q), h, 1e-3 * h) << (speed ? "speed" : "diameter");
    }
}

TEST_F(FormPompyTest, EmptyFitPointEditsEnteredAndLeftAreNotRefused)
{
    TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
    TFormPompy* card = OpenCard(pump);
    TCardPrzeliczenia& page = *card->Przeliczenia;
    card->PakietPompy->setCurrentWidget(card->TabPrzeliczenia);
    TModalAnswers answers({});
    for (TEditN* edit : {page.edCharPrzelDopasQ, page.edCharPrzelDopasH}) {
        edit->setText(QString());
        EXPECT_TRUE(edit->DoAccept()) << edit->objectName().toStdString();
    }
    EXPECT_TRUE(answers.Messages.isEmpty()) << answers.Messages.join(u'|').toStdString();
}

// Guards the mend: at 1400 cSt the first method drew a negative power and
// efficiency without a word; the page draws no converted curve then and
// says why.
TEST_F(FormPompyTest, ConversionOutsideItsMethodsRangeDrawsNoCurveAndSaysWhy)
{
    TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
    TFormPompy* card = OpenCard(pump);
    TCardPrzeliczenia& page = *card->Przeliczenia;
    card->PakietPompy->setCurrentWidget(card->TabPrzeliczenia);
    page.PrzelCieczeCombo->setCurrentIndex(0); // <ciecz własna>
    Q_EMIT page.PrzelCieczeCombo->activated(0);
    const auto viscosity = [&page](const char* cSt) {
        page.PrzLepEd->setText(UserNumber(cSt));
        page.PrzLepEd->DoAccept();
    };
    viscosity("1400");
    EXPECT_TRUE(page.PrzelKomunikMemo->toPlainText().contains(QStringLiteral("poza zakresem stosowania metody")));
    for (TDiagFunction* converted : {page.PrzHFun, page.PrzPFun, page.PrzEtaFun})
        EXPECT_FALSE(converted->GetIsOn());
    EXPECT_FALSE(page.EtaPrzelChk->isEnabled());
    viscosity("20");
    EXPECT_TRUE(page.PrzHFun->GetIsOn());
    EXPECT_TRUE(page.EtaPrzelChk->isEnabled());
}

// The conversions page writes the values it works out back into its edits
// with the user's separator, and reads them back as written. Guards the
// mend: they were written with a point, which the edits then refused under
// a comma's settings.
TEST_F(FormPompyTest, ConversionsWriteTheirValuesBackWithTheUsersSeparatorMended)
{
    TPompa* pump = PumpOfRow(QStringLiteral("KESTR"), kKestrPump);
    TFormPompy* card = OpenCard(pump);
    TCardPrzeliczenia& page = *card->Przeliczenia;
    card->PakietPompy->setCurrentWidget(card->TabPrzeliczenia);
    const auto shown = [](const char* mask, double v) { return FormatFloat(QString::fromLatin1(mask), v); };
    EXPECT_EQ(page.PrzCieczTempEd->text(), shown("0.0", 10));
    ASSERT_TRUE(page.PrzSredWymEd->isEnabled());
    EXPECT_EQ(page.PrzSredWymEd->text(), shown("0.0", page.Work()->GetD2()));
    const double q = 0.8 * pump->GetQn(), h = 0.85 * pump->GetH(q);
    page.SetFitPoint(q, h);
    EXPECT_EQ(page.edCharPrzelDopasQ->text(), shown("0.00", q));
    EXPECT_EQ(page.edCharPrzelDopasH->text(), shown("0.00", h));
    // The fit point is in m3/h whatever the user's flow unit: its unit stands beside it.
    EXPECT_EQ(Beside(page.edCharPrzelDopasQ, 0, 1), QStringLiteral("[m3/h]"));
    EXPECT_EQ(Beside(page.edCharPrzelDopasH, 0, 1), QStringLiteral("[m]"));
    ASSERT_TRUE(page.sbtnPrzelSrednDopas->isEnabled());
    page.sbtnPrzelSrednDopasClick();
    const double fitted = page.Work()->GetD2();
    EXPECT_EQ(page.PrzSredWymEd->text(), shown("0.0", fitted));
    EXPECT_NEAR(page.PrzSredWymEd->AsFloat(), fitted, 0.05);
    EXPECT_TRUE(page.PrzSredWymEdAccept());
    EXPECT_NEAR(page.Work()->GetD2(), fitted, 0.05);
}

// Guards the mend: the converted curves were drawn with the double-width
// pen of the allowed range, which for them ran from end to end. They are
// drawn in one width; the unconverted ones keep their thick allowed range.
TEST_F(FormPompyTest, ConvertedCurvesHaveNoThickAllowedRangeMended)
{
    TFormPompy* card = OpenCard(PumpOfRow(QStringLiteral("KESTR"), kKestrPump));
    TCardPrzeliczenia& page = *card->Przeliczenia;
    card->PakietPompy->setCurrentWidget(card->TabPrzeliczenia);
    const auto thick = [](TDiagFunction* fn) {
        auto* drawer = qobject_cast<TFuncDiagFun*>(fn->Drawer());
        return drawer ? drawer->Thick() : false;
    };
    const struct {
        TDiagFunction *converted, *original;
    } curves[] = {{page.PrzHFun, page.PrzHFunOrg}, {page.PrzPFun, page.PrzPFunOrg}};
    for (const auto& c : curves) {
        ASSERT_NE(c.converted->Drawer(), nullptr);
        EXPECT_FALSE(thick(c.converted));
        EXPECT_TRUE(thick(c.original));
    }
}

TEST_F(FormPompyTest, ConversionLimitsRefuseWithTheirMessages)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    QStringList messages;
    card->ShowMessage = [&](const QString& text) { messages << text; };
    TCardPrzeliczenia& page = *card->Przeliczenia;
    ASSERT_TRUE(page.LiquidAllowed());
    page.PrzCieczTempEd->setText(QStringLiteral("150"));
    EXPECT_FALSE(page.PrzCieczTempEdAccept());
    page.PrzSredWymEd->setText(QStringLiteral("20"));
    EXPECT_FALSE(page.PrzSredWymEdAccept());
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Dopuszczalny zakres temperatur ")));
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral(" °C")));
    EXPECT_EQ(messages[1], QStringLiteral("Dopuszczalna średnica 128 - 160"));
    EXPECT_DOUBLE_EQ(StrToFloatTyped(page.PrzCieczTempEd->text()), 10);   // the previous value stays
}

TEST_F(FormPompyTest, SaveToTheUserDatabaseAsksTheNameInItsDialog)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    TProducent* user = Producenci.FindProducent(QStringLiteral("USER"));
    ASSERT_NE(user, nullptr);
    const QString userFolder = user->GetDir();
    const auto folderFiles = [&] {
        QMap<QString, QByteArray> files;
        for (const QString& f : QDir(userFolder).entryList(QDir::Files)) {
            QFile file(QDir(userFolder).filePath(f));
            file.open(QIODevice::ReadOnly);
            files[f] = file.readAll();
        }
        return files;
    };
    const auto userNames = [&] {
        TDBPompy db(nullptr, user);
        std::unique_ptr<TTable> a(db.OpenDetachedTable(QStringLiteral("A")));
        QStringList names;
        if (!a)
            return names;
        for (a->First(); !a->Eof(); a->Next())
            names << a->FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed();
        return names;
    };
    QStringList proposed;   // the name each dialog opened with
    const auto answer = [&](const QString& name, bool ok) -> TModalAnswers::TAnswer {
        return [&proposed, name, ok](QWidget* modal) {
            auto* dialog = qobject_cast<TSavePmpAsToUserFrm*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Zapisz pompe pod nazwą"));
            proposed << dialog->GetName();
            dialog->PompNameEdit->setText(name);
            ok ? dialog->accept() : dialog->reject();
        };
    };

    // Cancelled: the user's tables stay as they were, byte for byte.
    const QMap<QString, QByteArray> before = folderFiles();
    const QStringList namesBefore = userNames();
    {
        TModalAnswers answers({answer(QStringLiteral("Zmieniona"), false)});
        card->Przeliczenia->SaveToUserBtnClick();
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_EQ(proposed, QStringList{kKestrPump});
    EXPECT_EQ(folderFiles(), before);

    // Confirmed: the copy goes in under the typed name.
    const QString name = QStringLiteral("HX przeliczona");
    {
        TModalAnswers answers({answer(name, true)});
        card->Przeliczenia->SaveToUserBtnClick();
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_EQ(userNames(), namesBefore + QStringList{name});

    // The same name again: "UWAGA", Yes gives the dialog back with that name,
    // and another name is saved.
    proposed.clear();
    {
        TModalAnswers answers({answer(name, true), Press(QMessageBox::Yes), answer(name + QStringLiteral(" 2"), true)});
        card->Przeliczenia->SaveToUserBtnClick();
        EXPECT_TRUE(answers.AllGiven());
        ASSERT_EQ(answers.Messages.size(), 1);
        EXPECT_TRUE(answers.Messages[0].startsWith(QStringLiteral("Istnieje już pompa o tej nazwie")));
    }
    EXPECT_EQ(proposed, (QStringList{kKestrPump, name}));
    EXPECT_EQ(userNames(), (namesBefore + QStringList{name, name + QStringLiteral(" 2")}));
}

// Guards the mends: the copy saved after a speed conversion kept the old
// speed and power beside curves converted to the new speed, and its table
// row showed 0 for the mass and the motor's data that it does not have.
TEST_F(FormPompyTest, SavedConvertedPumpCarriesTheNewSpeedAndLeavesMissingDataBlank)
{
    const QString pumpName = QStringLiteral("OVB 32-125/2");
    TFormPompy* card = OpenFromBrowser(QStringLiteral("OVR"), pumpName);
    ASSERT_NE(card, nullptr);
    TPompa* pump = card->Pompa();
    const double n0 = pump->GetN(), qn0 = pump->GetQn(), hn0 = pump->GetHn(), pn0 = pump->GetPn();
    ASSERT_GT(n0, 2500);
    ASSERT_GT(pn0, 0);
    TCardPrzeliczenia& page = *card->Przeliczenia;
    ASSERT_TRUE(page.SpeedAllowed());
    card->show();
    card->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    card->PakietPompy->setCurrentWidget(card->TabPrzeliczenia);
    page.PrzObrWymEd->setFocus();
    page.PrzObrWymEd->selectAll();
    QTest::keyClicks(page.PrzObrWymEd, QStringLiteral("2500"));
    QTest::keyClick(page.PrzObrWymEd, Qt::Key_Tab);

    const QString name = QStringLiteral("OVB 2500");
    {
        TModalAnswers answers({[&](QWidget* modal) {
            auto* dialog = qobject_cast<TSavePmpAsToUserFrm*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->PompNameEdit->setText(name);
            dialog->accept();
        }});
        QTest::mouseClick(page.SaveToUserBtn, Qt::LeftButton);
        EXPECT_TRUE(answers.AllGiven());
    }
    // The original stays as it was.
    EXPECT_EQ(pump->GetN(), n0);
    EXPECT_DOUBLE_EQ(pump->GetPn(), pn0);

    TFormPompy* saved = OpenFromBrowser(QStringLiteral("USER"), name);
    ASSERT_NE(saved, nullptr);
    const double r = 2500 / n0;
    TCardParametry& par = *saved->Parametry;
    EXPECT_EQ(par.LabN->text(), QStringLiteral("2500"));
    EXPECT_EQ(par.LabPn->text(), FormatFloat(QStringLiteral("0.00"), pn0 * r * r * r));
    EXPECT_NEAR(saved->Pompa()->GetQn(), qn0 * r, 1e-3);
    EXPECT_NEAR(saved->Pompa()->GetHn(), hn0 * r * r, 1e-3);
    EXPECT_EQ(par.LabMasa->text(), QString());

    // Its table row leaves blank what the card leaves empty.
    TDataSet* row = browser_->TableA();
    ASSERT_EQ(row->FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed(), name);
    EXPECT_EQ(row->FieldByName(QStringLiteral("N"))->AsInteger(), 2500);
    for (const char* field : {"MASA", "P1", "P2", "U", "I"})
        EXPECT_EQ(row->FieldByName(QLatin1String(field))->DisplayText(), QString()) << field;
}

// Dimension variants: every variant row gives its drawings a tab, and the
// tab chosen moves the variants (and the dimensions the card shows) to its row.
TEST_F(FormPompyTest, EveryDimensionVariantGivesItsDrawingsATabThatMovesTheVariants)
{
    struct Case {
        QString pump;
        QStringList tabs;
        QStringList gIds; // the dimension row of each tab
    };
    const QList<Case> cases{
        {QStringLiteral("KSW 65-160"),
         {"Pompa", "Agregat", "Stopa sprzęgająca", "Na ramie - pompa", "Na ramie - agregat"},
         {"KSW65-160-P", "KSW65-160-P", "KSW65-160-S", "KSW65-160-R", "KSW65-160-R"}},
        {QStringLiteral("KSA 50-160/2"),
         {"Pompa", "Na ramie - pompa", "Na ramie - agregat"},
         {"KSA50-160/2-P", "KSA50-160/2-Z", "KSA50-160/2-Z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pump.toStdString());
        TFormPompy* card = OpenFromBrowser(QStringLiteral("SEDRN"), c.pump);
        ASSERT_NE(card, nullptr);
        TCardRysunek* page = card->Rysunek;
        ASSERT_TRUE(page->FromVariants());
        QStringList tabs;
        for (int i = 0; i < page->RysTabs->count(); ++i)
            tabs << page->RysTabs->tabText(i);
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(page->DrawingCount(), c.tabs.size());
        EXPECT_EQ(page->RysTabs->currentIndex(), 0);
        EXPECT_EQ(CardFieldText(card->DB(), QStringLiteral("G.G_ID")), c.gIds.first());

        card->PakietPompy->setCurrentWidget(card->TabRysunek);
        QSet<const TPompDXFDrawing*> drawings;
        for (int i = c.tabs.size() - 1; i >= 0; --i) {
            page->RysTabs->setCurrentIndex(i);
            EXPECT_EQ(CardFieldText(card->DB(), QStringLiteral("G.G_ID")), c.gIds[i]) << i;
            EXPECT_FALSE(page->sbtnRysInfo->isHidden());
            drawings << page->CurrentDrawing();
        }
        EXPECT_EQ(drawings.size(), c.tabs.size());

        // The data sheet is built again, on the drawing of the tab now chosen.
        page->RysTabs->setCurrentIndex(c.tabs.size() - 1);
        EXPECT_EQ(card->Raport->Report(), nullptr);
        card->PakietPompy->setCurrentWidget(card->TabRaport);
        EXPECT_NE(card->Raport->Report(), nullptr);
        EXPECT_EQ(CardFieldText(card->DB(), QStringLiteral("G.G_ID")), c.gIds.last());
        delete card;
    }
}

// A name without a dot is looked for with ".dxf", as it stands, and with
// the maker's "r_" prefix, in that order.
TEST_F(FormPompyTest, DrawingNameFindsItsFileWithoutExtensionOrUnderTheMakersPrefix)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("SEDRN"), QStringLiteral("KSW 65-160"));
    ASSERT_NE(card, nullptr);
    const QList<QPair<QString, QString>> names{{"KSW_P", "/schematy/KSW_P.dxf"},
                                               {"KSW_S", "/schematy/KSW_S"},
                                               {"KSW_R", "/schematy/r_SEDRN.KSW_R"},
                                               {"KSW_PA.dxf", "/schematy/KSW_PA.dxf"},
                                               {"KSW_X", ""}};
    for (const auto& [name, file] : names) {
        const QString path = card->Rysunek->DrawingPath(name);
        if (file.isEmpty())
            EXPECT_TRUE(path.isEmpty()) << name.toStdString();
        else
            EXPECT_TRUE(path.endsWith(file)) << path.toStdString();
    }
}

TEST_F(FormPompyTest, DocumentsOfTheDataOpenOnlyInsideTheMakersFolder)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    QStringList opened, messages;
    card->OpenDocument = [&](const QString& path) { opened << path; };
    card->ShowMessage = [&](const QString& text) { messages << text; };
    const QString makerDir = card->Pompa()->Producent()->GetDir();

    ASSERT_FALSE(card->Rysunek->sbtnRysInfo->isHidden());
    card->Rysunek->sbtnRysInfoClick();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().endsWith(QStringLiteral("/pdf/HX.pdf")));
    EXPECT_TRUE(opened.first().startsWith(QDir(makerDir).canonicalPath()));

    // The sample's link names the html folder of the built data, outside this
    // copy of the maker: it is refused with the message, never opened.
    ASSERT_TRUE(card->Opis->HTML_Btn->isEnabled());
    card->Opis->HTML_BtnClick();
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Nie ma pliku ")));
    EXPECT_TRUE(messages.first().endsWith(QStringLiteral("\nBrak płyty CD lub niewłaściwa płyta")));
}

TEST(CardDocuments, OnlyWebAddressesAndFilesInsideTheMakersFolderOpen)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("maker/pdf"));
    QFile inside(dir.filePath(QStringLiteral("maker/pdf/a.pdf")));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    QFile outside(dir.filePath(QStringLiteral("b.pdf")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    const QString maker = dir.filePath(QStringLiteral("maker"));
    struct {
        QString target;
        bool opens;
    } const cases[] = {{QStringLiteral("https://example.com/a"), true},
                       {QStringLiteral("HTTP://example.com/a"), true},
                       {maker + QStringLiteral("/pdf/a.pdf"), true},
                       {maker + QStringLiteral("/pdf/../../b.pdf"), false},
                       {dir.filePath(QStringLiteral("b.pdf")), false},
                       {maker + QStringLiteral("/pdf/missing.pdf"), false},
                       {QStringLiteral("file:///bin/sh"), false}};
    for (const auto& c : cases)
        EXPECT_EQ(!SafeDocumentTarget(c.target, maker).isEmpty(), c.opens) << c.target.toStdString();
}

} // namespace

// The caption font follows the chart's height, so a narrow chart is the hard case.
// The diagram as its page shows it: its titles, the flow scale under it and
// each of its scales readable in its own column.
void ExpectReadableCardDiagram(TDiagram* diagram, const QStringList& titles, const std::vector<TColumnScale>& scales)
{
    const QSize size = diagram->size();
    const auto texts = PaintedTexts(size, [&](QPainter& p) { diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
    ExpectReadableColumnChart(texts, diagram->GridClientRect(size), size.width(), titles, scales);
}

TEST_F(FormPompyTest, CardDiagramsShowTheirTitlesAndEveryScaleReadableInItsColumn)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    ASSERT_NE(card, nullptr);
    card->PakietPompy->setCurrentWidget(card->TabCharakterystyka);
    {
        SCOPED_TRACE("Charakterystyka");
        ExpectReadableCardDiagram(card->Charakterystyka->Diagram,
                                  {QStringLiteral("NPSH[m]"), QStringLiteral("H[m]"), QStringLiteral("P[kW]"),
                                   QStringLiteral("Eta"), QStringLiteral("Q ") + GetFlowUnitLabel()},
                                  {{0, 9, TAxisEdge::Left},
                                   {9, 20, TAxisEdge::Left},
                                   {80, 89, TAxisEdge::Right},
                                   {89, 100, TAxisEdge::Right}});
    }
    card->PakietPompy->setCurrentWidget(card->TabPrzeliczenia);
    {
        SCOPED_TRACE("Przeliczenia");
        ExpectReadableCardDiagram(card->Przeliczenia->PrzeliczDiag,
                                  {QStringLiteral("H[m]"), QStringLiteral("P[kW]"), QStringLiteral("ETA"),
                                   QStringLiteral("Q[m3/h]")},
                                  {{0, 10, TAxisEdge::Left}, {85, 93, TAxisEdge::Right}, {93, 100, TAxisEdge::Right}});
    }
    card->PakietPompy->setCurrentWidget(card->TabCharNaturalna);
    SCOPED_TRACE("Charakterystyka agregatu");
    ExpectReadableCardDiagram(card->CharNaturalna->diagCharNat,
                              {QStringLiteral("Charakterystyka agregatu"), QStringLiteral("H [m]"),
                               QStringLiteral("N [obr/min]"), QStringLiteral("P [kW]"), QStringLiteral("Eta [-]"),
                               QStringLiteral("Q [m3/h]")},
                              {{0, 9, TAxisEdge::Left},
                               {9, 20, TAxisEdge::Left},
                               {80, 89, TAxisEdge::Right},
                               {89, 100, TAxisEdge::Right}});
}

// The card's "4 pola..." viewer and its connections viewer, opened from its
// characteristic page.
static std::array<TCustomPmpCharViewer*, 2> CharViewers(TFormPompy* card)
{
    card->PakietPompy->setCurrentWidget(card->TabCharakterystyka);
    return {card->Charakterystyka->mnu4PolaClick(), card->Charakterystyka->mnuPolaczeniaClick()};
}

// Guards the mend: printed, the first of the four diagrams had its frame
// and grid in a hairline that came out light grey, the three after it in
// black lines. Each quarter of the page is inked alike.
TEST_F(FormPompyTest, FourDiagramsPrintTheirFramesAndGridsAlikeMended)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    ASSERT_NE(card, nullptr);
    for (TCustomPmpCharViewer* viewer : CharViewers(card)) {
        ASSERT_NE(viewer, nullptr);
        SCOPED_TRACE(viewer->windowTitle().toStdString());
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("cztery.pdf")));
        viewer->PrintDiagrams(printer);
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                  QStringLiteral("-singlefile"), printer.outputFileName(),
                                                  dir.filePath(QStringLiteral("strona"))});
        ASSERT_TRUE(render.waitForFinished(30000));
        const QImage page(dir.filePath(QStringLiteral("strona.png")));
        ASSERT_FALSE(page.isNull());
        // Black ink (frames, grid, scale texts) in each quarter of the page.
        int ink[2][2] = {};
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() < 80 && c.green() < 80 && c.blue() < 80)
                    ++ink[2 * y / page.height()][2 * x / page.width()];
            }
        const int most = std::max({ink[0][0], ink[0][1], ink[1][0], ink[1][1]});
        for (const int quarter : {ink[0][0], ink[0][1], ink[1][0], ink[1][1]})
            EXPECT_GT(quarter, most * 2 / 3) << ink[0][0] << " " << ink[0][1] << " " << ink[1][0] << " " << ink[1][1];
    }
}

TEST_F(FormPompyTest, FourFieldsAndConnectionsViewersShowEveryDiagramsTitlesAndReadableScales)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    ASSERT_NE(card, nullptr);
    for (TCustomPmpCharViewer* viewer : CharViewers(card)) {
        ASSERT_NE(viewer, nullptr);
        viewer->show();
        QCoreApplication::processEvents();
        const struct {
            TDiagram* diagram;
            const char* title;
        } diagrams[] = {{viewer->HDiag, "H [m]"}, {viewer->PDiag, "P [kW]"}, {viewer->NPSHDiag, "NPSH [m]"},
                        {viewer->EtaDiag, "Eta [-]"}};
        for (const auto& d : diagrams) {
            SCOPED_TRACE(viewer->metaObject()->className() + std::string(" ") + d.title);
            const QSize size = d.diagram->size();
            const auto texts =
                PaintedTexts(size, [&](QPainter& p) { d.diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
            ExpectReadableChart(texts, d.diagram->GridClientRect(size),
                                {QStringLiteral("Q [m3/h]"), QString::fromUtf8(d.title)});
        }
    }
}

TEST_F(FormPompyTest, NarrowCardChartsKeepThePowerCaptionOffTheEfficiencyCaption)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    ASSERT_NE(card, nullptr);
    const struct {
        TDiagram* diagram;
        QString power, eta;
    } charts[] = {{card->Charakterystyka->Diagram, QStringLiteral("P[kW]"), QStringLiteral("Eta")},
                  {card->Przeliczenia->PrzeliczDiag, QStringLiteral("P[kW]"), QStringLiteral("ETA")}};
    for (const auto& c : charts)
        for (const QSize size : {QSize(410, 460), QSize(600, 500)}) {
            EXPECT_FALSE(CaptionMeetsOtherInk<TDiagDescr>(*c.diagram, c.power, size)) << size.width() << " " << c.eta.toStdString();
            EXPECT_FALSE(CaptionMeetsOtherInk<TDiagDescr>(*c.diagram, c.eta, size)) << size.width() << " " << c.eta.toStdString();
        }
    // The two left captions stand end to end above their scales.
    for (const QSize size : {QSize(410, 460), QSize(600, 500)})
        for (const QString caption : {QStringLiteral("NPSH[m]"), QStringLiteral("H[m]")})
            EXPECT_FALSE(CaptionMeetsOtherInk<TDiagDescr>(*card->Charakterystyka->Diagram, caption, size))
                << size.width() << " " << caption.toStdString();
}

// Guards the mend: at the card's opening size the conversions page needed
// a scroll bar, its curve groups and messages below the visible area.
TEST_F(FormPompyTest, ConversionsPageFitsTheCardAsItOpens)
{
    TFormPompy* card = OpenFromBrowser(QStringLiteral("KESTR"), kKestrPump);
    ASSERT_NE(card, nullptr);
    card->show();
    card->PakietPompy->setCurrentWidget(card->TabPrzeliczenia);
    QCoreApplication::processEvents();
    auto* scroll = card->findChild<QScrollArea*>(QStringLiteral("PrzeliczeniaScrollBox"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
}
