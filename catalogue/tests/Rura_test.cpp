// The pipeline window driven as a user drives it: the liquid and its flow,
// elements added by formula and from the sample fittings database, edited
// and deleted, the chart window, the report as PDF and the ".kop" file.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "ChartCheck.h"
#include "ShownRows.h"
#include "DbgEx.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "EditN.h"
#include "FlowUnits.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "makers/Producenci.h"
#include "MessageEvent.h"
#include "ModalAnswers.h"
#include "pipeline/ArmElFrm.h"
#include "pipeline/KopDodElFrm.h"
#include "pipeline/KopFormFrm.h"
#include "pipeline/KopOporMiejscEdFormU.h"
#include "pipeline/KopRaport.h"
#include "pipeline/PipelineUi.h"
#include "pipeline/r_opor.h"
#include "pipeline/WykrFrm.h"
#include "LongElements.h"
#include "PdfText.h"
#include "Settings.h"
#include "XanDataMU.h"
#include "SysUtils.h"
#include "TypedNumber.h"
#include "WholeText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

QColor Base(const QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

// Types value over the edit's text and presses Enter.
void Enter(TEditN* edit, const QString& value)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, value);
    QTest::keyClick(edit, Qt::Key_Return);
}

TStdElem* LocalResistance(double zeta, double l, double d)
{
    auto* e = new TStdElem;
    e->SetNazwa(QStringLiteral("Kolano"));
    e->SetLambdaVal(zeta);
    e->Setl(l);
    e->Setd(d);
    return e;
}

class RuraTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString folder = QStringLiteral(TARSIL_BINARY_DIR "/data");
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        if (QDir(folder).exists() && !HasMakersOf(folder))
            ScanMakers(folder, Producenci);
    }

    void SetUp() override
    {
        keptUnit = FlowUnit;
        FlowUnit = 1; // m3/h
        kop = std::make_unique<TKopZad>();
        rura = qobject_cast<TRura*>(kop->GetForm());
        ASSERT_NE(rura, nullptr);
    }

    QString Cell(int row, int col) const
    {
        const QTableWidgetItem* item = rura->SiatkaO->item(row, col);
        return item ? item->text() : QString();
    }

    // The flow typed into the flow field as a user does.
    void TypeFlow(const QString& text) { Enter(rura->QEdit, text); }

    // "Opór miejscowy" from the formula grid, filled in its editor.
    void AddLocalResistance(const QString& zeta, const QString& dMm, const QString& count)
    {
        TModalAnswers answers({[&](QWidget* modal) {
            auto* editor = qobject_cast<TOporMiejscEdForm*>(modal);
            ASSERT_NE(editor, nullptr);
            // Enter presses OK: the diameter first, for a new element
            // goes in only with one.
            Enter(editor->edD, dMm);
            Enter(editor->edLamda, zeta);
            Enter(editor->edIlosc, count);
            editor->OKBtn->click();
        }});
        rura->SiatkaFormul->cellDoubleClicked(1, 1);
        EXPECT_TRUE(answers.AllGiven());
    }

    void TearDown() override { FlowUnit = keptUnit; }

    // The report's text, the elements given at 36 m3/h.
    QString ReportText(std::initializer_list<TElemAbstract*> elements)
    {
        TypeFlow(QStringLiteral("36"));
        for (TElemAbstract* e : elements)
            kop->ElList()->Add(e);
        rura->RefreshView();
        rura->PrepareReport();
        const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
        rura->Raport->QRep->ExportToPdf(pdf);
        return PdfText(pdf);
    }

    quint8 keptUnit = 1;
    std::unique_ptr<TKopZad> kop;
    TRura* rura = nullptr;
    QTemporaryDir dir;
};

TEST_F(RuraTest, StandaloneWindowHasItsWaterAndTheEmptyChartRanges)
{
    ASSERT_NE(kop->Ciecz(), nullptr);
    EXPECT_EQ(rura->CieczCombo->currentText(), "Woda");
    EXPECT_EQ(rura->windowTitle(), "Moduł obliczania oporów przepływu w rurociągu");
    EXPECT_TRUE(rura->CieczGBox->isEnabled());
    EXPECT_FALSE(rura->QEdit->isReadOnly());
    EXPECT_EQ(Base(rura->QEdit), kEditColor);
    EXPECT_EQ(Base(rura->GestEd), kShowColor);
    // No flow: X up to 20 m3/h; no elements: Y up to 15 m.
    EXPECT_DOUBLE_EQ(rura->Diag->GetMaxXR(), 20);
    EXPECT_DOUBLE_EQ(rura->DiagFunctionH->GetMaxYR(), 15);
    TypeFlow(QStringLiteral("36"));
    EXPECT_DOUBLE_EQ(rura->Diag->GetMaxXR(), 54) << "1.5 Q";
    EXPECT_DOUBLE_EQ(rura->DiagFunctionH->GetMaxYR(), 15);
    EXPECT_EQ(rura->SiatkaO->rowCount(), 1); // one empty row at least
}

TEST_F(RuraTest, ChartShowsThreeFlowTextsNotOneBesideItsTitles)
{
    rura->show();
    TypeFlow(QStringLiteral("36"));
    AddLocalResistance(QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("1"));
    const QSize size = rura->Diag->size();
    const auto texts = PaintedTexts(size, [&](QPainter& p) { rura->Diag->PaintTo(p, QRect(QPoint(0, 0), size), false); });
    ExpectReadableChart(texts, rura->Diag->GridClientRect(size), {QStringLiteral("Q [m3/h]"), QStringLiteral("H [m]")});
}

// Guards the mend: the chart stayed about 155 px wide when the window was
// maximised. It grows with the window.
TEST_F(RuraTest, ChartGrowsWithTheWindow)
{
    rura->resize(900, 640);
    rura->show();
    QCoreApplication::processEvents();
    const QSize first = rura->Diag->size();
    rura->resize(1600, 1000);
    QCoreApplication::processEvents();
    EXPECT_GE(rura->Diag->width(), first.width() * 1600 / 900 * 9 / 10);
}

// Guards the mend: the chart divided 1.5 Q and the loss there into its
// cells as they came (flows 27.00 and 54.00, heads 4.1, 8.2, 12.4). Its
// scales now run in round steps: 1, 2, 4, 5 or 8 times a power of ten.
TEST_F(RuraTest, ChartScalesRunInRoundSteps)
{
    rura->show();
    AddLocalResistance(QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("1"));
    const auto round = [](double step) {
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        const double steps[] = {1, 2, 4, 5, 8, 10};
        return std::any_of(std::begin(steps), std::end(steps), [&](double m) { return std::abs(mantissa - m) < 1e-6; });
    };
    for (const char* flow : {"36", "7", "123.4", "0.5"}) {
        SCOPED_TRACE(flow);
        TypeFlow(QString::fromLatin1(flow));
        const QSize size = rura->Diag->size();
        const auto texts = PaintedTexts(size, [&](QPainter& p) { rura->Diag->PaintTo(p, QRect(QPoint(), size), false); });
        const QRectF frame = rura->Diag->GridClientRect(size);
        for (const auto& scale : {BottomScale(texts, frame), LeftScale(texts, frame)}) {
            ASSERT_GE(scale.size(), 3u);
            QList<double> values;
            for (const TPaintedText& t : scale)
                values << StrToFloatTyped(t.Text);
            std::sort(values.begin(), values.end());
            for (qsizetype k = 1; k < values.size(); ++k)
                EXPECT_TRUE(round(values[k] - values[k - 1])) << values[k] << " after " << values[k - 1];
        }
    }
}

// Guards the mend: Q = 14.4 m3/h gave flows 0-40 on the small chart (the
// round step above 1.5 Q) and heads up to the loss there, pressing the curve
// near Q into the lower left quarter. Both charts now end at 1.5 Q (20 m3/h
// without a flow) and at the loss there, with round steps inside (the last
// one may stop short of the end) and their scale texts apart.
TEST_F(RuraTest, ChartsEndAtOneAndAHalfFlowAndTheLossThereWithRoundStepsInside)
{
    rura->resize(900, 640);
    rura->show();
    AddLocalResistance(QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("1"));
    const auto expectChart = [](TDiagram* diagram, TDiagFunction* curve, double maxX, double maxY) {
        EXPECT_NEAR(diagram->GetMaxXR(), maxX, 1e-9);
        EXPECT_NEAR(curve->GetMaxYR(), maxY, 1e-9);
        const QSize size = diagram->size();
        const auto texts = PaintedTexts(size, [&](QPainter& p) { diagram->PaintTo(p, QRect(QPoint(), size), false); });
        const QRectF frame = diagram->GridClientRect(size);
        ExpectReadableChart(texts, frame, {QStringLiteral("Q [m3/h]"), QStringLiteral("H [m]")});
        const struct {
            QStringList shown;
            double end;
        } axes[] = {{diagram->XScaleTexts(), maxX}, {curve->YScaleTexts(), maxY}};
        for (const auto& axis : axes) {
            ASSERT_GE(axis.shown.size(), 3);
            const double step = StrToFloatTyped(axis.shown[1]) - StrToFloatTyped(axis.shown[0]);
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
            const double rounds[] = {1, 2, 4, 5, 8};
            EXPECT_TRUE(std::any_of(std::begin(rounds), std::end(rounds),
                                    [&](double m) { return std::abs(mantissa - m) < 1e-6; }))
                << step;
            // From 0 (or its first step), step by step.
            const double first = StrToFloatTyped(axis.shown[0]);
            EXPECT_TRUE(std::abs(first) < 1e-9 || std::abs(first - step) < 1e-6) << first;
            for (qsizetype k = 0; k < axis.shown.size(); ++k)
                EXPECT_NEAR(StrToFloatTyped(axis.shown[k]), first + k * step, 1e-6);
            EXPECT_LE(StrToFloatTyped(axis.shown.last()), axis.end + 1e-9);
            EXPECT_GT(StrToFloatTyped(axis.shown.last()) + step, axis.end - 1e-9) << "a step short of the end at most";
        }
    };
    for (const char* flow : {"14.4", "36", "7", "123.4", "0.5", ""}) {
        SCOPED_TRACE(flow);
        TypeFlow(QString::fromLatin1(flow));
        const double q = kop->GetQm3h();
        const double maxX = q > 0 ? 1.5 * q : 20;
        const double maxY = rura->LossAt(maxX) > 0 ? rura->LossAt(maxX) : 15;
        expectChart(rura->Diag, rura->DiagFunctionH, maxX, maxY);
        TModalAnswers chart({[&](QWidget* modal) {
            auto* form = qobject_cast<TDiagForm*>(modal);
            ASSERT_NE(form, nullptr);
            expectChart(form->Diag, form->DiagFunctionH, maxX, maxY);
            form->OKBtn->click();
        }});
        rura->DiagDblClick();
        EXPECT_TRUE(chart.AllGiven());
    }
}

TEST_F(RuraTest, EmbeddedPipelineLocksTheLiquid)
{
    TComponent host;
    TCieczPlyw* flow = CreateCieczPlywH2O(&host, 20, 36);
    TKopZad embedded(&host);
    embedded.SetName(QStringLiteral("KopTlocz"));
    embedded.SetFreeWithForm(false);
    embedded.SetCiecz(flow);
    embedded.SetEdycjaCieczy(false);
    auto* window = qobject_cast<TRura*>(embedded.GetForm());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(embedded.Ciecz(), flow); // no water of its own
    EXPECT_FALSE(window->CieczGBox->isEnabled());
    EXPECT_TRUE(window->QEdit->isReadOnly());
    EXPECT_TRUE(window->TempEdit->isReadOnly());
    for (QWidget* field : std::initializer_list<QWidget*>{window->QEdit, window->TempEdit, window->GestEd,
                                                          window->LepEd, window->PvEdit})
        EXPECT_EQ(Base(field), kShowColor) << field->objectName().toStdString();
    embedded.SetEdycjaCieczy(true); // reaches the open window
    EXPECT_TRUE(window->CieczGBox->isEnabled());
    EXPECT_FALSE(window->QEdit->isReadOnly());
    EXPECT_EQ(Base(window->QEdit), kEditColor);
}

// Guards the mend: the flow field was shown and typed in the user's flow
// unit ("[l/s]" by default) beside a chart and a report in m3/h. It is in
// m3/h whatever the unit: 36 typed gives 0.01 m3/s.
TEST_F(RuraTest, FlowFieldIsInCubicMetresPerHourWhateverTheUsersFlowUnit)
{
    for (quint8 unit : {quint8(0), quint8(1), quint8(2)}) {
        SCOPED_TRACE(int(unit));
        FlowUnit = unit;
        SendMessage(rura, WM_UNITSCHANGED, 1, 1);
        EXPECT_EQ(Beside(rura->QEdit, 0, 1), QStringLiteral("[ m3/h ]"));
        EXPECT_EQ(Beside(rura->QEdit, 0, -1), QStringLiteral("Q ="));
        TypeFlow(QStringLiteral("36"));
        EXPECT_NEAR(kop->GetQ(), 0.01, 1e-12);
        EXPECT_EQ(rura->QEdit->text(), FormatFloat("0.00", 36));
        TypeFlow(QString());
        EXPECT_EQ(kop->GetQ(), 0);
    }
}

TEST_F(RuraTest, TemperatureOutsideTheLiquidsRangeIsRefused)
{
    TModalAnswers answers({Press(QMessageBox::Ok)});
    Enter(rura->TempEdit, QStringLiteral("150"));
    EXPECT_EQ(answers.Messages, QStringList{"Dopuszczalny zakres 0 - 100"});
    EXPECT_EQ(kop->Ciecz()->GetT(), 20);
    Enter(rura->TempEdit, QStringLiteral("60"));
    EXPECT_EQ(kop->Ciecz()->GetT(), 60);
}

TEST_F(RuraTest, LocalResistanceAddedEditedAndDeletedWithConfirmation)
{
    TypeFlow(QStringLiteral("36"));
    AddLocalResistance(QStringLiteral("0.5"), QStringLiteral("100"), QStringLiteral("2"));
    ASSERT_EQ(kop->ElList()->GetCount(), 1);
    EXPECT_NEAR(kop->GetdH(), 0.0826268572006832, 1e-9);
    EXPECT_EQ(rura->SumDHEdit->text(), FormatFloat("0.000", 0.0826268572006832));
    EXPECT_EQ(Cell(0, TRura::colNazwa), "Opór miejscowy");
    EXPECT_EQ(Cell(0, TRura::colDH), FormatFloat("0.000", 0.0826268572006832));
    EXPECT_TRUE(kop->Modified());

    {
        TModalAnswers edit({[](QWidget* modal) {
            auto* editor = qobject_cast<TOporMiejscEdForm*>(modal);
            ASSERT_NE(editor, nullptr);
            Enter(editor->edIlosc, QStringLiteral("4"));
            editor->OKBtn->click();
        }});
        rura->SiatkaO->cellDoubleClicked(0, TRura::colNazwa);
        EXPECT_NEAR(kop->GetdH(), 2 * 0.0826268572006832, 1e-9);
    }
    for (int round = 0; round < 2; ++round) { // "Nie" keeps the element every time
        TModalAnswers no({Press(QMessageBox::No)});
        rura->SiatkaO->cellClicked(0, TRura::colUsun);
        EXPECT_EQ(no.Messages, QStringList{"Czy na pewno usunąć element ?"});
        EXPECT_EQ(kop->ElList()->GetCount(), 1);
    }
    TModalAnswers yes({Press(QMessageBox::Yes)});
    rura->SiatkaO->cellClicked(0, TRura::colUsun);
    EXPECT_EQ(yes.Messages, QStringList{"Czy na pewno usunąć element ?"});
    EXPECT_EQ(kop->ElList()->GetCount(), 0);
}

TEST_F(RuraTest, FormulaRowDroppedOnTheElementsIsAdded)
{
    TModalAnswers answers({[](QWidget* modal) {
        auto* editor = qobject_cast<TOporMiejscEdForm*>(modal);
        ASSERT_NE(editor, nullptr);
        Enter(editor->edD, QStringLiteral("100"));
        editor->OKBtn->click();
    }});
    EXPECT_FALSE(rura->DropElement("pompa"));
    EXPECT_TRUE(rura->DropElement("formula:1"));
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_EQ(kop->ElList()->GetCount(), 1);
}

// Guards the mend: a new formula element without a diameter went away on
// OK without a word. OK says why it cannot go in and the editor stays with
// what was typed; a diameter then lets it in, "Anuluj" leaves it out.
TEST_F(RuraTest, FormulaElementWithoutDiameterIsRefusedWithAMessageAndTheEditorStays)
{
    for (const bool typeDiameter : {false, true}) {
        SCOPED_TRACE(typeDiameter ? "a diameter typed after the message" : "cancelled after the message");
        const int before = kop->ElList()->GetCount();
        QString message;
        bool stayed = false;
        TModalAnswers answers({[&](QWidget* modal) {
            auto* editor = qobject_cast<TDodajFormulaElemForm*>(modal);
            ASSERT_NE(editor, nullptr);
            QTimer::singleShot(0, [&] { // the message, once it is up
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    message = box->text();
                    box->accept();
                }
            });
            editor->OKBtn->click();
            stayed = editor->isVisible();
            if (typeDiameter) {
                Enter(editor->DEd, QStringLiteral("100"));
                editor->OKBtn->click();
            } else {
                editor->AnulujBtn->click();
            }
        }});
        rura->SiatkaFormul->cellClicked(0, 2); // "Polska Norma", d left 0
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_TRUE(message.contains(QStringLiteral("średnic"))) << message.toStdString();
        EXPECT_TRUE(stayed);
        EXPECT_EQ(kop->ElList()->GetCount(), before + (typeDiameter ? 1 : 0));
    }
}

TEST_F(RuraTest, RowsShowBrakWhereAnElementHasNoValueAndTheTotalSaysItIsShort)
{
    TypeFlow(QStringLiteral("36"));
    auto* dummy = new TDummyElem;
    dummy->SetNazwa(QStringLiteral("Trójnik"));
    dummy->Setl(2);
    kop->ElList()->Add(dummy);
    kop->ElList()->Add(LocalResistance(0.5, 2, 0.1));
    kop->ElList()->Add(LocalResistance(0.5, 2, 0)); // no diameter: its loss fails
    rura->RefreshView();

    EXPECT_EQ(Cell(0, TRura::colL), FormatFloat("0.0", 2));
    for (int col : {TRura::colD, TRura::colDH, TRura::colDP, TRura::colV, TRura::colRe})
        EXPECT_EQ(Cell(0, col), "brak") << col;
    EXPECT_NE(Cell(1, TRura::colDH), "brak");
    EXPECT_EQ(Cell(2, TRura::colDH), "brak");
    EXPECT_EQ(rura->Failed(), QList<int>{2});
    EXPECT_FALSE(rura->NiepelnyLab->isHidden());
    EXPECT_TRUE(rura->NiepelnyLab->text().contains("3"));
    EXPECT_NEAR(rura->SumDH(), 0.0826268572006832, 1e-9); // the list's own sum stays

    kop->ElList()->Delete(2);
    rura->RefreshView();
    EXPECT_TRUE(rura->NiepelnyLab->isHidden());
}

TEST_F(RuraTest, FittingFromTheSampleDatabaseGoesInWithItsCount)
{
    QTreeWidgetItem* group = nullptr;
    for (QTreeWidgetItemIterator it(rura->TreeOutLn); *it && !group; ++it)
        if ((*it)->text(0) == QStringLiteral("Zasuwy"))
            group = *it;
    if (!group)
        GTEST_SKIP() << "no sample fittings database";
    rura->TreeClick(group);
    ASSERT_TRUE(rura->Siatka->isVisible() || rura->Siatka->isVisibleTo(rura));
    ASSERT_GT(rura->Siatka->model()->rowCount(), 0);
    TypeFlow(QStringLiteral("36"));

    {
        TModalAnswers answers({[](QWidget* modal) {
            auto* editor = qobject_cast<TDodajElemForm*>(modal);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->LenEdit->text(), "1");
            editor->LenEdit->setText(QStringLiteral("3"));
            editor->OKBtn->click();
        }});
        rura->AddFromDB();
        EXPECT_TRUE(answers.AllGiven());
    }
    ASSERT_EQ(kop->ElList()->GetCount(), 1);
    TElemAbstract* elem = kop->ElList()->GetElem(0);
    EXPECT_TRUE(elem->Nazwa().startsWith("Zasuwa klinowa"));
    EXPECT_EQ(elem->l(), 3);
    EXPECT_GT(kop->GetdH(), 0);

    // A fitting of another group shown by "Przeglądaj" (a valve has no view).
    for (QTreeWidgetItemIterator it(rura->TreeOutLn); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Kolana 90°"))
            rura->TreeClick(*it);
    QString viewed;
    {
        TModalAnswers view({[&](QWidget* modal) {
            auto* form = qobject_cast<TArmElemForm*>(modal);
            ASSERT_NE(form, nullptr) << modal->metaObject()->className();
            viewed = form->NazwaEd->text();
            form->ZamknijBtn->click();
        }});
        rura->ViewDBRow(); // "Przeglądaj"
    }
    EXPECT_TRUE(viewed.startsWith("Kolano 90°")) << viewed.toStdString();
    EXPECT_EQ(kop->ElList()->GetCount(), 1);

    // The formulas come back with the tree's first item.
    rura->TreeClick(rura->TreeOutLn->topLevelItem(0));
    EXPECT_TRUE(rura->SiatkaFormul->isVisibleTo(rura));
}

TEST_F(RuraTest, ChartWindowFollowsTheSliderAndTheTypedFlow)
{
    TypeFlow(QStringLiteral("36"));
    kop->ElList()->Add(LocalResistance(0.5, 2, 0.1));
    rura->RefreshView();
    double shownQ = -1, maxX = -1;
    QString title, qAtEnd, hAtEnd;
    QColor curveColour;
    TModalAnswers answers({[&](QWidget* modal) {
        auto* chart = qobject_cast<TDiagForm*>(modal);
        ASSERT_NE(chart, nullptr);
        title = chart->windowTitle();
        curveColour = chart->DiagFunctionH->GetColor();
        shownQ = chart->Q();
        maxX = chart->Diag->GetMaxXR();
        chart->Suwak->setValue(100);
        qAtEnd = chart->QEd->text();
        hAtEnd = chart->HValLab->text();
        Enter(static_cast<TEditN*>(chart->QEd), QStringLiteral("18"));
        EXPECT_EQ(chart->Suwak->value(), 33);
        chart->OKBtn->click();
    }});
    rura->DiagDblClick();
    EXPECT_EQ(title, "Wykres oporu");
    EXPECT_EQ(curveColour, QColor(0, 128, 0)); // green, not lime
    EXPECT_DOUBLE_EQ(shownQ, 36);
    EXPECT_DOUBLE_EQ(maxX, 54) << "1.5 Q";
    EXPECT_EQ(qAtEnd, FormatFloat("0.00", 54));
    EXPECT_EQ(hAtEnd, FormatFloat("0.00", 54.0 / 36 * 54 / 36 * 0.0826268572006832));
    EXPECT_NEAR(kop->GetQm3h(), 36, 1e-9); // the curve leaves the flow as it was
}

// Guards the mend: at a flow of 99999 m3/h the head ("4766857887,92" and
// the like) was cut at the window's edge. The flow and the head show whole,
// inside the window, beside the diagram.
TEST_F(RuraTest, ChartWindowShowsALargeFlowAndItsHeadWhole)
{
    TypeFlow(QStringLiteral("99999"));
    kop->ElList()->Add(LocalResistance(50, 2, 0.05));
    rura->RefreshView();
    TModalAnswers answers({[&](QWidget* modal) {
        auto* chart = qobject_cast<TDiagForm*>(modal);
        ASSERT_NE(chart, nullptr);
        chart->Suwak->setValue(100);
        ASSERT_GE(chart->HValLab->text().size(), 10) << chart->HValLab->text().toStdString();
        const QFontMetrics fm(chart->HValLab->font());
        EXPECT_GE(chart->HValLab->width(), fm.horizontalAdvance(chart->HValLab->text()));
        EXPECT_GE(chart->QEd->width(), EditWidthFor(chart->QEd, chart->QEd->text()));
        for (const QWidget* w : {static_cast<QWidget*>(chart->HValLab), static_cast<QWidget*>(chart->QEd)}) {
            EXPECT_TRUE(chart->rect().contains(w->geometry())) << w->objectName().toStdString();
            EXPECT_GE(w->x(), chart->Diag->geometry().right()) << w->objectName().toStdString();
        }
        chart->OKBtn->click();
    }});
    rura->DiagDblClick();
    EXPECT_FALSE(answers.Messages.size() > 0) << answers.Messages.join(u'|').toStdString();
}

// Guards the mend: Enter in "Q =" closed the chart window as its OK does.
// It sets the typed flow: the marker, H and the slider follow, the window
// stays until OK.
TEST_F(RuraTest, EnterInTheChartsFlowSetsItAndKeepsTheWindow)
{
    TypeFlow(QStringLiteral("36"));
    kop->ElList()->Add(LocalResistance(0.5, 2, 0.1));
    rura->RefreshView();
    bool openAfterEnter = false;
    int slider = -1;
    double q = -1;
    QString h;
    TModalAnswers answers({[&](QWidget* modal) {
        auto* chart = qobject_cast<TDiagForm*>(modal);
        ASSERT_NE(chart, nullptr);
        chart->QEd->setFocus();
        chart->QEd->selectAll();
        QTest::keyClicks(chart->QEd, QStringLiteral("18"));
        QTest::keyClick(chart->QEd, Qt::Key_Return);
        openAfterEnter = chart->isVisible();
        slider = chart->Suwak->value();
        q = chart->Q();
        h = chart->HValLab->text();
        QTimer::singleShot(0, chart->OKBtn, &QPushButton::click);
    }});
    rura->DiagDblClick();
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(slider, 33);
    EXPECT_DOUBLE_EQ(q, 18);
    EXPECT_EQ(h, FormatFloat("0.00", 0.5 * 0.5 * 0.0826268572006832));
}

// Guards the mend: a flow beyond the chart's end was taken, its head cut
// at the window's edge, the marker off the chart and the slider past its
// end. The field takes the chart's flows only: beyond them it is refused
// with a message naming the field and that range, and the flow stays.
TEST_F(RuraTest, ChartsFlowBeyondTheChartIsRefusedAndTheFlowStaysMended)
{
    TypeFlow(QStringLiteral("36"));
    kop->ElList()->Add(LocalResistance(0.5, 2, 0.1));
    rura->RefreshView();
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"99999", false}, {"54,01", false}, {"54", true}, {"0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        double q = -1;
        QString h, hBefore;
        TModalAnswers answers({[&](QWidget* modal) {
                                   auto* chart = qobject_cast<TDiagForm*>(modal);
                                   ASSERT_NE(chart, nullptr);
                                   hBefore = chart->HValLab->text();
                                   // typed once this answer is done: the refusal is a modal of its own
                                   QTimer::singleShot(0, chart, [&, chart] {
                                       Enter(static_cast<TEditN*>(chart->QEd), QString::fromLatin1(c.typed));
                                       q = chart->Q();
                                       h = chart->HValLab->text();
                                       chart->OKBtn->click();
                                   });
                               },
                               Press(QMessageBox::Ok)});
        rura->DiagDblClick();
        if (c.taken) {
            EXPECT_TRUE(answers.Messages.isEmpty()) << answers.Messages.join(u'\n').toStdString();
            EXPECT_NEAR(q, StrToFloatTyped(QString::fromLatin1(c.typed)), 1e-9);
            continue;
        }
        ASSERT_EQ(answers.Messages.size(), 1);
        EXPECT_TRUE(answers.Messages[0].contains(QStringLiteral("Q [m3/h]"))) << answers.Messages[0].toStdString();
        EXPECT_TRUE(answers.Messages[0].contains(FormatFloat(QStringLiteral("0.##"), 54)))
            << answers.Messages[0].toStdString();
        EXPECT_DOUBLE_EQ(q, 36);
        EXPECT_EQ(h, hBefore);
    }
}

TEST_F(RuraTest, ReportListsTheElementsInThePdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    {
        TModalAnswers empty({Press(QMessageBox::Ok)});
        rura->WydrukClick();
        EXPECT_EQ(empty.Messages, QStringList{"Nie ma żadnego elementu"});
    }

    const QString text = ReportText({LocalResistance(0.5, 2, 0.1), LocalResistance(0.5, 2, 0)});
    for (const QString& expected :
         {QStringLiteral("Projekt:"), QStringLiteral("Bez nazwy"), QStringLiteral("Strona 1"),
          QStringLiteral("Moduł obliczania oporów przepływu w rurociągu"), QStringLiteral("Ciecz:"),
          QStringLiteral("Woda"), QStringLiteral("Przepływ:"), FormatFloat("0.00", 36), QStringLiteral("[m3/h]"),
          QStringLiteral("Liczba Reynoldsa"), QStringLiteral("Kolano"), FormatFloat("0.00", 0.0826268572006832),
          QStringLiteral("brak")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Kolano")), 2);

    QString preview;
    {
        TModalAnswers answers({[&](QWidget* modal) {
            preview = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }});
        rura->PodgladClick(); // "Podgląd raportu"
    }
    EXPECT_EQ(preview, "TRCPreviewForm");
}

// Guards the mend: the column titles ("Lp.", "Nazwa elementu" ...) printed
// above the liquid block, apart from the rows they head. The page reads
// down: the title, the liquid block, the column titles, the rows.
// Guards the mend: a total the window calls incomplete printed as a plain
// "Opór: 0,00 [m]". The report says what the window says.
TEST_F(RuraTest, ReportSaysTheTotalIsIncompleteAsTheWindowDoes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    const QString text = ReportText({LocalResistance(0.5, 2, 0.1), LocalResistance(0.5, 2, 0)});
    ASSERT_FALSE(rura->NiepelnyLab->isHidden());
    EXPECT_EQ(rura->NiepelnyLab->text(), QStringLiteral("Suma niepełna: brak oporu elementów 2"));
    EXPECT_TRUE(text.contains(rura->NiepelnyLab->text())) << text.toStdString();
    kop->ElList()->Delete(1); // the element without a diameter
    const QString whole = ReportText({});
    EXPECT_TRUE(rura->NiepelnyLab->isHidden());
    EXPECT_FALSE(whole.contains(QStringLiteral("Suma niepełna"))) << whole.toStdString();
}

TEST_F(RuraTest, ReportPrintsTheLiquidBlockThenTheColumnTitlesOverTheRows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    const QString text = ReportText({LocalResistance(0.5, 2, 0.1)});
    const QStringList downThePage{QStringLiteral("Moduł obliczania oporów przepływu w rurociągu"),
                                  QStringLiteral("Ciecz:"),   QStringLiteral("Przepływ:"),
                                  QStringLiteral("Opór:"),    QStringLiteral("Lp."),
                                  QStringLiteral("Nazwa elementu"), QStringLiteral("Kolano")};
    qsizetype at = -1;
    for (const QString& next : downThePage) {
        const qsizetype found = text.indexOf(next);
        EXPECT_GT(found, at) << next.toStdString() << "\n" << text.toStdString();
        at = found;
    }
}

// A long name printed over the count, diameter and loss columns, and the
// next element's band under it.
TEST_F(RuraTest, ReportKeepsALongNameInItsColumnAndItsValuesOnItsRow)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    TypeFlow(QStringLiteral("36"));
    AddLongElements(*kop, 12);
    rura->RefreshView();
    rura->PrepareReport();
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    rura->Raport->QRep->ExportToPdf(pdf);
    const QString text = PdfText(pdf);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_TRUE(HasElementRow(text, i, QString::number(i), FormatFloat("0.0", 10 + i), FormatFloat("0.0", 100 + i)))
            << i << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("nazwa elementu"))) << "the rest of the name on its own line";
    }
}

TEST_F(RuraTest, KopFileSavedAndOpenedThroughTheMenuLeavesNoCompleterPopUp)
{
    TypeFlow(QStringLiteral("36"));
    kop->ElList()->Add(LocalResistance(0.5, 2, 0.1));
    auto* pipe = new TColWElem;
    pipe->SetNazwa(QStringLiteral("Rura"));
    pipe->Setd(0.1);
    pipe->Setl(50);
    pipe->Setk(0.0001);
    kop->ElList()->Add(pipe);
    rura->RefreshView();
    const double dH = kop->GetdH();
    const QString file = dir.filePath(QStringLiteral("tloczny.kop"));
    rura->SaveKop(file);
    EXPECT_EQ(kop->FileName(), file);
    EXPECT_FALSE(kop->Modified());

    auto other = std::make_unique<TKopZad>();
    auto* window = qobject_cast<TRura*>(other->GetForm());
    window->TakeAsUnchanged(); // new, as the program hands it over: "Otwórz" asks nothing
    TModalAnswers answers({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->defaultSuffix(), "kop");
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        // The name completer's pop-up, open as typing leaves it.
        for (QCompleter* completer : dialog->findChildren<QCompleter*>())
            completer->popup()->show();
        QMetaObject::invokeMethod(dialog, "accept");
    }});
    window->OtworzClick();
    EXPECT_TRUE(answers.AllGiven());
    for (QWidget* shown : QApplication::topLevelWidgets())
        EXPECT_FALSE(shown->isVisible() && shown->inherits("QAbstractItemView"))
            << "completer pop-up left open after opening the file";
    ASSERT_EQ(other->ElList()->GetCount(), 2);
    EXPECT_EQ(other->ElList()->GetElem(1)->Nazwa(), "Rura");
    EXPECT_NEAR(other->GetQm3h(), 36, 1e-9);
    EXPECT_NEAR(other->GetdH(), dH, 1e-12);
}

// Guards the mend: a new pipeline saved through the close question was
// written by the task dialog as ".tbz", a file the window's "Otwórz" does
// not list.
TEST_F(RuraTest, ANewPipelineSavedThroughTheCloseQuestionIsAKopFileTheWindowOpens)
{
    TypeFlow(QStringLiteral("36"));
    kop->ElList()->Add(LocalResistance(0.5, 2, 0.1));
    rura->RefreshView();
    ASSERT_TRUE(rura->HasUnsavedChanges());
    rura->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::Yes); };
    const QString typed = dir.filePath(QStringLiteral("nowy"));
    TModalAnswers answers({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->nameFilters().join(u';').contains(QStringLiteral("*.kop")));
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        QMetaObject::invokeMethod(dialog, "accept");
    }});
    EXPECT_TRUE(rura->CloseQuery());
    EXPECT_TRUE(answers.AllGiven());
    const QString file = typed + QStringLiteral(".kop");
    EXPECT_EQ(kop->FileName(), file);
    EXPECT_FALSE(rura->HasUnsavedChanges());

    auto other = std::make_unique<TKopZad>();
    auto* window = qobject_cast<TRura*>(other->GetForm());
    window->TakeAsUnchanged();
    ASSERT_TRUE(window->OpenKop(file));
    ASSERT_EQ(other->ElList()->GetCount(), 1);
    EXPECT_EQ(other->ElList()->GetElem(0)->Nazwa(), "Kolano");
}

TEST_F(RuraTest, DamagedKopFileGivesAMessageAndChangesNothing)
{
    kop->ElList()->Add(LocalResistance(0.5, 2, 0.1));
    rura->RefreshView();
    const QString file = dir.filePath(QStringLiteral("zly.kop"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("TPF0\x07TKopZad\x00garbage", 20);
    out.close();
    TModalAnswers answers({Press(QMessageBox::Ok)});
    EXPECT_FALSE(rura->OpenKop(file));
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_TRUE(answers.Messages[0].startsWith("Nie można odczytać pliku")) << answers.Messages[0].toStdString();
    EXPECT_EQ(kop->ElList()->GetCount(), 1);
    EXPECT_EQ(Cell(0, TRura::colNazwa), "Kolano");
}

// The rows of the list that lie whole in its view.
int WholeRows(const QTableWidget* list)
{
    int whole = 0;
    for (int row = 0; row < list->rowCount(); ++row) {
        const int top = list->rowViewportPosition(row);
        whole += top >= 0 && top + list->rowHeight(row) <= list->viewport()->height() ? 1 : 0;
    }
    return whole;
}

// The pipeline window of the task shown at that size, its kept sizes read.
TRura* ShownRura(TKopZad& kop, QSize size)
{
    auto* rura = qobject_cast<TRura*>(kop.GetForm());
    rura->resize(size);
    rura->show();
    QCoreApplication::processEvents();
    return rura;
}

TEST(RuraPanels, PanelSizesComeBackAndAStoredZeroShowsTheChart)
{
    QTemporaryDir userDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userDir.path());
    auto module = std::make_unique<TTarslDataModule>();
    int chartHeight = 0;
    {
        TKopZad kop;
        TRura* rura = ShownRura(kop, QSize(900, 640));
        rura->LeftPanel->SetWidth(260);
        rura->CharPanel->SetHeight(300);
        EXPECT_EQ(rura->LeftPanel->Width(), 260);
        chartHeight = rura->CharPanel->Height();
    }
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "VUX", "Tarsil");
        EXPECT_EQ(s.value(QStringLiteral("Forms/Rura/LeftPanel.Width")).toInt(), 260);
        s.setValue(QStringLiteral("Forms/Rura/ElemPanel.Height"), 0);
    }
    int least = 0;
    {
        TKopZad kop;
        TRura* rura = ShownRura(kop, QSize(900, 640));
        EXPECT_EQ(rura->LeftPanel->Width(), 260);
        EXPECT_EQ(rura->CharPanel->Height(), chartHeight);
        // Shrunk as far as its controls allow, not collapsed.
        least = rura->ElemPanel->Height();
        EXPECT_GT(least, 0);
        EXPECT_EQ(least, rura->ElemPanel->minimumSizeHint().height());
        EXPECT_EQ(WholeRows(rura->SiatkaFormul), rura->SiatkaFormul->rowCount());
    }
    // Guards the mend: 70 pixels kept on a smaller screen showed a row and a
    // half of the formulas on a larger one. A kept height below what the
    // panel needs comes back as that least height, its rows whole.
    for (const QSize window : {QSize(900, 640), QSize(1200, 900)}) {
        SCOPED_TRACE(window.height());
        QSettings(QSettings::IniFormat, QSettings::UserScope, "VUX", "Tarsil")
            .setValue(QStringLiteral("Forms/Rura/ElemPanel.Height"), 70);
        TKopZad kop;
        TRura* rura = ShownRura(kop, window);
        EXPECT_EQ(rura->ElemPanel->Height(), least);
        EXPECT_EQ(WholeRows(rura->SiatkaFormul), rura->SiatkaFormul->rowCount());
    }
}

} // namespace
