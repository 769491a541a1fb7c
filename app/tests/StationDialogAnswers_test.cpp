// Every dialog a task window opens from its buttons, menus, status panels
// and double clicks, on a task saved and opened again through "Otwórz",
// answered as a user answers it: "Anuluj", Esc and the close button after
// a change in the dialog, and "OK" without a change, leave the task as it
// was, unmarked, with the window showing what it showed, the found list and
// the chosen pump as they were and a save writing the same bytes; "OK"
// after a change marks the task changed.
#include "CoZorvZadMainForm.h"
#include "DoplywPodKatem.h"
#include "EditN.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "pipeline/KopDodElFrm.h"
#include "pipeline/KopDumElFrm.h"
#include "pipeline/KopFormFrm.h"
#include "pipeline/r_opor.h"
#include "SiecZbMainForm.h"
#include "SiecZbField.h"
#include "SiecZbGridForm.h"
#include "SiecZbOptionsForm.h"
#include "HalvDataTab.h"
#include "HalvUniLeftPanel.h"
#include "HalvUniOpisPanel.h"
#include "PPZ_HalvFormU.h"
#include "Main_Xan.h"
#include "MdiContents.h"
#include "ModalAnswers.h"
#include "DorvDataTab.h"
#include "PPS_HalvFormU.h"
#include "PPS_KvzForm.h"
#include "PPS_PelvForm.h"
#include "PPS_SedvForm.h"
#include "PP_PompyZnalezFormU.h"
#include "pump/Pompa.h"
#include "search/ZadPompSzuk.h"
#include "PrzeplywFoTV.h"
#include "SampleMainWindow.h"
#include "Settings.h"
#include "TaskWindow.h"
#include "WQ_Dane.h"
#include "ZadFrmU.h"
#include "ZadU.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>

namespace station_dialog_answers {

struct TDialogCase {
    const char* name;
    const char* caption; // entry of the task menu
    // Puts the new task where the dialog can be reached.
    std::function<void(TZadForm*)> prepare;
    // Opens the dialog (it runs modally until answered).
    std::function<void(TZadForm*)> open;
    // What the user changes inside the dialog.
    std::function<void(QWidget* dialog)> change;
    // The button that takes what the dialog holds.
    const char* ok = "OK";
    // A dialog whose changes take effect as they are made and which only
    // closes (it has no "Anuluj"): closed without a change by Esc, its close
    // button and ok, and closed by ok after a change.
    bool appliesAtOnce = false;
    // A window that opens beside the task window and stays open (a table, a
    // pipeline window) in place of a dialog: the window opened, answered as
    // the dialog is; none has "Anuluj".
    std::function<QWidget*(TZadForm*)> openHelper = {};
    // The window only shows the task: what the user does there never marks it.
    bool onlyLooks = false;
    // Picks in the reopened window what the dialog is opened for (a look).
    std::function<void(TZadForm*)> pick = {};
};

void PrintTo(const TDialogCase& c, std::ostream* os)
{
    *os << c.name;
}

QLineEdit* Edit(TZadForm* form, const char* name)
{
    return form->findChild<QLineEdit*>(QString::fromLatin1(name));
}

void Type(TZadForm* form, const char* name, const char* text)
{
    QLineEdit* edit = Edit(form, name);
    ASSERT_TRUE(edit) << name;
    ShowPageOf(edit);
    TypeAsUser(edit, QString::fromLatin1(text));
}

void ClickButton(TZadForm* form, const char* name)
{
    auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(button) << name;
    ShowPageOf(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// "Szukaj" on the station as it stands (its data check answered "Nie":
// search with the data as they are) and the first pump found chosen.
void SearchAndChoose(TZadForm* form)
{
    auto* szukaj = form->findChild<QPushButton*>(QStringLiteral("SzukajBtn"));
    ASSERT_TRUE(szukaj);
    ShowPageOf(szukaj);
    {
        TModalAnswers answers({Press(QMessageBox::No), Press(QMessageBox::No)});
        QTest::mouseClick(szukaj, Qt::LeftButton);
    }
    auto* found = form->findChild<TPP_PompyZnalezForm*>();
    ASSERT_TRUE(found);
    auto* task = qobject_cast<TZadSzukPomp*>(form->Zadanie());
    ASSERT_TRUE(task && task->GetPompaCount() > 0);
    found->Grid->setCurrentIndex(found->Grid->model()->index(0, 0));
    TModalAnswers answers({Press(QMessageBox::Ok)});
    QTest::mouseClick(found->ButWybierz, Qt::LeftButton);
    ASSERT_TRUE(task->GetSelectedPompa());
}

// The data typed, then a pump searched for and chosen.
std::function<void(TZadForm*)> WithChosenPump(std::function<void(TZadForm*)> data)
{
    return [data](TZadForm* form) {
        data(form);
        SearchAndChoose(form);
    };
}

// Each edit of that name typed into in turn.
void TypeAll(TZadForm* form, std::initializer_list<std::pair<const char*, const char*>> typed)
{
    for (const auto& [name, text] : typed)
        Type(form, name, text);
}

void SedvFamilyData(TZadForm* form)
{
    TypeAll(form, {{"Rz_terenu", "100"}, {"Rz_dopl", "97"}, {"Rz_tlocz", "98"}, {"Rz_kol", "104"}, {"Qs", "12"}});
}

// The first stub dragged over the ring to the top of the plan.
void DragFirstStub(QWidget* dialog)
{
    auto* d = qobject_cast<TDoplywPodKatem*>(dialog);
    ASSERT_TRUE(d);
    const QPoint from = d->Rura(1)->GetBounds().center();
    const QPoint centre(TDoplywPodKatem::kBevelLeft + TDoplywPodKatem::kBevelWidth / 2,
                        TDoplywPodKatem::kBevelTop + TDoplywPodKatem::kBevelHeight / 2);
    const int r = TDoplywPodKatem::kBevelWidth / 2 + TDoplywPodKatem::kStub / 2;
    QTest::mousePress(d, Qt::LeftButton, {}, from);
    QTest::mouseMove(d, centre + QPoint(r / 2, -r));
    QTest::mouseMove(d, centre + QPoint(3, -r));
    QTest::mouseRelease(d, Qt::LeftButton, {}, centre + QPoint(3, -r));
    ASSERT_TRUE(d->Moved());
}

// Another radio button of a tank choice.
void ChooseAnotherRadio(QWidget* dialog)
{
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
        if (!radio->isChecked() && radio->isEnabled() && radio->isVisibleTo(dialog)) {
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2)); // on its circle
            return;
        }
    ADD_FAILURE() << "no other radio button";
}

// A consumer category added to the inflow estimate with its details as
// they come.
void AddCategory(QWidget* dialog)
{
    auto* d = qobject_cast<TFormNaplywSciekow*>(dialog);
    ASSERT_TRUE(d);
    QTreeWidgetItem* leaf = d->TreeView1->topLevelItem(0);
    while (leaf && leaf->childCount() > 0)
        leaf = leaf->child(0);
    ASSERT_TRUE(leaf);
    d->TreeView1->setCurrentItem(leaf);
    d->RunDetails = [](QDialog&) { return int(QDialog::Accepted); };
    d->DodajClick();
}

// Another count of pumps in a tank choice.
void ChooseAnotherPumpCount(QWidget* dialog)
{
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
        if (radio->text().contains(QStringLiteral("Pomp"), Qt::CaseInsensitive) && !radio->isChecked()
            && radio->isEnabled() && radio->isVisibleTo(dialog)) {
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
            return;
        }
    ADD_FAILURE() << "no other pump count";
}

// A number typed into the dialog's edit of that name and left.
std::function<void(QWidget*)> TypeIntoDialog(const char* name, const char* text)
{
    return [name, text](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        TypeAsUser(edit, QString::fromLatin1(text));
    };
}

template <class Form> Form* As(TZadForm* form)
{
    auto* f = qobject_cast<Form*>(form);
    EXPECT_TRUE(f);
    return f;
}

// Another mark of a drawing switched on or off.
void ToggleFirstCheckBox(QWidget* dialog)
{
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        if (box->isEnabled() && box->isVisibleTo(dialog)) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            return;
        }
    ADD_FAILURE() << "no check box";
}

// A KOP task whose pipeline holds one element, made as the user's pick
// from the list makes it.
std::function<void(TZadForm*)> KopWith(std::function<TElemAbstract*()> make)
{
    return [make](TZadForm* f) {
        auto* kop = qobject_cast<TKopZad*>(f->Zadanie());
        ASSERT_TRUE(kop);
        TElemAbstract* element = make();
        element->SetNazwa(QStringLiteral("Element"));
        element->Setd(0.1);
        element->Setl(1);
        kop->ElList()->Add(element);
        kop->Changed();
    };
}

template <class Element> std::function<void(TZadForm*)> KopWith()
{
    return KopWith([] { return new Element; });
}

void OpenFirstElement(TZadForm* f)
{
    As<TRura>(f)->EditElem(0);
}

// A number typed into the editor's edit that member names, and left.
template <class Editor, class Edit> std::function<void(QWidget*)> TypeIntoEditor(Edit* Editor::*member, const char* text)
{
    return [member, text](QWidget* dialog) {
        auto* editor = qobject_cast<Editor*>(dialog);
        ASSERT_TRUE(editor);
        TypeAsUser(editor->*member, QString::fromLatin1(text));
    };
}

// The pipeline window opened last by form.
QWidget* OpenedPipeline(TZadForm* form)
{
    for (TRura* pipeline : form->window()->findChildren<TRura*>())
        if (pipeline->isVisible() && pipeline->Zadanie() != form->Zadanie())
            return pipeline;
    return nullptr;
}

// A Nikuradse pipe added to the pipeline window's list, its diameter typed
// into its editor.
void AddPipe(QWidget* window)
{
    auto* pipeline = qobject_cast<TRura*>(window);
    ASSERT_TRUE(pipeline);
    TModalAnswers answers({[](QWidget* dialog) {
        auto* editor = qobject_cast<TDodajFormulaElemForm*>(dialog);
        ASSERT_TRUE(editor);
        TypeAsUser(editor->DEd, QStringLiteral("80"));
        QTest::mouseClick(editor->OKBtn, Qt::LeftButton);
    }});
    pipeline->AddFormula(2);
    EXPECT_TRUE(answers.AllGiven());
}

// A dry horizontal mounting with a flow: its pipes' windows open.
void HalvUniData(TZadForm* form)
{
    auto* halv = As<TPPZ_HalvForm>(form);
    for (QToolButton* b : halv->Montaz->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("2) Montaż na sucho poziomy"))
            QTest::mouseClick(b, Qt::LeftButton);
    TypeAsUser(halv->Procedura->EditQwp, QStringLiteral("10"));
}

// The schematic's element picked.
std::function<void(TZadForm*)> PickHalvElement(int element)
{
    return [element](TZadForm* f) {
        auto* halv = As<TPPZ_HalvForm>(f);
        halv->Zad()->SelectedElement = element;
        halv->RefreshView();
    };
}

// The picked pipe's pipeline window, opened by its calculator button.
void OpenHalvPipe(TZadForm* f)
{
    QPushButton* calculator = As<TPPZ_HalvForm>(f)->Opis->Kalkulator;
    ShowPageOf(calculator);
    QTest::mouseClick(calculator, Qt::LeftButton);
}

void HalvData(TZadForm* form)
{
    auto* halv = As<TPPS_HalvForm>(form);
    QTest::mouseClick(halv->findChild<QWidget*>(QStringLiteral("LabMontSciekowa")), Qt::LeftButton);
    TypeAll(form, {{"EditRz_terenu", "100"}, {"EditRz_napl", "98,5"}, {"EditRz_tlocz", "99"}, {"EditRz_kol", "106"},
                   {"EditQs", "10"}});
}

void KvzData(TZadForm* form)
{
    TypeAll(form, {{"EditRz_terenu", "100"}, {"EditRz_dopl", "98"}, {"EditRz_tlocz", "99"}, {"EditRz_kol", "104"},
                   {"EditQs", "10"}});
}

void DorvData(TZadForm* form)
{
    TypeAll(form, {{"EditRz_terenu", "100"}, {"EditRz_dopl", "97,5"}, {"EditRz_tlocz", "98"}, {"EditRz_kolt", "104"},
                   {"EditQs", "20"}});
}

const TDialogCase kCases[] = {
    {"SedrinKatDoplywu", "Przepompownia SEDRIN", SedvFamilyData, [](TZadForm* f) { ClickButton(f, "SBKat"); },
     DragFirstStub},
    {"PelvonKatDoplywu", "Przepompownia PELVON", SedvFamilyData, [](TZadForm* f) { ClickButton(f, "SBKat"); },
     DragFirstStub},
    {"KestrolQzkKatyDoplywu", "Przepompownia ścieków KESTROL typ QZK", KvzData,
     [](TZadForm* f) { ClickButton(f, "sbKat"); }, DragFirstStub},
    {"SedrinWyborZbiornika", "Przepompownia SEDRIN",
     [](TZadForm* f) {
         SedvFamilyData(f);
         As<TPPS_SedvForm>(f)->StatusPanelClick(0); // manual design
     },
     [](TZadForm* f) { As<TPPS_SedvForm>(f)->StatusPanelClick(2); }, ChooseAnotherRadio},
    {"PelvonWyborZbiornika", "Przepompownia PELVON",
     [](TZadForm* f) {
         SedvFamilyData(f);
         As<TPPS_PelvForm>(f)->PopItemReczny->trigger();
     },
     [](TZadForm* f) { As<TPPS_PelvForm>(f)->StatusPanelClick(2); }, ChooseAnotherRadio},
    {"KestrolQzkWyborZbiornika", "Przepompownia ścieków KESTROL typ QZK",
     [](TZadForm* f) {
         Type(f, "EditQs", "10");
         As<TPPS_KvzForm>(f)->SetAutomatic(false);
     },
     [](TZadForm* f) { As<TPPS_KvzForm>(f)->StatusPanelClick(1); }, ChooseAnotherRadio},
    // The pump kind (with or without a grinder) from the status bar.
    {"KestrolQzkTypPompy", "Przepompownia ścieków KESTROL typ QZK",
     WithChosenPump(KvzData),
     [](TZadForm* f) { As<TPPS_KvzForm>(f)->StatusPanelClick(4); }, ChooseAnotherRadio},
    {"HalvornNaplywSciekow", "Przepompownia HALVORN", WithChosenPump(HalvData), [](TZadForm* f) { ClickButton(f, "BQs"); },
     AddCategory},
    {"DorventNaplywSciekow", "Przepompownia DORVENT", WithChosenPump(DorvData), [](TZadForm* f) { ClickButton(f, "BQs"); },
     AddCategory},
    // The pump count alone is a change; an unchanged OK keeps the tank's
    // exact height and every level.
    {"DorventWyborZbiornika", "Przepompownia DORVENT",
     [](TZadForm* f) {
         DorvData(f);
         As<TDaneDorvent>(f)->StatusPanelClicked(3); // manual design
     },
     [](TZadForm* f) { As<TDaneDorvent>(f)->StatusPanelClicked(4); }, ChooseAnotherPumpCount},
    {"HalvornWyborZbiornika", "Przepompownia HALVORN",
     [](TZadForm* f) {
         HalvData(f);
         As<TPPS_HalvForm>(f)->StatusPanelClicked(0); // manual design
     },
     [](TZadForm* f) { As<TPPS_HalvForm>(f)->StatusPanelClicked(3); }, ChooseAnotherPumpCount},
    // Each element editor of the pipeline window works on a copy of its
    // element.
    {"KopOporMiejscowy", "KOP",
     KopWith([] {
         auto* opor = new TOporMiejscowyFormula;
         opor->SetLambdaVal(0.5);
         return opor;
     }),
     OpenFirstElement, TypeIntoDialog("edLamda", "9,99")},
    {"KopElement", "KOP", KopWith<TElement>(), OpenFirstElement,
     TypeIntoEditor(&TDodajElemForm::LenEdit, "25")},
    {"KopStalaStrata", "KOP", KopWith<TElemConstDH>(), OpenFirstElement,
     TypeIntoEditor(&TDodajElemForm::LenEdit, "3")},
    {"KopPN", "KOP", KopWith<TPNElem>(), OpenFirstElement, TypeIntoEditor(&TDodajFormulaElemForm::DEd, "80")},
    {"KopNikuradse", "KOP", KopWith<TNikElem>(), OpenFirstElement,
     TypeIntoEditor(&TDodajFormulaElemForm::LEd, "12")},
    {"KopHazenWilliams", "KOP", KopWith<THazenElem>(), OpenFirstElement,
     TypeIntoEditor(&TDodajFormulaElemForm::DEd, "80")},
    {"KopElementUmowny", "KOP", KopWith<TDummyElem>(), OpenFirstElement,
     TypeIntoEditor(&TDodajDummyElemForm::IloscEd, "5")},
    // The tank drawing's properties take effect as they are set.
    {"KestrolQzkWlasciwosciRysunku", "Przepompownia ścieków KESTROL typ QZK", KvzData,
     [](TZadForm* f) {
         QPushButton* button = As<TPPS_KvzForm>(f)->BtnWlasciwosci;
         ShowPageOf(button);
         QTest::mouseClick(button, Qt::LeftButton);
     },
     ToggleFirstCheckBox, "Zamknij", true},
    // The heat demand: a cancelled or unchanged dialog keeps the found
    // list and the chosen pump.
    {"ZorvCoZapotrzebowanieCiepla", "Układ  CO - ZORV", [](TZadForm*) {},
     [](TZadForm* f) { QTest::mouseClick(As<TCoZorvMForm>(f)->btnPiec, Qt::LeftButton); },
     TypeIntoDialog("edA", "321")},
    // The Halv universal system's pipes: each window takes each element as
    // it is added.
    {"HalvUniRurociagSsawny", "Uniwersalny układ pompowy HALVORN", HalvUniData, OpenHalvPipe, AddPipe, "OK", true,
     {}, false, PickHalvElement(1)},
    {"HalvUniRurociagTloczny", "Uniwersalny układ pompowy HALVORN", HalvUniData, OpenHalvPipe, AddPipe, "OK", true,
     {}, false, PickHalvElement(5)},
    // The well's pipeline window takes each element as it is added.
    {"VelmStudniaZbiornikOtwartyKop", "Studnia -> Zbiornik otwarty", [](TZadForm*) {}, {}, AddPipe, "OK", true,
     [](TZadForm* f) {
         QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("KopBtn")), Qt::LeftButton);
         return OpenedPipeline(f);
     }},
    {"VelmStudniaZbiornikCisnieniowyKop", "Studnia -> Zbiornik ciśnieniowy", [](TZadForm*) {}, {}, AddPipe, "OK",
     true,
     [](TZadForm* f) {
         QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("KopBtn")), Qt::LeftButton);
         return OpenedPipeline(f);
     }},
    // The network's tables only show it: picking the rows they list is a look.
    {"SiecZbiorczaTabelaWezlow", "Sieć zbiorcza", [](TZadForm*) {}, {},
     [](QWidget* table) {
         auto* t = qobject_cast<TSiecZbGridForm*>(table);
         ASSERT_TRUE(t);
         QTest::mouseClick(t->Wybrane, Qt::LeftButton, {}, QPoint(6, t->Wybrane->height() / 2));
         QTest::mouseClick(t->DodajBtn, Qt::LeftButton);
     },
     nullptr, false, [](TZadForm* f) -> QWidget* { return As<TSiecZbMainForm>(f)->OpenTable(TSiecZbGridForm::Wezly); },
     true},
    {"SiecZbiorczaOpcje", "Sieć zbiorcza", [](TZadForm*) {},
     [](TZadForm* f) { As<TSiecZbMainForm>(f)->ActOpcje->trigger(); },
     [](QWidget* dialog) {
         auto* options = qobject_cast<TSiecZbOptionsForm*>(dialog);
         ASSERT_TRUE(options);
         TypeAsUser(options->EditLewa, QStringLiteral("-75"));
     }},
};

enum class TAnswer { Anuluj, Esc, CloseButton, OkUnchanged, OkChanged };

class StationDialogAnswers : public SampleMainWindowTest, public ::testing::WithParamInterface<TDialogCase> {
protected:
    // Opens the dialog on form and answers it.
    static void Answer(TZadForm* form, const TDialogCase& c, TAnswer answer)
    {
        const auto respond = [&](QWidget* dialog) {
            if (answer == TAnswer::OkChanged || (answer != TAnswer::OkUnchanged && !c.appliesAtOnce))
                c.change(dialog);
            const auto button = [dialog](const char* text) {
                for (QPushButton* b : dialog->findChildren<QPushButton*>())
                    if (QString(b->text()).remove(u'&') == QString::fromUtf8(text) && b->isVisible())
                        return b;
                return static_cast<QPushButton*>(nullptr);
            };
            switch (answer) {
            case TAnswer::Anuluj:
                QTest::mouseClick(button("Anuluj"), Qt::LeftButton);
                break;
            case TAnswer::Esc:
                QTest::keyClick(dialog, Qt::Key_Escape);
                break;
            case TAnswer::CloseButton:
                (MdiFrameOf(dialog) ? MdiFrameOf(dialog) : dialog)->close();
                break;
            case TAnswer::OkUnchanged:
            case TAnswer::OkChanged:
                QTest::mouseClick(button(c.ok), Qt::LeftButton);
                break;
            }
        };
        if (c.openHelper) {
            QWidget* helper = c.openHelper(form);
            ASSERT_TRUE(helper);
            respond(helper);
            QCoreApplication::processEvents();
            EXPECT_FALSE(helper->isVisible());
            return;
        }
        TModalAnswers answers({respond});
        c.open(form);
        EXPECT_TRUE(answers.AllGiven());
    }

    static QStringList EditTexts(TZadForm* form)
    {
        QStringList texts;
        // A dialog or helper the window keeps for its next opening is not
        // the window.
        for (const QLineEdit* e : form->findChildren<QLineEdit*>())
            if (e->window() == form->window())
                texts << e->objectName() + QLatin1Char('=') + e->text();
        texts.sort(); // a panel built again holds its edits in another order
        return texts;
    }

    // The found list with each pump's working point and score, in its
    // order, and the chosen pump last.
    static QStringList FoundAndChosen(TZadForm* form)
    {
        QStringList found;
        auto* task = qobject_cast<TZadSzukPomp*>(form->Zadanie());
        if (!task)
            return found;
        for (int i = 0; i < task->GetPompaCount(); ++i) {
            const TPompa* p = task->GetPompa(i);
            found << QStringLiteral("%1 %2 %3 %4").arg(p->GetNazwa()).arg(p->Qr, 0, 'g', 12).arg(p->Hr, 0, 'g', 12)
                         .arg(p->WDobroci, 0, 'g', 12);
        }
        found << (task->GetSelectedPompa() ? task->GetSelectedPompa()->GetNazwa() : QStringLiteral("none chosen"));
        return found;
    }

    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_P(StationDialogAnswers, CancelledOrUnchangedDialogLeavesTheReopenedTaskAsItWasAndAChangedOkMarksIt)
{
    const TDialogCase& c = GetParam();
    TUserScreenSize screen(window);
    TWindowManagerStandIn windowManager(window);
    QDir(ProgramDir).mkpath(QStringLiteral("Archiwum"));
    const QString file = QStringLiteral("dialog%1.tbz").arg(QString::fromLatin1(c.name));
    const QString path = ProgramDir + QStringLiteral("Archiwum/") + file;

    auto* made = qobject_cast<TZadForm*>(OpenTaskWindow(window, QString::fromUtf8(c.caption)));
    ASSERT_TRUE(made && made->Zadanie());
    c.prepare(made);
    made->Zadanie()->SaveToFile(path);
    CloseTaskWindows(window);

    auto* opened = qobject_cast<TZadForm*>(OpenThroughOtworz(window, file));
    ASSERT_TRUE(opened && opened->Zadanie());
    if (c.pick)
        c.pick(opened);
    ASSERT_FALSE(opened->HasUnsavedChanges());
    const QStringList shown = EditTexts(opened);
    const QStringList found = FoundAndChosen(opened);
    // What a save writes of the task as opened (a station may complete its
    // results on reading).
    const QString before = ProgramDir + QStringLiteral("Archiwum/before") + file;
    opened->Zadanie()->SaveToFile(before);
    for (const auto& [answer, name] : {std::pair{TAnswer::Anuluj, "Anuluj"},
                                       {TAnswer::Esc, "Esc"},
                                       {TAnswer::CloseButton, "close button"},
                                       {TAnswer::OkUnchanged, "OK without a change"}}) {
        if (answer == TAnswer::Anuluj && (c.appliesAtOnce || c.openHelper))
            continue;
        if (answer == TAnswer::OkUnchanged && !c.ok)
            continue;
        SCOPED_TRACE(name);
        Answer(opened, c, answer);
        EXPECT_FALSE(opened->HasUnsavedChanges());
        EXPECT_EQ(EditTexts(opened).join(u'\n').toStdString(), shown.join(u'\n').toStdString());
        EXPECT_EQ(FoundAndChosen(opened), found);
    }
    const QString again = ProgramDir + QStringLiteral("Archiwum/again") + file;
    opened->Zadanie()->SaveToFile(again);
    EXPECT_EQ(Bytes(again), Bytes(before));

    if (!c.onlyLooks) {
        Answer(opened, c, TAnswer::OkChanged);
        EXPECT_TRUE(opened->HasUnsavedChanges());
    }
    opened->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    CloseTaskWindows(window);
}

INSTANTIATE_TEST_SUITE_P(EveryStationDialog, StationDialogAnswers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TDialogCase>& info) { return std::string(info.param.name); });

} // namespace station_dialog_answers
