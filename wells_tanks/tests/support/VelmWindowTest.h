#pragma once
// A Velm set's window opened from the main window's menu on the generated
// sample data, and what a user does in it: typing, the well's data, a
// search with the first pump chosen, "Zapisz jako..." into a file.
#include "EditN.h"
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "SampleMainWindow.h"
#include "StudVelmAbstrForm.h"
#include "StudVelmPompyZnalezForm.h"
#include "StudZbiorVelmAbstrZad.h"
#include "SysUtils.h"
#include "TaskWindow.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/QTest>

template <class Form>
class VelmWindowTest : public SampleMainWindowTest {
protected:
    explicit VelmWindowTest(const char* entry) : entry_(QString::fromUtf8(entry)) {}

    void SetUp() override
    {
        SampleMainWindowTest::SetUp();
        if (IsSkipped())
            return;
        form = qobject_cast<Form*>(OpenTaskWindow(window, entry_));
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->GetVelmZad(), nullptr);
    }

    void TearDown() override
    {
        if (form && form->GetVelmZad())
            form->GetVelmZad()->SetModified(false);
        if (window)
            CloseTaskWindows(window);
        form = nullptr;
    }

    static void Type(QLineEdit* edit, double value)
    {
        TypeInto(edit, FormatFloat(QStringLiteral("0.######"), value));
    }

    // 10 m to the water in a 40 m aquifer, the pump 30 m down, a 219 mm
    // casing in clean gravel, 10 m3/h and 5 m permitted, 4 m3/h wanted.
    void EnterWellData()
    {
        EnterWellWithoutPermit();
        Q_EMIT form->ComboRodzDepresji->activated(1);
        form->Wsp_przep_ComboChange(1);
        Type(form->Q_ujecia_Edit, 10);
        Type(form->EditNDaneSstudni, 5);
    }

    // The well's ordinates, Qw and casing alone, as a new task gets them:
    // the depression still by the permit, none of it given.
    void EnterWellWithoutPermit()
    {
        Type(form->Rz_ter_Edit, 100);
        Type(form->Rz_wod_Edit, 90);
        Type(form->Rz_dna_Edit, 50);
        Type(form->EditRzPompy, 70);
        Type(form->Qw_Edit, 4);
        form->ComboDstudClick(7);
    }

    // Every tab in turn, questions on leaving "Dane" answered Yes.
    void WalkTabs()
    {
        for (int i = 0; i < form->PageControl->count(); ++i) {
            TModalAnswers answers({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
            form->PageControl->setCurrentIndex(i);
            EXPECT_EQ(form->PageControl->currentIndex(), i) << form->PageControl->tabText(i).toStdString();
        }
    }

    // "Szukaj" and the first pump found chosen; a shroud warning answered.
    void ChooseFirstPump()
    {
        form->PageControl->setCurrentWidget(form->DoborTab);
        QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
        ASSERT_NE(form->ZnalezPompForm, nullptr);
        ASSERT_GT(form->GetVelmZad()->GetPompaCount(), 0);
        QAbstractItemView* grid = form->ZnalezPompForm->Grid;
        grid->setCurrentIndex(grid->model()->index(0, 2));
        TModalAnswers answers({Press(QMessageBox::Ok)});
        QTest::mouseClick(form->ZnalezPompForm->WybierzBtn, Qt::LeftButton);
        ASSERT_NE(form->GetVelmZad()->GetWybranaPompa(), nullptr);
    }

    // "Zapisz jako..." with file typed into the dialog.
    void SaveAs(const QString& file)
    {
        TModalAnswers answers({[&file](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            QMetaObject::invokeMethod(dialog, "accept");
        }});
        form->ZapiszJakoClick();
    }

    // Closes the window and opens the file as the main window does.
    Form* Reopen(const QString& file)
    {
        CloseTaskWindows(window);
        form = nullptr;
        window->OpenTaskFile(file);
        return qobject_cast<Form*>(window->ActiveChildForm());
    }

    Form* form = nullptr;

private:
    QString entry_;
};
