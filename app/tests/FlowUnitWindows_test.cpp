// The flow unit is the program's: chosen in one window, it is the unit of
// every other open window at once, which shows its flows and reads what is
// typed in it. Driven as a user has them: the duty-point window with its
// found pumps and a Kvz station open side by side from the main window.
#include "FlowUnits.h"
#include "HalvSettingsTab.h"
#include "Main_Xan.h"
#include "PPS_HalvFormU.h"
#include "PPS_KvzForm.h"
#include "PPS_KvzZad.h"
#include "pump/Pompa.h"
#include "SampleMainWindow.h"
#include "Settings.h"
#include "search/PmpZnalFrm.h"
#include "search/StdZadFrmU.h"
#include "SysUtils.h"
#include "TaskWindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class FlowUnitWindows : public SampleMainWindowTest {
protected:
    void TearDown() override
    {
        FlowUnit = unit_;
        if (window)
            CloseTaskWindows(window);
    }

    // "Punkt pracy" searched to its end: the window and its found pumps.
    TStdZadForm* OpenDutyPointWithFoundPumps()
    {
        auto* form = qobject_cast<TStdZadForm*>(OpenTaskWindow(window, QStringLiteral("Punkt pracy")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->ShowMessage = [this](const QString& text) { messages << text; };
        QTest::mouseClick(form->StartSearchBtn, Qt::LeftButton);
        EXPECT_TRUE(form->ZnalezForm);
        EXPECT_GT(form->GetTask()->GetPompaCount(), 0);
        return form;
    }

    TPPS_KvzForm* OpenKvz()
    {
        auto* form = qobject_cast<TPPS_KvzForm*>(
            OpenTaskWindow(window, QStringLiteral("Przepompownia ścieków KESTROL typ QZK")));
        EXPECT_NE(form, nullptr);
        if (form)
            form->AskYesNoCancel = [](const QString&, const QString&) { return 0; };
        return form;
    }

    // The duty point's "Ustawienia": the radio of that caption clicked.
    static void ChooseInDutyPoint(TStdZadForm* form, const QString& caption)
    {
        ClickTabAsUser(form->PageControlNaPunkt, QStringLiteral("Ustawienia"));
        for (QAbstractButton* radio : form->RadioJedQ->buttons())
            if (radio->text() == caption)
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
    }

    // "Przepompownia HALVORN" as a sewage station.
    TPPS_HalvForm* OpenHalv()
    {
        auto* form = qobject_cast<TPPS_HalvForm*>(OpenTaskWindow(window, QStringLiteral("Przepompownia HALVORN")));
        EXPECT_NE(form, nullptr);
        if (form)
            ChooseFirstKind(form);
        return form;
    }

    static QString CheckedCaption(QButtonGroup* group)
    {
        return group->checkedButton() ? group->checkedButton()->text() : QString();
    }

    static QStringList FlowTitles(TPompyZnalezFrm* found)
    {
        QAbstractItemModel* model = found->Grid->model();
        return {model->headerData(found->FindColumn("QN"), Qt::Horizontal).toString(),
                model->headerData(found->FindColumn("Qr"), Qt::Horizontal).toString()};
    }

private:
    quint8 unit_ = FlowUnit;
};

} // namespace

// Guards the mend: a unit chosen in a station's options left the duty-point
// window showing and reading the old one, and its found list titled the
// new unit's values with the old unit.
TEST_F(FlowUnitWindows, AUnitChosenInAStationIsTheDutyPointWindowsAndItsFoundLists)
{
    TStdZadForm* duty = OpenDutyPointWithFoundPumps();
    ASSERT_NE(duty, nullptr);
    ChooseInDutyPoint(duty, QStringLiteral("[l/s]"));
    ClickTabAsUser(duty->PageControlNaPunkt, QStringLiteral("Punkt pracy"));
    ASSERT_EQ(duty->LabelQwJed->text(), QStringLiteral("[l/s]"));

    TPPS_KvzForm* kvz = OpenKvz();
    ASSERT_NE(kvz, nullptr);
    ShowPageOf(kvz->RadioJedQ->button(1));
    kvz->RadioJedQ->button(1)->click(); // [m3/h]
    ASSERT_EQ(FlowUnit, 1);

    EXPECT_EQ(duty->LabelQwJed->text(), QStringLiteral("[m3/h]"));
    EXPECT_EQ(FlowTitles(duty->ZnalezForm), (QStringList{"Qn [m3/h]", "Qr [m3/h]"}));
    const QModelIndex qr = duty->ZnalezForm->Grid->model()->index(0, duty->ZnalezForm->FindColumn("Qr"));
    EXPECT_EQ(qr.data().toString(), FormatFloat("0.00", duty->GetTask()->GetPompa(0)->Qr));
    EXPECT_EQ(CheckedCaption(duty->RadioJedQ), QStringLiteral("[m3/h]"));
    TypeAsUser(duty->QwEd, QStringLiteral("12") + FormatSettings().DecimalSeparator + QStringLiteral("5"));
    EXPECT_NEAR(duty->GetTask()->GetQw(), 12.5, 1e-9);
}

// Guards the mend: a unit chosen in the duty point's "Ustawienia" left the
// station's "Dane" labelled and reading the old unit.
TEST_F(FlowUnitWindows, AUnitChosenInTheDutyPointIsTheStationsDane)
{
    TPPS_KvzForm* kvz = OpenKvz();
    ASSERT_NE(kvz, nullptr);
    TStdZadForm* duty = OpenDutyPointWithFoundPumps();
    ASSERT_NE(duty, nullptr);
    ChooseInDutyPoint(duty, QStringLiteral("[l/min]"));
    ASSERT_EQ(FlowUnit, 2);

    EXPECT_EQ(kvz->LabQsJedn->text(), QStringLiteral("Qs [l/min]"));
    EXPECT_EQ(CheckedCaption(kvz->RadioJedQ), QStringLiteral("[l/min]"));
    EXPECT_EQ(kvz->EditQs->text(), FlowResultText(kvz->GetTask()->Qs));
    // The user turns to the station's window, then types into it.
    window->MdiClient->setActiveSubWindow(kvz->MdiSubWindow());
    ShowPageOf(kvz->EditQs);
    TypeAsUser(kvz->EditQs, QStringLiteral("100"));
    EXPECT_NEAR(kvz->GetTask()->Qs, 6, 1e-9); // 100 l/min
}

// Guards the mend: "Domyślne" made l/s the unit while the radios went on
// showing the one chosen before.
TEST_F(FlowUnitWindows, DomyslneShowsTheUnitItChoseOnTheRadios)
{
    TStdZadForm* duty = OpenDutyPointWithFoundPumps();
    ASSERT_NE(duty, nullptr);
    ChooseInDutyPoint(duty, QStringLiteral("[m3/min]"));
    ASSERT_EQ(CheckedCaption(duty->RadioJedQ), QStringLiteral("[m3/min]"));
    QTest::mouseClick(duty->OpcjeDomyslne, Qt::LeftButton);
    EXPECT_EQ(FlowUnit, 0);
    EXPECT_EQ(CheckedCaption(duty->RadioJedQ), QStringLiteral("[l/s]"));
    EXPECT_EQ(FlowTitles(duty->ZnalezForm), (QStringList{"Qn [l/s]", "Qr [l/s]"}));
}

// Guards the mend: the Halv station's "Ustawienia" wrote the unit without
// telling the other windows, so the duty-point window went on showing and
// reading the old unit; "Domyślne" there did the same with m3/h.
TEST_F(FlowUnitWindows, AUnitChosenInTheHalvSettingsIsTheDutyPointWindows)
{
    TStdZadForm* duty = OpenDutyPointWithFoundPumps();
    ASSERT_NE(duty, nullptr);
    ChooseInDutyPoint(duty, QStringLiteral("[l/s]"));
    ClickTabAsUser(duty->PageControlNaPunkt, QStringLiteral("Punkt pracy"));
    TPPS_HalvForm* halv = OpenHalv();
    ASSERT_NE(halv, nullptr);
    ClickTabAsUser(halv->PageControl1, QStringLiteral("Ustawienia"));
    const struct {
        const char* caption; // clicked in the Halv window; none: its "Domyślne"
        quint8 unit;
        const char* shown;
    } choices[] = {{"[l/min]", 2, "[l/min]"}, {"[m3/s]", 4, "[m3/s]"}, {nullptr, 1, "[m3/h]"}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.shown);
        if (c.caption) {
            for (QAbstractButton* radio : halv->Opcje->RadioJedQ->buttons())
                if (radio->text() == QLatin1String(c.caption))
                    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
        } else {
            QTest::mouseClick(halv->Opcje->ButDomyslne, Qt::LeftButton);
        }
        ASSERT_EQ(FlowUnit, c.unit);
        const QString shown = QString::fromLatin1(c.shown);
        EXPECT_EQ(CheckedCaption(halv->Opcje->RadioJedQ), shown);
        EXPECT_EQ(duty->LabelQwJed->text(), shown);
        EXPECT_EQ(CheckedCaption(duty->RadioJedQ), shown);
        EXPECT_EQ(FlowTitles(duty->ZnalezForm), (QStringList{"Qn " + shown, "Qr " + shown}));
    }
}
