// The Dorv station window's tabs read back row by row as a user sees them:
// the data tab's captions, the inflows panel's ordinates, the tank tab's
// values and concrete stack (edited, saved and opened again), the required
// duty of the pump-choice tab, the results of one to three pumps with their
// schemes and diagrams, the options, and the full report's diagram page.
#include "DorvDataTab.h"
#include "DorvInflowsPanel.h"
#include "DorvMovablePanels.h"
#include "DorvReportTabs.h"
#include "DorvResultsTab.h"
#include "DorvTankTab.h"
#include "DorvWindow.h"
#include "../../common/tests/support/LabelsOverPicture.h"
#include "../../common/tests/support/SectionDrawing.h"
#include "Diagram.h"
#include "ModalAnswers.h"
#include "DiagFunction.h"
#include "PPS_DorvZad.h"
#include "PPS_DorvZbiornik.h"
#include "QRPrinter.h"
#include "RaportDorventU.h"
#include "WeightBars.h"
#include "StationResultsDiagrams.h"
#include "StationRoutines.h"
#include "SysUtils.h"
#include "TaskWindow.h"
#include "TwinOptionsTab.h"
#include "WQ_Dane.h"
#include "WQ_WZbiornik.h"
#include "WetWellPanel.h"
#include "pump/Pompa.h"
#include "search/PumpProbeBox.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QToolButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString F(const char* mask, double v)
{
    return FormatFloat(QString::fromLatin1(mask), v);
}

QStringList Trimmed(QStringList texts)
{
    for (QString& t : texts)
        t = t.trimmed();
    return texts;
}

// Manual design with a concrete tank for two pumps, chosen in the tank dialog.
class DorvConcreteTank : public DorvWindow {
protected:
    void SetUp() override
    {
        DorvWindow::SetUp();
        if (IsSkipped())
            return;
        EnterStation();
        form->StatusPanelClicked(3); // manual design
        AnswerDialog<TTFZbiornik>([](TTFZbiornik* d) {
            d->Radio(QStringLiteral("Bet1200"))->click();
            d->OK->click();
        });
        form->StatusPanelClicked(4);
        ASSERT_EQ(task->TypZbStr, "Bet1200");
    }

    QStringList Stack() const
    {
        QStringList names;
        for (int i = 0; i < form->TankTab->ElemListBox->count(); ++i)
            names << form->TankTab->ElemListBox->item(i)->text();
        return names;
    }
};

TEST_F(DorvWindow, DataTabCaptionsHintsAndUnitsOfTheSchematicsEdits)
{
    EnterStation();
    form->StatusPanelClicked(3); // manual design shows the levels' edits
    const struct {
        const char *name, *caption, *hint;
    } rows[] = {
        {"Qs", "Qs", "Maksymalny godzinowy dopływ ścieków"},
        {"QsLs", "[l/s]", ""},
        {"Rz_terenu", "Rz &terenu", "Rzędna terenu"},
        {"Rz_pokrywy", " Rz pokrywy", ""},
        {"Rz_dopl", "Rz dopływu", "Rzędna dna króćca dopływu"},
        {"Rz_tlocz", "Rz tlocz", "Rzędna osi króćca tłocznego"},
        {"Rz_kolt", "Rz odb", "Rzędna wylotu rurociągu tłocznego"},
        {"Hdop", "H dopl [m]=", ""},
        {"Rz_alarm", "Rz Alarm", ""},
        {"HAlarm", "&HAlarm[m]=", "Wysokość alarmowa"},
        {"Rz_max", "Rz Max", "Rzedna górnego poziomu sciekow"},
        {"HRet", "H&Ret [m] =", "Wysokość retencyjna"},
        {"Rz_min", "Rz Min", "Rzedna dolnego poziomu sciekow"},
        {"Hmin", "H&Min [m] =", "Minimalny poziom cieczy"},
        {"Rz_dna", "Rz dna zbiornika", "Rzedna dna zbiornika"},
        {"Qwp", "Qwp [m3/h] =", "Wymagana wydajność pompowni"},
        {"Hzb", "H zbior [m]", "Wysokość zbiornika"},
        {"Hw", "Hw [m] =", "Wymagana wysokość podnoszenia"},
        {"Hg", "Hg [m]=", "Geometryczna wysokość podnoszenia"},
        {"Hst", "Hst [m] =", "Wysokość strat ciśnienia na tloczeniu"},
        {"StrPionu", "Opory pionu", ""},
    };
    TDorvDataTab* tab = form->DataTab;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QLineEdit* edit = tab->Edit(QLatin1String(r.name));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isVisibleTo(form));
        EXPECT_EQ(tab->Caption(QLatin1String(r.name))->text(), QString::fromUtf8(r.caption));
        EXPECT_EQ(edit->toolTip(), QString::fromUtf8(r.hint));
        EXPECT_EQ(tab->Caption(QLatin1String(r.name))->buddy(), edit);
    }
    // Guards the mend: "Rz terenu", "HAlarm", "HRet" and "HMin" had no access
    // keys. Alt with the key puts the cursor into the edit.
    form->ShowTab(TDaneDorvent::TabDane);
    const struct {
        Qt::Key key;
        const char* name;
    } keys[] = {{Qt::Key_T, "Rz_terenu"}, {Qt::Key_H, "HAlarm"}, {Qt::Key_R, "HRet"}, {Qt::Key_M, "Hmin"}};
    QWidget* top = form->window();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    for (const auto& k : keys) {
        QTest::keyClick(top, k.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), tab->Edit(QLatin1String(k.name))) << k.name;
    }
    // Qs stands between its two units' captions.
    EXPECT_EQ(LineTexts(tab->Edit("Qs")), (QStringList{"Qs", "[m3/h]"}));
    EXPECT_EQ(tab->Edit("Qs")->text(), F("0.00", 20));
    EXPECT_EQ(tab->Edit("QsLs")->text(), F("0.00", 20 / 3.6));
    // The required duty is red and bold.
    EXPECT_TRUE(tab->Caption("Hw")->styleSheet().contains("red"));
}

TEST_F(DorvConcreteTank, DataTabShowsTheBottomThicknessOfAConcreteTankOnly)
{
    TDorvDataTab* tab = form->DataTab;
    ASSERT_GT(task->GetGr_dna(), 0);
    EXPECT_TRUE(tab->LGruboscDna->isVisibleTo(form));
    EXPECT_EQ(tab->LGruboscDna->text(), F("0.00", task->GetGr_dna()));
    // A concrete stack keeps its bottom and free height: their edits are locked.
    EXPECT_TRUE(tab->Edit("Rz_dna")->isReadOnly());
    EXPECT_TRUE(tab->Edit("Hdop")->isReadOnly());
    AnswerDialog<TTFZbiornik>([](TTFZbiornik* d) {
        d->Radio(QStringLiteral("Lam1200"))->click();
        d->OK->click();
    });
    form->StatusPanelClicked(4);
    ASSERT_EQ(task->TypZbStr, "Lam1200");
    EXPECT_FALSE(tab->LGruboscDna->isVisibleTo(form));
}

// The rows are the three inflows, the third at the top: it showed the
// discharge as "Tłoczenie", always on, its ordinate the discharge's.
TEST_F(DorvWindow, InflowsPanelShowsTheOrdinatesOfItsRowsAndTakesInflowsTwoAndThree)
{
    EnterStation();
    TDorvInflowsPanel* panel = form->DataTab->Doplywy;
    form->DataTab->Panels->Show(1); // "Dopływy"
    // The heads stand over their columns, inflow 3's row first.
    QLabel* head = nullptr;
    for (QLabel* l : panel->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Rzędna"))
            head = l;
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(LineTexts(head), (QStringList{"Kąt", "Średnica", "Rzędna"}));
    EXPECT_LT(panel->EditRzDop[2]->y(), panel->EditRzDop[1]->y());
    EXPECT_LT(panel->EditRzDop[1]->y(), panel->EditRzDop[0]->y());
    task->Rz_dopl3 = 97.5;
    form->RefreshView();
    const struct {
        const char* caption;
        double value;
        bool* on; // none: always on
        double TPPS_DorvZad::*typed;
    } rows[] = {{"Dopływ 1", task->Rz_dopl, nullptr, nullptr},
                {"Dopływ 2", task->Rz_dopl2, &task->CzyDopl2, &TPPS_DorvZad::Rz_dopl2},
                {"Dopływ 3", 97.5, &task->CzyDopl3, &TPPS_DorvZad::Rz_dopl3}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& r = rows[i];
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(panel->CheckDopl[i]->text(), QString::fromUtf8(r.caption));
        EXPECT_EQ(panel->EditRzDop[i]->text(), F("0.00", r.value));
        EXPECT_TRUE(panel->EditRzDop[i]->isReadOnly()); // inflows 2 and 3 are off
        if (!r.on) {
            EXPECT_FALSE(panel->CheckDopl[i]->isEnabled());
            continue;
        }
        EXPECT_FALSE(panel->EditKat[i]->isEnabled());
        panel->CheckDopl[i]->click();
        ASSERT_TRUE(*r.on);
        EXPECT_FALSE(panel->EditRzDop[i]->isReadOnly());
        EXPECT_TRUE(panel->EditKat[i]->isEnabled());
        form->Zadanie()->TakeAsUnchanged();
        TypeInto(panel->EditRzDop[i], F("0.00", 98.25));
        EXPECT_NEAR(task->*r.typed, 98.25, 1e-9);
        EXPECT_EQ(panel->EditRzDop[i]->text(), F("0.00", 98.25));
        EXPECT_TRUE(form->Modified());
    }
    EXPECT_EQ(panel->EditDrd1->text(), F("000", task->GetDrd1() * 1000));
}

// A tank chosen in the tank dialog shows at once what the next rebuild shows:
// the drawn stack reaches the task's height, which the drawing dimensions, and
// the mass is that stack's.
TEST_F(DorvWindow, ATankChosenInTheDialogIsDrawnAndWeighedAtItsHeightStraightAfterOk)
{
    const struct {
        const char *from, *to;
    } cases[] = {{"Lam800", "Bet1500"}, {"Bet1200", "Lam1500"}, {"Pol1000", "Bet2000"}, {"Bet2000", "Pol1500"}};
    EnterStation();
    form->StatusPanelClicked(3); // manual design
    ASSERT_FALSE(task->AutomatycznyDoborZbiornika);
    AnswerNextBox(QMessageBox::No); // the data check: go on with the data as they are
    form->ShowTab(TDaneDorvent::TabZbiornik);
    const auto choose = [this](const char* tank) {
        AnswerDialog<TTFZbiornik>([tank](TTFZbiornik* d) {
            d->Radio(QString::fromLatin1(tank))->click();
            d->OK->click();
        });
        form->StatusPanelClicked(4);
        ASSERT_EQ(task->TypZbStr, QString::fromLatin1(tank));
    };
    const auto shown = [this] {
        const TDXFDrawing* d = task->Zbiornik()->Drawing();
        const QString height = QString::asprintf("%.0f", task->Hzb * 1000);
        bool dimensioned = false;
        for (const TWorldText& t : DrawnSection(*d).values)
            dimensioned = dimensioned || t.text == height;
        return std::tuple{task->Hzb, DrawnStackTop(*d), dimensioned, form->TankTab->Value("LabHZb")->text(),
                          form->TankTab->Value("LabZbMasa")->text()};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        ASSERT_NO_FATAL_FAILURE(choose(c.from));
        ASSERT_NO_FATAL_FAILURE(choose(c.to));
        ASSERT_NE(task->Zbiornik()->Drawing(), nullptr);
        const auto afterOk = shown();
        EXPECT_NEAR(std::get<1>(afterOk), std::get<0>(afterOk) * 1000, 1);
        EXPECT_TRUE(std::get<2>(afterOk));
        // The next edit rebuilds the tank from its levels: nothing it shows moves.
        task->RecalcLevels();
        task->RebuildTank();
        form->RefreshView();
        const auto rebuilt = shown();
        EXPECT_NEAR(std::get<0>(rebuilt), std::get<0>(afterOk), 1e-9);
        EXPECT_NEAR(std::get<1>(rebuilt), std::get<1>(afterOk), 1e-6);
        EXPECT_EQ(std::get<3>(rebuilt), std::get<3>(afterOk));
        EXPECT_EQ(std::get<4>(rebuilt), std::get<4>(afterOk));
    }
}

TEST_F(DorvWindow, TankTabRowsReadFromTheWindow)
{
    EnterStation();
    AnswerNextBox(QMessageBox::No); // the data check: go on with the data as they are
    form->ShowTab(TDaneDorvent::TabZbiornik);
    TDorvTankTab* tab = form->TankTab;
    const TPPS_DorvZbiornik* tank = task->Zbiornik();
    ASSERT_NE(tank, nullptr);
    const struct {
        const char *caption, *name;
        QString value;
        const char* unit;
    } rows[] = {
        {"Oznaczenie zbiornika", "LabTypZbiornika", task->GetNazwaZbiornika() + u' ', ""},
        {"Wysokość zbiornika", "LabHZb", F("0.00 ", task->Hzb), "[ m ]"},
        {"Wysokość zapasowa (Hdop)", "LabZbVarHdop", F("0.00 ", task->Hdop), "[ m ]"},
        {"Objętość retencyjna", "LabVRet", F("0.00 ", task->GetVret()), "[ m3 ]"},
        {"Liczba pomp", "LabLi_Pomp", QString::number(task->Li_Pomp) + u' ', "[ szt. ]"},
        {"Masa zbiornika", "LabZbMasa", F("000 ", tank->Masa), "[ kg ]"},
        {"Minimalny poziom cieczy", "LabZHMin", F("0.00 ", task->GetHmin()), "[ m ]"},
        {"Wysokość retencyjna", "LabZHRet", F("0.00 ", task->HRet), "[ m ]"},
        {"Wysokość alarmowa", "LabZHAlarm", F("0.00 ", task->HAlarm), "[ m ]"},
        {"Położenie rurociągu dopływowego", "LabZPDopl", F("0.00 ", task->GetPoz_doplywu1()), "[ m ]"},
        {"Położenie rurociągu tłocznego", "LabZPtlocz", F("0.00 ", task->GetPoz_tlocz()), "[ m ]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QLabel* value = tab->Value(QLatin1String(r.name));
        ASSERT_NE(value, nullptr);
        QStringList expected{QString::fromUtf8(r.caption), r.value};
        if (*r.unit)
            expected << QString::fromUtf8(r.unit);
        EXPECT_EQ(LineTexts(value), expected);
    }
    // The title by the tank's kind; a laminate tank lists no elements.
    ASSERT_TRUE(task->TypZbStr.startsWith("Lam") || task->TypZbStr.startsWith("Pol"));
    EXPECT_EQ(tab->LOznaczenieZbiornika->text(), task->TypZbStr.startsWith("Lam")
                                                     ? "Zbiornik jednolity z laminatów poliestrowoszklanych"
                                                     : "Zbiornik jednolity z polimerobetonu");
    EXPECT_EQ(tab->ElemListBox->count(), 0);
    EXPECT_EQ(tab->DostElemListBox->count(), 0);
    // The warnings show only with their cause.
    EXPECT_EQ(tab->LabKomunikatHZB->isVisibleTo(form), task->Hzb > task->GetStdTankHeight());
    EXPECT_EQ(tab->LabKolizjaOdp->isVisibleTo(form), task->KolizjaOdp);
    EXPECT_EQ(tab->LabKolizjaOdp->text(), "Kolizja odprowadzenia");
    EXPECT_EQ(tab->PaintBoxWynikiZbiornik->ViewerButton->objectName(), "SpeedButton1");
}

TEST_F(DorvConcreteTank, StackEditedWithDodajUsunGoraDolIsSavedAndOpenedAgain)
{
    AnswerNextBox(QMessageBox::No);
    form->ShowTab(TDaneDorvent::TabZbiornik);
    TDorvTankTab* tab = form->TankTab;
    EXPECT_EQ(tab->LOznaczenieZbiornika->text(), "Zbiornik segmentowy z betonu");
    const QStringList before = Stack();
    ASSERT_GE(before.size(), 3); // cover, rings, bottom
    ASSERT_GT(tab->DostElemListBox->count(), 0);
    EXPECT_FALSE(tab->BtnDodaj->isEnabled()) << "nothing to add is chosen";
    // A ring added with nothing chosen goes on top; the tank grows by it.
    const double hzb = task->Hzb;
    tab->ElemListBox->setCurrentRow(-1);
    int ring = 0;
    while (!tab->DostElemListBox->item(ring)->text().contains("Kr") && ring + 1 < tab->DostElemListBox->count())
        ++ring;
    tab->DostElemListBox->setCurrentRow(ring);
    const QString added = tab->DostElemListBox->currentItem()->text();
    ASSERT_TRUE(tab->BtnDodaj->isEnabled());
    form->Zadanie()->TakeAsUnchanged();
    QTest::mouseClick(tab->BtnDodaj, Qt::LeftButton);
    EXPECT_EQ(Stack(), QStringList{added} + before);
    EXPECT_GT(task->Hzb, hzb);
    EXPECT_EQ(tab->Value("LabHZb")->text(), F("0.00 ", task->Hzb));
    EXPECT_TRUE(form->Modified());
    // The top chosen: "Góra" is off; "Dół" takes it below the cover, "Góra" back.
    tab->ElemListBox->setCurrentRow(0);
    EXPECT_FALSE(tab->BtnGora->isEnabled());
    QTest::mouseClick(tab->BtnDol, Qt::LeftButton);
    EXPECT_EQ(Stack().at(1), added);
    EXPECT_EQ(tab->ElemListBox->currentRow(), 1);
    QTest::mouseClick(tab->BtnGora, Qt::LeftButton);
    EXPECT_EQ(Stack().at(0), added);
    QTest::mouseClick(tab->BtnDol, Qt::LeftButton);
    // The cover at the top again removed and put back over the added ring.
    tab->ElemListBox->setCurrentRow(0);
    const QString cover = Stack().at(0);
    QTest::mouseClick(tab->BtnUsun, Qt::LeftButton);
    EXPECT_EQ(Stack().size(), before.size());
    EXPECT_FALSE(Stack().contains(cover));
    const QStringList edited = Stack();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("beton.tbz"));
    AnswerDialog<QFileDialog>([&](QFileDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        QMetaObject::invokeMethod(d, "accept");
    });
    form->ZapiszJako();
    ASSERT_TRUE(QFile::exists(file));
    CloseTaskWindows(window);
    form = nullptr;
    task = nullptr;
    form = qobject_cast<TDaneDorvent*>(OpenThroughOtworz(window, file));
    ASSERT_NE(form, nullptr);
    task = form->Task();
    form->ShowTab(TDaneDorvent::TabZbiornik);
    EXPECT_EQ(Stack(), edited);
    EXPECT_EQ(task->TypZbStr, "Bet1200");
}

// Guards the mend: the riser count of a three-pump station is not in the
// task file and read back as one, so the reopened station showed and used
// four times the riser loss and a higher head than it was saved with.
TEST_F(DorvWindow, ReopenedHandChosenStationKeepsItsHeadForEveryPumpCount)
{
    QTemporaryDir dir;
    for (int pumps = 1; pumps <= 3; ++pumps) {
        SCOPED_TRACE(pumps);
        if (!form)
            ASSERT_NO_FATAL_FAILURE(OpenDorv());
        ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
        form->ShowTab(TDaneDorvent::TabDane);
        form->StatusPanelClicked(3); // manual design
        AnswerDialog<TTFZbiornik>([pumps](TTFZbiornik* d) {
            d->Radio(QStringLiteral("Bet2000"))->click();
            d->SetLiczbaPompIndex(pumps - 1);
            d->OK->click();
        });
        form->StatusPanelClicked(4);
        ASSERT_EQ(task->Li_Pomp, pumps);
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        TDorvDataTab* tab = form->DataTab;
        const QString hw = tab->Edit("Hw")->text(), riserText = tab->Edit("StrPionu")->text();
        const double head = task->GetHw(), riser = task->GetHstWew();
        ASSERT_GT(riser, 0);
        ASSERT_NO_FATAL_FAILURE(SaveAndReopen(dir.filePath(QStringLiteral("dorv%1.tbz").arg(pumps))));
        EXPECT_EQ(task->Li_Pomp, pumps);
        EXPECT_NEAR(task->GetHstWew(), riser, 1e-9);
        EXPECT_NEAR(task->GetHw(), head, 1e-9);
        EXPECT_EQ(form->DataTab->Edit("StrPionu")->text(), riserText);
        EXPECT_EQ(form->DataTab->Edit("Hw")->text(), hw);
        CloseTaskWindows(window);
        form = nullptr;
        task = nullptr;
    }
}

namespace {

// What the data tab shows: every edit by name with its text, colours and
// whether it takes typing; the tank's name and the status panels.
std::string DataTabShows(TDaneDorvent* f)
{
    QMap<QString, QString> shown;
    for (QLineEdit* e : f->DataTab->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty())
            shown[e->objectName()] = e->text() + u' ' + e->styleSheet() + (e->isEnabled() ? "" : " disabled");
    shown["LabNazwaZbiornika"] = f->DataTab->LabNazwaZbiornika->text();
    for (size_t i = 0; i < f->StatusPanels.size(); ++i)
        shown[QStringLiteral("StatusPanel%1").arg(i)] = f->StatusPanels[i]->text();
    QString lines;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        lines += it.key() + QStringLiteral(": ") + it.value() + u'\n';
    return lines.toStdString();
}

} // namespace

// Guards the mend: a new task showed its undesigned values (the discharge
// ordinate 0,00 in red, the tank height before the design) until it was
// saved and opened again, when reading it designed it.
TEST_F(DorvWindow, ANewTaskShowsTheValuesItsSavedFileOpensWith)
{
    const std::string asNew = DataTabShows(form);
    QLineEdit* discharge = form->DataTab->Edit("Rz_tlocz");
    EXPECT_EQ(discharge->text(), F("0.00", task->Rz_tlocz));
    EXPECT_FALSE(discharge->styleSheet().contains("red"));
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(dir.filePath(QStringLiteral("nowa.tbz"))));
    EXPECT_EQ(DataTabShows(form), asNew);
}

TEST_F(DorvWindow, PumpChoiceTabShowsTheRequiredDutyAndWhySearchWaits)
{
    // A new task opens designed: the required flow has its floor.
    form->ShowTab(TDaneDorvent::TabDoborPompy);
    EXPECT_TRUE(form->BSzukaj->isEnabled());
    // Without a required flow the search waits and says why.
    form->ShowTab(TDaneDorvent::TabDane);
    form->StatusPanelClicked(3); // manual design
    Type("Qwp", 0);
    AnswerNextBox(QMessageBox::No);
    form->ShowTab(TDaneDorvent::TabDoborPompy);
    ASSERT_EQ(form->PageControl1->currentIndex(), int(TDaneDorvent::TabDoborPompy));
    EXPECT_FALSE(form->BSzukaj->isEnabled());
    EXPECT_EQ(form->LPanelSzukaj->text(), "Brak danych do doboru pomp\n\nWprowadź dane na zakładce \"Dane\"");
    form->ShowTab(TDaneDorvent::TabDane);
    form->StatusPanelClicked(3); // automatic again
    EnterStation();
    AnswerNextBox(QMessageBox::No);
    form->ShowTab(TDaneDorvent::TabDoborPompy);
    ASSERT_EQ(form->PageControl1->currentIndex(), int(TDaneDorvent::TabDoborPompy));
    EXPECT_TRUE(form->BSzukaj->isEnabled());
    EXPECT_EQ(form->LPanelSzukaj->text(), "");
    EXPECT_EQ(LineTexts(form->LabQw), (QStringList{"Wymagane parametry pompy:", "Qw=", F("0.00 ", task->GetQw()) + u' ',
                                                   "[  m3/h ]", "Hw=", F("0.00 ", task->GetHw()) + u' ', "[ m ]"}));
    EXPECT_EQ(form->LabQw->toolTip(), "Wymagana wydajność pompy");
}

// Guards the mend: choosing a pump moves the required head (the automatic
// design takes the pump's riser and lowest level); the pump-choice tab that
// stays in front shows the new one, not the one of the search.
TEST_F(DorvWindow, PumpChoiceTabShowsTheDutyOfTheChosenPumpNotTheStaleOne)
{
    ChooseFirstPump();
    ASSERT_EQ(form->PageControl1->currentIndex(), int(TDaneDorvent::TabDoborPompy));
    EXPECT_EQ(form->LabHw->text(), F("0.00 ", task->GetHw()) + u' ');
    EXPECT_EQ(form->LabQw->text(), F("0.00 ", task->GetQw()) + u' ');
    form->ShowTab(TDaneDorvent::TabZbiornik);
    EXPECT_EQ(form->TankTab->Value("LabZHMin")->text(), F("0.00 ", task->GetHmin()));
    form->ShowTab(TDaneDorvent::TabDane);
    EXPECT_EQ(form->DataTab->Edit("Hmin")->text(), F("0.00", task->GetHmin()));
    EXPECT_EQ(form->DataTab->Edit("Hw")->text(), F("0.00", task->GetHw()));
}

TEST_F(DorvWindow, ResultsTabRowsOfOneToThreePumpsWithSchemesAndDiagrams)
{
    ChooseFirstPump();
    form->ShowTab(TDaneDorvent::TabWyniki);
    TDorvResultsTab* tab = form->ResultsTab;
    TPompa* pump = task->GetSelectedPompa();
    const TDorvWyniki& w = task->Wyniki();
    EXPECT_EQ(LineTexts(tab->Value("TypPompy")), (QStringList{"Typ pompy", pump->GetNazwa()}));
    const struct {
        const char *caption, *name;
        QString value;
        const char* unit;
    } block[] = {
        {"Wydajność nominalna", "Qn", F("0.00 ", pump->GetQn()), "[ m3/h ]"},
        {"Wysokość podnoszenia nominalna", "Hn", F("0.00 ", pump->GetHn()), "[ m ]"},
        {"Nominalna moc silnika", "Pn", F("0.00 ", pump->GetPn()), "[ kW ]"},
        {"Prędkość obrotowa", "Obroty", QString::number(pump->GetN()), "[ 1/min. ]"},
        {"Czas napełniania", "CzasNapelniania", F("0.00 ", w.TNap1V * 60), "[ min ]"},
        {"Dopuszczalna liczba włączeń", "LabDopLi_Wlo", F("0.00 ", task->GetAllowedStarts()), "[ 1/h ]"},
        {"Maksymalna liczba włączeń pompy", "LabMaxLi_Wlo", F("0.00 ", task->GetMaxStarts()), "[ 1/h ]"},
    };
    for (const auto& b : block) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(Trimmed(LineTexts(tab->Value(QLatin1String(b.name)))),
                  Trimmed({QString::fromUtf8(b.caption), b.value, QString::fromUtf8(b.unit)}));
    }
    const auto value = [&](double v, const char* mask) { return v < 0 ? QStringLiteral("brak") : F(mask, v); };
    const auto dash = [&](double v) { return v > 0 ? F("0.00 ", v) : QStringLiteral(" - "); };
    const double times[] = {w.TOpr1V, w.TOpr2, w.TOpr3};
    const double starts[] = {task->GetMaxStarts1(), task->GetMaxStarts2(), task->GetMaxStarts3()};
    const QString cost = Format("Koszt jednostkowy dla 1 kWh=%1.2f %s", task->K_energii, QStringLiteral("PLN"));
    for (int pumps : {1, 2, 3}) {
        task->Li_Pomp = pumps;
        task->CalcResults();
        form->ShowTab(TDaneDorvent::TabDane);
        AnswerNextBox(QMessageBox::No);
        form->ShowTab(TDaneDorvent::TabWyniki);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(tab->PanelPompy[n - 1]->isVisibleTo(form), n <= pumps) << pumps << " " << n;
            EXPECT_EQ(tab->PanelSche[n - 1]->isVisibleTo(form), n <= pumps) << pumps << " " << n;
        }
        for (int n = 1; n <= pumps; ++n) {
            SCOPED_TRACE(n);
            const TDutyRecord& d = w.pump[size_t(n - 1)];
            const TDorvRiser& r = w.pion[size_t(n - 1)];
            const struct {
                QString caption;
                const char* prefix;
                QString value;
                const char* unit;
            } rows[] = {
                {"Wydajność rzeczywista pompy", "LabQr", value(d.Q, "0.00 "), "[ m3/h ]"},
                {"Wysokość podnoszenia rzeczywista", "LabHr", value(d.H, "0.00 "), "[ m ]"},
                {"Pobór mocy rzeczywisty pompy", "LabPr", value(d.P, "0.00 "), "[ kW ]"},
                {"Pobór mocy z sieci", "LabPel", value(d.Pel, "0.00 "), "[ kW ]"},
                {"Sprawność pompy", "LabEta", value(d.EtaP, "0.00 "), "[ - ]"},
                {"Wydajność całkowita pompowni", "LabQc", value(d.Qc, "0.00 "), "[ m3/h ]"},
                {"Czas pompowania", "LabT", dash(times[n - 1] * 60), "[ min ]"},
                {"Moc całkowita pobierana z sieci", "LabMocC", value(d.MocC, "0.00 "), "[ kW ]"},
                {"Liczba włączeń na godz.", "LabLw", dash(starts[n - 1]), "[ 1/h ]"},
                {"Zużycie jednostkowe energii", "LabZ", value(d.Ejed, "0.0000 "), "[ kWh/m3 ]"},
                {cost, "LabK", value(d.Kjed, "0.0000 "), "[ PLN/m3 ]"},
                {"Natężenie przepływu w pionie", "LQpio", value(r.Q, "0.00 "), "[ m3/h ]"},
                {"Prędkość przepływu w pionie", "LVpio", value(r.V, "0.00 "), "[ m/s ]"},
                {"Straty w pionie tłocznym", "LHpio", value(r.H, "0.00 "), "[ m ]"},
            };
            int order = 0;
            for (const auto& row : rows) {
                SCOPED_TRACE(row.prefix);
                QLabel* label = tab->Value(QLatin1String(row.prefix) + QString::number(n));
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text(), row.value);
                const QStringList line = Trimmed(LineTexts(label));
                ASSERT_EQ(line.size(), pumps + 2);
                EXPECT_EQ(line.first(), row.caption.trimmed());
                EXPECT_EQ(line.last(), QString::fromUtf8(row.unit));
                // Rows in their order, top-down.
                EXPECT_GT(label->mapTo(form, QPoint()).y(), order);
                order = label->mapTo(form, QPoint()).y();
            }
            // The riser's velocity red while the riser is slower than VMaxPion200.
            EXPECT_EQ(tab->Value(QStringLiteral("LVpio%1").arg(n))->styleSheet().contains("red"),
                      r.V < task->VMaxPion200);
            // Every riser of the scheme shows the riser's values.
            TStationSchemePanel* scheme = tab->PanelSche[n - 1];
            EXPECT_EQ(scheme->Qc->text(), F("0.00", d.Qc));
            ASSERT_EQ(int(scheme->V.size()), n);
            for (size_t k = 0; k < scheme->V.size(); ++k) {
                EXPECT_EQ(scheme->Qp[k]->text(), F("0.00", r.Q));
                EXPECT_EQ(scheme->V[k]->text(), F("0.00", r.V));
                EXPECT_EQ(scheme->dH[k]->text(), F("0.00", r.H));
            }
            EXPECT_EQ(scheme->FlowCaptions[0]->text(), "Qc [ m3/h]");
            EXPECT_EQ(scheme->FlowCaptions[1]->text(), "Qp [ m3/h ]");
        }
    }
    // "Wykresy": the pump's curves on two diagrams of 361 x 361 pixels.
    auto* wykresy = form->findChild<QGroupBox*>(QStringLiteral("GroupBoxWykresy"));
    ASSERT_NE(wykresy, nullptr);
    EXPECT_EQ(wykresy->title(), "Wykresy");
    for (TDiagram* d : {tab->Wykresy->DiagWynH, tab->Wykresy->DiagWynP})
        EXPECT_EQ(d->size(), QSize(361, 361));
    EXPECT_NE(tab->Wykresy->dFunWynH->Drawer(), nullptr);
    EXPECT_NE(tab->Wykresy->dFunWynP->Drawer(), nullptr);
    EXPECT_NE(tab->Wykresy->dFunWynEta->Drawer(), nullptr);
    // Guards the mend: the pump's head curve brought its own scale, steps of
    // 4 m read "32, 28, 24"; each scale reads with a decimal.
    for (TDiagFunction* fn : {tab->Wykresy->dFunWynH, tab->Wykresy->dFunWynP, tab->Wykresy->dFunWynEta})
        EXPECT_GE(fn->GetDecYScale(), 1) << fn->GetMaxYR();
    // Guards the mend: the Q axis ended at the pump's allowed flow, so the
    // curves ran out of the frame and the "P" label, at the curve's end,
    // stood off it. The axis covers the whole curve.
    const double curveEnd = task->GetSelectedPompa()->GetCharData()->GetQMax();
    ASSERT_GT(curveEnd, task->GetSelectedPompa()->GetQMax());
    for (TDiagram* d : {tab->Wykresy->DiagWynH, tab->Wykresy->DiagWynP})
        EXPECT_GE(d->GetMaxXR(), curveEnd - 1e-9);
}

TEST_F(DorvWindow, OptionsTabGroupsTheTolerancesParametersWeightsAndTheProbe)
{
    task->WeightDelta = 0.333;
    task->WeightEta = 0.666;
    form->ShowTab(TDaneDorvent::TabOpcje);
    TTwinOptionsTab* opcje = form->Opcje;
    const struct {
        QWidget* on;
        QStringList texts;
        QLineEdit* edit;
        QString value;
    } rows[] = {
        {opcje->QMin, {"*", "Qw", "<", "Qr", "<", "*", "Qw"}, opcje->QMax, F("0.00", task->GetQMaxTol())},
        {opcje->HMin1, {"*", "Hw", "<", "Hr", "<", "*", "Hw"}, opcje->HMin1, F("0.00", task->GetHMinTol())},
        {opcje->H_Zamarzania, {"Głębokość przemarzania", "[ m ]"}, opcje->H_Zamarzania, F("0.00", task->H_Zamar)},
        {opcje->EKosztJednostkowy, {"Koszt jednostkowy energii", "[ PLN ]"}, opcje->EKosztJednostkowy,
         F("0.0", task->K_energii)},
        {opcje->Wagi->TrackBarDELTA, {"Odchylenie"}, opcje->Wagi->Edit_DELTA, QStringLiteral("33")},
        {opcje->Wagi->TrackBarETA, {"Sprawność"}, opcje->Wagi->Edit_ETA, QStringLiteral("67")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.texts.first().toStdString());
        EXPECT_EQ(LineTexts(r.on), r.texts);
        EXPECT_EQ(r.edit->text(), r.value);
    }
    // Showing the tab rounds the weights to hundredths; a bar sets its weight.
    EXPECT_DOUBLE_EQ(task->WeightDelta, 0.33);
    EXPECT_DOUBLE_EQ(task->WeightEta, 0.67);
    EXPECT_TRUE(opcje->Wagi->Edit_DELTA->isReadOnly());
    opcje->Wagi->TrackBarETA->setValue(80);
    EXPECT_EQ(opcje->Wagi->Edit_ETA->text(), "80");
    EXPECT_DOUBLE_EQ(task->WeightEta, 0.8);
    const QStringList titles{"Tolerancja", "Parametry", "Współczynniki wagi", "Sprawdanie przyczyny odrzucenia pompy"};
    QStringList shown;
    for (QGroupBox* box : form->Page(TDaneDorvent::TabOpcje)->findChildren<QGroupBox*>())
        shown << box->title();
    EXPECT_EQ(shown, titles);
    EXPECT_EQ(opcje->Probe->LabWynikTestu->text(), task->RejectReason);
    opcje->Probe->Drop(QStringLiteral("KSB 80"));
    EXPECT_EQ(task->ProbeName, "KSB 80");
    EXPECT_EQ(opcje->Probe->LabWynikTestu->text(), "Naciśnij  <Szukaj> na zakładce <Dobór pompy>");
    EXPECT_EQ(opcje->ButDomyslne->toolTip(), "Wstawia domyślne Tolerancje");
    // "Domyślne" changes the edits only; a tolerance not above 0 keeps the tab.
    opcje->QMax->setText("0");
    form->ShowTab(TDaneDorvent::TabDane);
    EXPECT_EQ(form->PageControl1->currentIndex(), int(TDaneDorvent::TabOpcje));
    QTest::mouseClick(opcje->ButDomyslne, Qt::LeftButton);
    EXPECT_EQ(opcje->QMax->text(), F("0.00", 1.5));
    EXPECT_EQ(opcje->H_Zamarzania->text(), F("0.00", 1.2));
    EXPECT_EQ(opcje->EKosztJednostkowy->text(), "1");
    form->ShowTab(TDaneDorvent::TabDane);
    EXPECT_EQ(form->PageControl1->currentIndex(), int(TDaneDorvent::TabDane));
    EXPECT_DOUBLE_EQ(task->H_Zamar, 1.2);
}

// The full report's diagram page (the last but one) at 96 dpi, from the
// window's "Raport" tab.
QImage DiagramPage(TDaneDorvent* form)
{
    form->ShowTab(TDaneDorvent::TabRaport);
    TRaportDorvent* report = form->ReportTabs->Raport();
    EXPECT_NE(report, nullptr);
    if (!report)
        return {};
    const QString pdf = QDir::temp().filePath(QStringLiteral("dorv-diagrams-%1.pdf").arg(QCoreApplication::applicationPid()));
    report->ExportToPdf(pdf);
    QFile::remove(pdf);
    const int pages = report->QRPrinter()->PageCount();
    EXPECT_GE(pages, 3);
    QImage page(794, 1123, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    report->QRPrinter()->PaintPage(painter, pages - 1, QRectF(page.rect()));
    painter.end();
    return page;
}

// The pixels of the box at boxTop on the diagram page that pass test: the
// band starts under the 12.7 mm margin and the header.
int BoxPixels(const QImage& page, int boxTop, const std::function<bool(const QColor&)>& test)
{
    const int left = 48, top = 48 + 121;
    int count = 0;
    for (int y = top + boxTop; y < top + boxTop + 420; ++y)
        for (int x = left + 8; x < left + 8 + 420; ++x)
            count += test(page.pixelColor(x, y));
    return count;
}

TEST_F(DorvWindow, FullReportsDiagramPagePaintsTheWindowsDiagramsInBothBoxes)
{
    ChooseFirstPump();
    const QImage page = DiagramPage(form);
    ASSERT_FALSE(page.isNull());
    // Ink of the curves (coloured, not the grid's black or grey) in each box.
    const auto curveInk = [](const QColor& c) { return c.hsvSaturation() > 120; };
    EXPECT_GT(BoxPixels(page, 8, curveInk), 100) << "head diagram";
    EXPECT_GT(BoxPixels(page, 456, curveInk), 100) << "power diagram";
}

// The duty point's disc was as many device pixels across as on the screen:
// a speck at the printer's resolution.
TEST_F(DorvWindow, FullReportsHeadDiagramCarriesTheDutyPointAsTheWindowShowsIt)
{
    ChooseFirstPump();
    const QImage page = DiagramPage(form);
    ASSERT_FALSE(page.isNull());
    // The head diagram's curves are green and blue: its red is the disc.
    const auto red = [](const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
    EXPECT_GT(BoxPixels(page, 8, red), 40);
}

} // namespace

TEST_F(DorvWindow, SimulationDrawsTheMakersRunningAndStoppedPumpPictures)
{
    const struct {
        bool running;
        const char* file;
    } pictures[] = {{true, "PompaCzerwona.bmp"}, {false, "PompaZielona.bmp"}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.file);
        const QImage file(GetProducerImgPath(QLatin1String(p.file), QStringLiteral("DORVN")));
        ASSERT_FALSE(file.isNull());
        EXPECT_EQ(form->Symulacja->PumpPicture(p.running).convertToFormat(QImage::Format_RGB32),
                  file.convertToFormat(QImage::Format_RGB32));
    }
}

// Guards the mend: a cover level the cover rule refuses still redesigned
// the station and marked it modified, and the receiver and profile radios
// redesigned it, dropping the chosen pump.
TEST_F(DorvWindow, RefusedCoverAndTheReceiverAndProfileRadiosKeepTheDesign)
{
    ChooseFirstPump();
    ASSERT_TRUE(task->GetSelectedPompa());
    const QString pump = task->GetSelectedPompa()->GetNazwa();
    const double h2 = task->H2;
    form->Zadanie()->TakeAsUnchanged();
    // Below the terrain a non-traffic cover is refused.
    ASSERT_TRUE(task->CzyTeren);
    Type(QStringLiteral("Rz_pokrywy"), task->Rz_terenu - 1);
    EXPECT_NEAR(task->H2, h2, 1e-9);
    EXPECT_FALSE(form->Modified());
    ASSERT_TRUE(task->GetSelectedPompa());
    EXPECT_EQ(task->GetSelectedPompa()->GetNazwa(), pump);
    for (QRadioButton* radio : {form->DataTab->RBKolektor, form->DataTab->RadioLewar}) {
        radio->click();
        ASSERT_TRUE(task->GetSelectedPompa()) << radio->text().toStdString();
        EXPECT_EQ(task->GetSelectedPompa()->GetNazwa(), pump);
    }
    EXPECT_FALSE(task->CzyStudnia);
    EXPECT_TRUE(task->CzyLewar);
}

// Guards the mend: the simulation's percentage edit took no typing.
TEST_F(DorvWindow, APercentageTypedIntoTheSimulationMovesTheInflowBar)
{
    ChooseFirstPump();
    form->PageControl1->setCurrentIndex(TDaneDorvent::TabSymulacjaPracy);
    TWetWellPanel* panel = form->Symulacja;
    EXPECT_FALSE(panel->EditQsProcent->isReadOnly());
    panel->EditQsProcent->selectAll();
    QTest::keyClicks(panel->EditQsProcent, QStringLiteral("150"));
    EXPECT_EQ(panel->TrackBar->value(), 150);
    EXPECT_EQ(panel->EditQsProcent->text(), QStringLiteral("150"));
    panel->EditQsProcent->selectAll();
    QTest::keyClicks(panel->EditQsProcent, QStringLiteral("300"));
    Q_EMIT panel->EditQsProcent->editingFinished();
    EXPECT_EQ(panel->TrackBar->value(), 200);
    EXPECT_EQ(panel->EditQsProcent->text(), QStringLiteral("200"));
}

// Guards the mend: "Opory pionu" was crossed by the tank's wall, "[l/s]" by
// the inflow's dimension line, the slab's thickness by the slab's lines,
// "Rz posadowienia" by the lower level's line and the required duty's
// captions by the geometric head's line. The pipeline loss's caption and
// the tank's name still touch the outlines of their pictures.
TEST_F(DorvWindow, DataTabCaptionsStandClearOfItsPictureAndEditsForEveryTank)
{
    QLabel* hst = nullptr;
    for (QLabel* l : form->DataTab->findChildren<QLabel*>())
        if (l->buddy() == form->DataTab->Edit("Hst"))
            hst = l;
    ASSERT_NE(hst, nullptr);
    const struct {
        const char* type;
        bool outsideRoad, siphon, toCollector;
    } cases[] = {{"Lam1200", true, false, false}, {"Pol1200", false, true, true}, {"Bet1500", true, true, false},
                 {"Bet1500", false, false, true}};
    for (const auto& c : cases) {
        task->TypZbStr = QString::fromLatin1(c.type);
        task->CzyTeren = c.outsideRoad;
        task->CzyLewar = c.siphon;
        task->CzyStudnia = !c.toCollector;
        form->RefreshView();
        EXPECT_EQ(CaptionsNotClear(form->DataTab, {hst, form->DataTab->LabNazwaZbiornika}).join("; ").toStdString(), "")
            << c.type << (c.outsideRoad ? "" : " in the road");
    }
}
