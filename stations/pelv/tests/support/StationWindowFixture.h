#pragma once
// The station windows as a user drives them on the sample data: the main
// window started on a copy of the built JVW.INI, a station opened from its
// menu, values typed into the edits, pumps searched and one chosen.
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "PPS_PelvForm.h"
#include "PPS_SedvForm.h"
#include "PP_PompyZnalezFormU.h"
#include "pump/Pompa.h"
#include "SavedMakers.h"
#include "Settings.h"
#include "TaskLauncher.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>
#include <QtTest/QTest>
#include <gtest/gtest.h>

inline TTaskAction* FindTask(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions()) {
        if (auto* t = qobject_cast<TTaskAction*>(a); t && a->text() == caption)
            return t;
        if (a->menu())
            if (TTaskAction* t = FindTask(a->menu(), caption))
                return t;
    }
    return nullptr;
}

inline void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

class StationWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString sampleIni = QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI");
        if (!QFile::exists(sampleIni))
            return;
        saved = std::make_unique<TSavedMakers>();
        program = new QTemporaryDir;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, program->filePath(QStringLiteral("user")));
        QFile::copy(sampleIni, program->filePath(QStringLiteral("JVW.INI")));
        StartSettings(program->path(), [](const QString&) {});
        PicturesDir = QStringLiteral(TARSIL_BINARY_DIR "/app/bmp/");
        SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
        window = new TTarsilGlowneOkno;
        initForm = new TInitForm;
        window->AfterInit(initForm);
        window->show();
    }
    static void TearDownTestSuite()
    {
        delete window;
        delete initForm;
        if (program)
            ReleaseSettings();
        delete program;
        saved.reset();
    }
    void SetUp() override
    {
        if (!window)
            GTEST_SKIP() << "no sample data built";
    }

    template <class Form>
    Form* Open(const QString& caption)
    {
        TTaskAction* entry = FindTask(window->mnuZadania, caption);
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        Q_EMIT window->mnuZadania->aboutToShow();
        EXPECT_TRUE(entry->isEnabled());
        entry->trigger();
        return qobject_cast<Form*>(window->ActiveChildForm());
    }

    // A station window from the menu with the elevations typed in and a
    // discharge pipeline whose loss rises with the flow.
    template <class Form>
    Form* OpenStation(const QString& caption)
    {
        auto* form = Open<Form>(caption);
        if (!form)
            return nullptr;
        form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
        form->GetTask()->WspHst = 0.02;
        Type(form->Rz_terenu, QStringLiteral("100"));
        Type(form->Rz_dopl, QStringLiteral("97"));
        Type(form->Rz_tlocz, QStringLiteral("98"));
        Type(form->Rz_kol, QStringLiteral("104"));
        return form;
    }

    // Searches at the inflow qs and chooses the first pump whose model has
    // a tank for count pumps in tankFor.
    template <class Form>
    void SearchAndChoose(Form* form, const QString& qs, int count,
                         const std::function<QString(const QString&, int)>& tankFor)
    {
        Type(form->Qs, qs);
        form->PPS_PageControl->setCurrentIndex(1);
        QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
        auto* task = form->GetTask();
        EXPECT_GT(task->GetPompaCount(), 0);
        for (int i = 0; i < task->GetPompaCount(); ++i)
            if (!tankFor(task->GetPompa(i)->GetNazwa(), count).isEmpty()) {
                form->PompyZnalez->WybierzPompe(i);
                return;
            }
    }

    // A Sedv window with 12 m3/h typed in and a pump chosen.
    TPPS_SedvForm* SedvWithPump()
    {
        auto* form = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
        if (form)
            SearchAndChoose(form, QStringLiteral("12"), 2, SedvRules::FindZbiornikForPump);
        return form;
    }

    // The check run on a Sedv station with a pump, then on a Pelv one with
    // three, each window closed after it.
    void OnSedvAndPelv(const auto& check)
    {
        {
            SCOPED_TRACE("Sedv");
            TPPS_SedvForm* form = SedvWithPump();
            ASSERT_NE(form, nullptr);
            check(form);
            form->close();
            QTest::qWait(50);
        }
        SCOPED_TRACE("Pelv");
        QStringList errors;
        TPPS_PelvForm* form = PelvWithThreePumps(errors);
        ASSERT_NE(form, nullptr);
        check(form);
        form->close();
        QTest::qWait(50);
    }

    // A Pelv window with a pump chosen at 15 m3/h and three pumps by hand.
    TPPS_PelvForm* PelvWithThreePumps(QStringList& errors)
    {
        auto* form = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
        if (!form)
            return nullptr;
        form->ShowError = [&errors](const QString& text) { errors << text; };
        SearchAndChoose(form, QStringLiteral("15"), 3, PelvRules::FindZbiornikForPump);
        TPPS_PelvZad* task = form->GetTask();
        if (!task->GetSelectedPompa())
            return nullptr;
        task->AutomatycznyDoborZbiornika = false;
        task->Li_Pomp = 3;
        form->RefreshView();
        return form;
    }

    inline static std::unique_ptr<TSavedMakers> saved;
    inline static QTemporaryDir* program = nullptr;
    inline static TTarsilGlowneOkno* window = nullptr;
    inline static TInitForm* initForm = nullptr;
};

