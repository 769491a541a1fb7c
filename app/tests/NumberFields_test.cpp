// Every number edit of every task window reads through its number field:
// "1e400", "-5", "nan" and "abc", typed into it and left with Tab, are
// refused when the field cannot take what the edit then holds, with the
// field's message naming it and its range; the edit and the task keep the
// old value. A field that takes negative values takes "-5"; keys an edit
// drops leave it as it was. The dialogs a task window opens are held alike,
// each reached by the user's road from its window.
#include "CoZorvZadMainForm.h"
#include "DorvDataTab.h"
#include "FlowUnits.h"
#include "filters/FiltZadFrmU.h"
#include "overlay/PrzeglCharSkladU.h"
#include "HalvDataTab.h"
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "PPS_HalvFormU.h"
#include "PPS_KvzForm.h"
#include "PrzeplywFoTV.h"
#include "SampleMainWindow.h"
#include "SiecZbMainForm.h"
#include "SiecZbOptionsForm.h"
#include "SiecZbPages.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "SysUtils.h"
#include "TaskLauncher.h"
#include "TaskWindow.h"
#include "ZHRDaneTab.h"
#include "ZHRPkForm.h"
#include "ZHRZad.h"
#include "WQ_Dane.h"
#include "ZHRZadForm.h"
#include "ZadFrmU.h"
#include "ZadU.h"
#include "pipeline/r_opor.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

namespace {

// Typed into every number edit of every task window, one after another.
const char* const kInputs[] = {"1e400", "-5", "nan", "abc"};

// Edits of names and descriptions: text, not numbers (the rejection
// probe's field takes a pump's name).
const QStringList kTextEdits{"EditOpiOpiWez", "EditOpiOpiRur", "EditOpiOpiZb", "EditNazwa",
                             "NazwaEd",       "edNazwa",       "LabSprawdzPompa"};

class NumberFields : public SampleMainWindowTest {
protected:
    void TearDown() override { CloseTaskWindows(window); }
};

// The edits of the window a user can type a number into.
QList<QLineEdit*> NumberEditsOf(QWidget* form)
{
    QList<QLineEdit*> edits;
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
        QWidget* owner = e->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner) || e->window() != form->window() ||
            kTextEdits.contains(e->objectName()))
            continue;
        ShowPageOf(e);
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
            edits << e;
    }
    return edits;
}

// The task's values, to see that a refused entry changed none of them.
QStringList ValuesOf(const QObject* task)
{
    QStringList values;
    const QMetaObject* meta = task->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        values << QString::fromLatin1(meta->property(i).name()) + u'=' + meta->property(i).read(task).toString();
    return values;
}

// Types text into edit as keys and leaves it with Tab; what the edit held
// just before Tab.
QString TypeAndLeave(QLineEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    const QString typed = edit->text();
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
    return typed;
}

QString NameOf(const QLineEdit* edit)
{
    const TNumberField field = NumberFieldOf(edit);
    return edit->objectName().isEmpty() ? field.caption : edit->objectName();
}

TEST_F(NumberFields, EveryTaskWindowRefusesValuesItsNumberEditsCannotTake)
{
    const TUserScreenSize screen(window);
    int checked = 0;
    for (TTaskAction* entry : TaskEntries(window->mnuZadania)) {
        SCOPED_TRACE(entry->text().toStdString());
        auto* form = qobject_cast<TZadForm*>(OpenTaskWindow(window, entry->text()));
        ASSERT_TRUE(form && form->Zadanie());
        ChooseFirstKind(form);
        const QList<QLineEdit*> edits = NumberEditsOf(form);
        EXPECT_FALSE(edits.isEmpty());
        for (QLineEdit* edit : edits) {
            SCOPED_TRACE(NameOf(edit).toStdString());
            ASSERT_TRUE(HasNumberField(edit)) << "a number edit without its field";
            const TNumberField field = NumberFieldOf(edit);
            EXPECT_FALSE(field.caption.isEmpty());
            for (const char* input : kInputs) {
                SCOPED_TRACE(input);
                ShowPageOf(edit);
                const QString before = edit->text();
                const QStringList values = ValuesOf(form->Zadanie());
                TModalAnswers refusals({}); // each message read and closed
                const QString typed = TypeAndLeave(edit, QString::fromLatin1(input));
                double value = 0;
                if (typed == before || ReadNumberField(typed, field, value))
                    continue; // dropped keys, or a value the field takes
                ASSERT_FALSE(refusals.Messages.isEmpty());
                EXPECT_EQ(refusals.Messages.constFirst().toStdString(), NumberFieldMessage(field).toStdString());
                EXPECT_EQ(edit->text().toStdString(), before.toStdString());
                EXPECT_EQ(ValuesOf(form->Zadanie()).join(u' ').toStdString(), values.join(u' ').toStdString());
                ++checked;
            }
        }
        CloseTaskWindows(window);
    }
    EXPECT_GT(checked, 200);
}

// The field's words: the caption with its unit, and the range.
TEST_F(NumberFields, TheMessageNamesTheFieldAndItsRange)
{
    const quint8 unit = FlowUnit;
    FlowUnit = 0; // l/s
    QWidget* form = OpenTaskWindow(window, QStringLiteral("Przepompownia ścieków KESTROL typ QZK"));
    ASSERT_NE(form, nullptr);
    auto* qs = form->findChild<QLineEdit*>(QStringLiteral("EditQs"));
    ASSERT_NE(qs, nullptr);
    EXPECT_EQ(NumberFieldMessage(NumberFieldOf(qs)),
              QStringLiteral("Wartość pola „Qs [l/s]” musi leżeć w przedziale od 0 do 100000."));
    FlowUnit = unit;
}

// The hourly tables of a pressure set ("Rozbiór", the collectors'
// pressures) refuse what their column cannot take and keep the hour's value.
TEST_F(NumberFields, PressureSetHourTablesRefuseValuesTheyCannotTake)
{
    for (const char* caption : {"Zestaw hydroforowy - VELM", "Zestaw hydroforowy  - ZORV"}) {
        SCOPED_TRACE(caption);
        auto* form = qobject_cast<TZHRZadForm*>(OpenTaskWindow(window, QString::fromUtf8(caption)));
        ASSERT_TRUE(form && form->Task());
        for (const char* editor : {"Rozbiór", "Ciśnienie Pks", "Ciśnienie Pkt"}) {
            SCOPED_TRACE(editor);
            TZHRPkForm* table = form->Dane->OpenEditor(QString::fromUtf8(editor));
            ASSERT_NE(table, nullptr);
            for (const char* input : kInputs) {
                SCOPED_TRACE(input);
                const QString before = table->Grid->item(5, 1)->text();
                const double hour = table->GetHourValue(6);
                double value = 0;
                const bool takes = ReadNumberField(QString::fromLatin1(input), table->HourField(), value);
                TModalAnswers refusals({});
                table->Grid->item(5, 1)->setText(QString::fromLatin1(input));
                if (takes)
                    continue;
                EXPECT_EQ(refusals.Messages, QStringList{NumberFieldMessage(table->HourField())});
                EXPECT_EQ(table->Grid->item(5, 1)->text(), before);
                EXPECT_EQ(table->GetHourValue(6), hour);
            }
        }
        CloseTaskWindows(window);
    }
}

// The dialogs a road brings up, as they come: each dialog's number edits
// typed into, the refusals' message boxes read and closed, and the dialog
// closed once checked. A dialog opened from a dialog is checked in turn.
struct TDialogChecks;
void CheckRefusals(QLineEdit* edit, TDialogChecks& checks);

struct TDialogChecks {
    std::function<void(QWidget*)> prepare; // what the road does in a dialog first
    // What is checked in each number edit of a dialog.
    std::function<void(QLineEdit*, TDialogChecks&)> check = CheckRefusals;
    QStringList faults;
    QList<QPointer<QWidget>> seen;
    QStringList messages;
    QStringList dialogs; // the classes of the dialogs checked
    int checked = 0;     // the refusals checked
};

void CheckNumberEdits(QWidget* form, TDialogChecks& checks);

class TDialogPoller : public QObject {
public:
    explicit TDialogPoller(TDialogChecks& checks) : checks_(checks)
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &TDialogPoller::Poll);
        timer_.start();
    }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            checks_.messages << box->text();
            box->close();
            return;
        }
        if (checks_.seen.contains(modal))
            return;
        checks_.seen << modal;
        {
            TDialogPoller nested(checks_); // this one's timer waits while it checks
            if (checks_.prepare)
                checks_.prepare(modal);
            CheckNumberEdits(modal, checks_);
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    TDialogChecks& checks_;
    QTimer timer_;
};

void CheckNumberEdits(QWidget* form, TDialogChecks& checks)
{
    const QString kind = QString::fromLatin1(form->metaObject()->className());
    SCOPED_TRACE(kind.toStdString());
    checks.dialogs << kind;
    for (QLineEdit* edit : NumberEditsOf(form)) {
        SCOPED_TRACE(NameOf(edit).toStdString());
        ASSERT_TRUE(HasNumberField(edit)) << "a number edit without its field";
        checks.check(edit, checks);
    }
}

// Each of kInputs typed and left: a value the field cannot take is refused
// with its message and the edit shows again what it showed.
void CheckRefusals(QLineEdit* edit, TDialogChecks& checks)
{
    for (const char* input : kInputs) {
        SCOPED_TRACE(input);
        ShowPageOf(edit);
        const TNumberField field = NumberFieldOf(edit);
        EXPECT_FALSE(field.caption.isEmpty());
        const QString before = edit->text();
        const qsizetype told = checks.messages.size();
        const QString typed = TypeAndLeave(edit, QString::fromLatin1(input));
        double value = 0;
        if (typed == before || ReadNumberField(typed, field, value))
            continue;
        ASSERT_GT(checks.messages.size(), told);
        EXPECT_EQ(checks.messages.at(told).toStdString(), NumberFieldMessage(field).toStdString());
        EXPECT_EQ(edit->text().toStdString(), before.toStdString());
        ++checks.checked;
    }
}

// A value with more decimals than the edit shows, typed and left with Tab,
// then a click into the edit and Tab, nothing typed: the edit stands for
// the value typed (NumberOf) through both, whatever it shows.
void CheckHeldNumber(QLineEdit* edit, TDialogChecks& checks)
{
    ShowPageOf(edit);
    const TNumberField field = NumberFieldOf(edit);
    const QChar separator = FormatSettings().DecimalSeparator;
    const QString shown = edit->text().trimmed();
    const QString typed = shown + (shown.contains(separator) ? QString() : QString(separator)) + QStringLiteral("37");
    double value = 0;
    if (field.whole || !ReadNumberField(typed, field, value))
        return;
    TypeAndLeave(edit, typed);
    const auto standsFor = [&](const char* after) {
        const double now = NumberOf(edit);
        if (std::fabs(now - value) > 1e-9 * std::max(1.0, std::fabs(value)))
            checks.faults << QStringLiteral("%1 %2: typed \"%3\", stands for %4 (shows \"%5\") after %6")
                                 .arg(QString::fromLatin1(edit->window()->metaObject()->className()), NameOf(edit), typed)
                                 .arg(now, 0, 'g', 12)
                                 .arg(edit->text(), QString::fromLatin1(after));
    };
    standsFor("Tab");
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
    standsFor("a click and Tab");
    ++checks.checked;
}

// The task window of that caption, its first kind chosen.
template <class Form> Form* TaskWindowOf(TTarsilGlowneOkno* window, const char* caption)
{
    QWidget* form = OpenTaskWindow(window, QString::fromUtf8(caption));
    if (form)
        ChooseFirstKind(form);
    return qobject_cast<Form*>(form);
}

// Types into the window's edits of those names, as a user does.
void TypeData(QWidget* form, const QList<std::pair<const char*, const char*>>& values)
{
    for (const auto& [name, text] : values)
        if (auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name))) {
            ShowPageOf(edit);
            TypeInto(edit, QString::fromLatin1(text));
        }
}

// The pipeline window's fittings of that group, the first of them added.
void AddFitting(TTarsilGlowneOkno* window, const char* group)
{
    auto* form = TaskWindowOf<TRura>(window, "KOP");
    if (!form)
        return;
    for (QTreeWidgetItemIterator it(form->TreeOutLn); *it; ++it)
        if ((*it)->text(0) == QString::fromUtf8(group)) {
            form->TreeClick(*it);
            form->AddFromDB();
            return;
        }
}

// The sewer network with a branch from the collector and a station into
// the branch's node; the element of that kind selected (a station or the node).
TSiecZbMainForm* SewerNetwork(TTarsilGlowneOkno* window, bool selectStation)
{
    auto* form = TaskWindowOf<TSiecZbMainForm>(window, "Sieć zbiorcza");
    if (!form || !form->Task())
        return nullptr;
    form->ShowMessage = [](const QString&) {};
    TSiecZbZad* task = form->Task();
    TSiecZbWezel* node = task->AddBranch(task->Root(), task->Root()->X + 50, task->Root()->Y + 60)->Inlet();
    TSiecZbPompow* station = task->AddStation(node);
    form->RefreshView();
    form->SelectElement(selectStation ? static_cast<TSiecZbElemAbstr*>(station) : node);
    return form;
}

// A road from the main window to a task window's dialog: go takes it and
// gives the window it left to check when that is no modal dialog; reached
// names the classes of the windows the road must reach.
struct TDialogRoad {
    const char* name;
    std::function<QWidget*(TTarsilGlowneOkno*)> go;
    QStringList reached;
    std::function<void(QWidget*)> prepare = {};
};

// The dialog's sizes given by hand: their "domyślna" boxes cleared.
void SizesByHand(QWidget* dialog)
{
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        if (box->text() == u"domyślna" && box->isChecked())
            box->click();
}

// A category of the inflow calculator added: its details dialog, with the
// demand and its factors typed by the user.
void AddInflowCategory(QWidget* dialog)
{
    if (auto* calculator = qobject_cast<TFormNaplywSciekow*>(dialog))
        for (QTreeWidgetItemIterator it(calculator->TreeView1); *it; ++it)
            if ((*it)->text(0).contains(QStringLiteral("Mieszkanie z łazienką"))) {
                calculator->TreeView1->setCurrentItem(*it);
                calculator->DodajClick();
                return;
            }
}

// The network options' "Wczytaj..." given the sample map: it asks for the
// map's origin.
void LoadSampleMap(QWidget* dialog)
{
    if (auto* options = qobject_cast<TSiecZbOptionsForm*>(dialog)) {
        options->AskMapFile = [] { return QStringLiteral(TARSIL_BINARY_DIR "/app/Archiwum/Mapa_sieci.dxf"); };
        options->WczytajBtn->click();
    }
}

const TDialogRoad kDialogRoads[] = {
    {"KOP > Zasuwy > element bazy",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         AddFitting(w, "Zasuwy");
         return nullptr;
     },
     {"TDodajElemForm"}},
    {"KOP > Trójniki > element nie podlegający obliczeniom",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         AddFitting(w, "Trójniki");
         return nullptr;
     },
     {"TDodajDummyElemForm"}},
    {"KOP > formuły",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         if (auto* form = TaskWindowOf<TRura>(w, "KOP"))
             for (int row = 0; row < form->SiatkaFormul->rowCount(); ++row)
                 form->AddFormula(row);
         return nullptr;
     },
     {"TPNForm", "TOporMiejscEdForm", "TDodajFormulaElemForm"}},
    {"KOP > Wykres oporu",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         if (auto* form = TaskWindowOf<TRura>(w, "KOP"))
             form->DiagDblClick();
         return nullptr;
     },
     {"TDiagForm"}},
    {"Układ CO - ZORV > Wymagana moc cieplna kotła",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         if (auto* form = TaskWindowOf<TCoZorvMForm>(w, "Układ  CO - ZORV"))
             form->btnPiec->click();
         return nullptr;
     },
     {"TPiecForm"}},
    {"KESTROL QZK > Zbiornik > Właściwości rysunku",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         auto* form = TaskWindowOf<TPPS_KvzForm>(w, "Przepompownia ścieków KESTROL typ QZK");
         if (!form)
             return nullptr;
         TypeData(form, {{"EditRz_terenu", "100"}, {"EditRz_dopl", "98"}, {"EditRz_tlocz", "99"},
                         {"EditRz_kol", "104"}, {"EditQs", "10"}});
         form->SetAutomatic(false);
         form->PPS_PageControl->setCurrentWidget(form->ZbiornikPage);
         form->BtnWlasciwosci->click();
         return nullptr;
     },
     {"TPPS_KvzWlascRysZbForm"}, SizesByHand},
    {"HALVORN > Kalkulator dopływu",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         auto* form = TaskWindowOf<TPPS_HalvForm>(w, "Przepompownia HALVORN");
         if (!form)
             return nullptr;
         form->Dane->RunInflowDialog = [](QWidget& dialog) { return static_cast<QDialog&>(dialog).exec(); };
         form->Dane->BQs->click();
         return nullptr;
     },
     {"TFormNaplywSciekow", "TNaplywSciekow"}, AddInflowCategory},
    {"DORVENT > Kalkulator dopływu",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         if (auto* form = TaskWindowOf<TDaneDorvent>(w, "Przepompownia DORVENT"))
             form->DataTab->BQs->click();
         return nullptr;
     },
     {"TFormNaplywSciekow", "TNaplywSciekow"}, AddInflowCategory},
    {"Sieć zbiorcza > Opcje > Zmień...",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         if (TSiecZbMainForm* form = SewerNetwork(w, false)) {
             form->SelectElement(nullptr); // the plan's page and its "Opcje"
             form->PlanPage->OpcjeBtn->click();
         }
         return nullptr;
     },
     {"TSiecZbOptionsForm", "TSiecZbUstUCSForm"},
     LoadSampleMap},
    {"Pompy do ścieków > Tolerancja",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         for (QAction* entry : w->mnuDoborAktywny->actions())
             if (entry->text().startsWith(QStringLiteral("Pompy do ścieków"))) {
                 entry->trigger();
                 if (auto* form = qobject_cast<TFiltrPompForm*>(w->ActiveChildForm()))
                     form->sbtnZakres->click();
                 break;
             }
         return nullptr;
     },
     {"TFiltOptForm"}},
    {"Nakładarka charakterystyk > Dodaj rurociąg",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         w->ShowSkladChar->trigger();
         const auto overlays = w->findChildren<TPrzeglCharSklad*>();
         if (!overlays.isEmpty())
             overlays.last()->NewKopAction->trigger();
         return nullptr;
     },
     {"TPChSklKopEditForm"}},
    {"Sieć zbiorcza > węzeł",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         TSiecZbMainForm* form = SewerNetwork(w, false);
         return form ? form->NodePage : nullptr;
     },
     {"TSiecZbNodePage"}},
    {"Sieć zbiorcza > pompownia",
     [](TTarsilGlowneOkno* w) -> QWidget* {
         TSiecZbMainForm* form = SewerNetwork(w, true);
         return form ? form->StationPage : nullptr;
     },
     {"TSiecZbStationPage"}},
};

TEST_F(NumberFields, EveryDialogOfATaskWindowRefusesValuesItsNumberEditsCannotTake)
{
    const TUserScreenSize screen(window);
    int checked = 0;
    for (const TDialogRoad& road : kDialogRoads) {
        SCOPED_TRACE(road.name);
        TDialogChecks checks;
        checks.prepare = road.prepare;
        {
            TDialogPoller poller(checks);
            if (QWidget* left = road.go(window)) {
                checks.seen << left;
                CheckNumberEdits(left, checks);
            }
        }
        for (const QString& kind : road.reached)
            EXPECT_TRUE(checks.dialogs.contains(kind)) << kind.toStdString() << " not reached";
        EXPECT_GT(checks.checked, 0) << "no refusal met";
        checked += checks.checked;
        CloseTaskWindows(window);
    }
    EXPECT_GT(checked, 50);
}

// Guards the mend: the sewer network's node and station pages showed a
// typed ordinate or coordinate rounded to their decimals and stood for that
// text from then on (0,0037 typed: 0,00). In every dialog and page the
// task windows open, each number edit stands for what was typed through
// Tab and then a click and Tab.
TEST_F(NumberFields, EveryDialogOfATaskWindowKeepsWhatWasTypedThroughAClickAndTab)
{
    const TUserScreenSize screen(window);
    int checked = 0;
    QStringList faults;
    for (const TDialogRoad& road : kDialogRoads) {
        SCOPED_TRACE(road.name);
        TDialogChecks checks;
        checks.prepare = road.prepare;
        checks.check = CheckHeldNumber;
        {
            TDialogPoller poller(checks);
            if (QWidget* left = road.go(window)) {
                checks.seen << left;
                CheckNumberEdits(left, checks);
            }
        }
        for (const QString& kind : road.reached)
            EXPECT_TRUE(checks.dialogs.contains(kind)) << kind.toStdString() << " not reached";
        faults += checks.faults;
        checked += checks.checked;
        CloseTaskWindows(window);
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
    EXPECT_GT(checked, 20);
}

} // namespace
