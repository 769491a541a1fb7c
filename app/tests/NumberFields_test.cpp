// Every number edit of every task window reads through its number field:
// "1e400", "-5", "nan" and "abc", typed into it and left with Tab, are
// refused when the field cannot take what the edit then holds, with the
// field's message naming it and its range; the edit and the task keep the
// old value. A field that takes negative values takes "-5"; keys an edit
// drops leave it as it was.
#include "FlowUnits.h"
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "SampleMainWindow.h"
#include "TaskLauncher.h"
#include "TaskWindow.h"
#include "ZHRDaneTab.h"
#include "ZHRPkForm.h"
#include "ZHRZad.h"
#include "ZHRZadForm.h"
#include "ZadFrmU.h"
#include "ZadU.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Typed into every number edit of every task window, one after another.
const char* const kInputs[] = {"1e400", "-5", "nan", "abc"};

// Edits of names and descriptions: text, not numbers.
const QStringList kTextEdits{"EditOpiOpiWez", "EditOpiOpiRur", "EditOpiOpiZb", "EditNazwa", "NazwaEd"};

class NumberFields : public SampleMainWindowTest {
protected:
    void TearDown() override { CloseTaskWindows(window); }
};

QList<TTaskAction*> TaskEntries(QMenu* menu)
{
    QList<TTaskAction*> entries;
    for (QAction* a : menu->actions()) {
        if (a->menu())
            entries << TaskEntries(a->menu());
        else if (auto* entry = qobject_cast<TTaskAction*>(a))
            entries << entry;
    }
    return entries;
}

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

} // namespace
