/*
 * These tests build the shell's small windows directly, click their buttons and read back labels,
 * flags and the settings they change. Modal windows block the test while they are open, so the
 * answer is always queued before the window is opened and runs inside its event loop. Windows that
 * read user settings mostly get them from a UserSettings object, which points the global
 * SettingsRegistry at a temporary ini file for as long as it lives. Links are caught by a URL
 * handler, so no browser is started.
 */
#include "Aboutfrm.h"
#include "IniFile.h"
#include "IniFrmUn.h"
#include "OknoKoncoweU.h"
#include "Optform.h"
#include "Main_Xan.h"
#include "makers/Producent.h"
#include "ModalAnswers.h"
#include "ProgrFrmU.h"
#include "Settings.h"
#include "ShellRunLabelU.h"
#include "UpdateTextsMsg.h"
#include "XanDataMU.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Builds a maker from ini text held in memory; the paths name nothing on disk. A null shortName
// leaves out both Ident and ShortName and so gives a maker with bad data. An empty but non-null
// string does not: it still writes Ident=X.
std::unique_ptr<TProducent> Maker(const QString& shortName, int pumps, bool active = true)
{
    auto ini = std::make_unique<TIniFile>(QStringLiteral("/nonexistent/maker.vux"));
    ini->SetBytes(shortName.isNull() ? QByteArray("[Producer Data]\r\n")
                                     : "[Producer Data]\r\nIdent=X\r\nShortName=" + shortName.toLatin1() + "\r\n");
    auto maker = TProducent::CreateFromIni(std::move(ini), nullptr, QStringLiteral("/nonexistent"));
    // Set by hand, as there is no pump table here to count.
    maker->SetPumpCount(pumps);
    maker->SetActive(active);
    return maker;
}

// Per-user settings in a folder of their own.
class UserSettings {
public:
    UserSettings() : settings_(dir_.filePath(QStringLiteral("tarsil.ini")), QSettings::IniFormat)
    {
        SettingsRegistry = &settings_;
    }
    // Runs before the members are destroyed, so the global never points at a dead QSettings.
    // Declare this object before the windows that use it, so that it outlives them.
    ~UserSettings() { SettingsRegistry = nullptr; }
    QSettings& Settings() { return settings_; }

private:
    // Must stay above settings_: it has to exist when the ini path is formed, and being destroyed
    // last it lets QSettings write its file before the folder is removed.
    QTemporaryDir dir_;
    QSettings settings_;
};

// Answers the next modal dialog by clicking one of its buttons.
void ClickLater(QPushButton* button)
{
    // A zero timer fires only once an event loop runs, which is the dialog's own; call this before
    // opening the dialog. With the button as context, the click is dropped if the button is
    // destroyed first.
    QTimer::singleShot(0, button, [button] { button->click(); });
}

// Collects the addresses that QDesktopServices would open. The handler is called by slot name,
// which is why this needs Q_OBJECT and the moc include at the end.
class UrlCatcher : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void Open(const QUrl& url) { Opened << url; }

public:
    QList<QUrl> Opened;
};

} // namespace

TEST(InitForm, MakerLinesPadAndCutNameAndCount)
{
    // The name takes 15 characters and the count 5, each cut or padded: 18 letters lose their last
    // three, 12345678 becomes 12345, and 7 gets four blanks before it. An active maker with no
    // pumps shows its name alone, while an inactive one shows the 0. Bad data leaves the name
    // blank.
    const struct {
        std::unique_ptr<TProducent> maker;
        QString line;
    } cases[] = {
        {Maker(QStringLiteral("ABCDEFGHIJKLMNOPQR"), 12345678), QStringLiteral("ABCDEFGHIJKLMNO12345 pomp")},
        {Maker(QStringLiteral("AB"), 7), QStringLiteral("AB") + QString(13, u' ') + QStringLiteral("    7 pomp")},
        {Maker(QStringLiteral("AB"), 0), QStringLiteral("AB")},
        {Maker(QStringLiteral("AB"), 0, false), QStringLiteral("AB") + QString(13, u' ') + QStringLiteral("    0 pomp")},
        {Maker(QString(), 0), QString(15, u' ') + QStringLiteral("złe dane")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProducerLine(*c.maker), c.line);
}

TEST(InitForm, AddProducerCountsThePumpsOfActiveMakers)
{
    UserSettings user;
    TInitForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Inicjalizacja Tarsilu Pomp"));
    EXPECT_EQ(form.IlPompNrLabel->text(), QStringLiteral("0"));
    const auto a = Maker(QStringLiteral("A"), 7);
    const auto b = Maker(QStringLiteral("B"), 3);
    const auto off = Maker(QStringLiteral("C"), 5, false);
    // Returns the number of lines so far, inactive makers included. Only the pump total leaves
    // them out: 7 + 3 = 10, without the 5 of C.
    EXPECT_EQ(form.AddProducer(a.get()), 1);
    EXPECT_EQ(form.AddProducer(b.get()), 2);
    EXPECT_EQ(form.AddProducer(off.get()), 3);
    EXPECT_EQ(form.PumpTotal(), 10);
    EXPECT_EQ(form.IlPompNrLabel->text(), QStringLiteral("10"));
    EXPECT_EQ(form.ProdListBox->count(), 3);
}

// Guards the mend: the window stood over the middle of the main window.
TEST(InitForm, StandsInTheScreensCentre)
{
    UserSettings user;
    QWidget mainWindow;
    // Put in the corner, so that on a larger screen its middle is well away from the screen's.
    mainWindow.setGeometry(0, 0, 500, 400);
    mainWindow.show();
    TInitForm form;
    // Creates the native window; before that windowHandle() is null and the next line could not
    // set the parent.
    form.winId();
    form.windowHandle()->setTransientParent(mainWindow.windowHandle());
    form.show();
    const QRect area = form.screen()->availableGeometry();
    // Halving odd sizes rounds, so the centres may differ by a pixel each way.
    EXPECT_LE((form.geometry().center() - area.center()).manhattanLength(), 2);
}

TEST(InitForm, WaitChoiceComesFromAndGoesToTheUserSettings)
{
    UserSettings user;
    {
        // The block ends the first window's life, so the second one can learn the choice only from
        // the settings.
        TInitForm form;
        EXPECT_TRUE(form.WaitCheck->isChecked()); // nothing stored yet
        EXPECT_EQ(form.WerValLab->text(), VersionText);
        form.WaitCheck->setChecked(false);
    }
    EXPECT_FALSE(user.Settings().value(QStringLiteral("InitWaitOK")).toBool());
    TInitForm again;
    EXPECT_FALSE(again.WaitCheck->isChecked());
}

TEST(InitForm, OkHidesTheWindowAndTextsMessageIsAnswered)
{
    UserSettings user;
    TInitForm form;
    form.show();
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(SendMessage(&form, WM_UPDATETEXTS), 1);
    TAboutBox about;
    EXPECT_EQ(SendMessage(&about, WM_UPDATETEXTS), 1);
}

TEST(OptionsForm, OkAppliesAndCancelKeepsTheChoices)
{
    UserSettings user;
    TInitForm init;
    init.WaitCheck->setChecked(true);
    // Both choices start opposite to what the dialog will set, so an applied change shows.
    OvrOgr = false;
    TOptionsForm options(&init, nullptr);
    EXPECT_EQ(options.windowTitle(), QStringLiteral("Opcje"));

    // Queued before exec(), which does not return until a button has closed the dialog.
    QTimer::singleShot(0, &options, [&options] {
        options.chkInitWaitOK->setChecked(false);
        options.chkOvrOgr->setChecked(true);
        options.CancelButton->click();
    });
    options.exec();
    EXPECT_TRUE(init.WaitCheck->isChecked());
    EXPECT_FALSE(OvrOgr);

    QTimer::singleShot(0, &options, [&options] {
        // The cancelled run left this box unchecked; opening again must reload it from the
        // start-up window, not keep the discarded choice.
        EXPECT_TRUE(options.chkInitWaitOK->isChecked()); // the real state again
        options.chkInitWaitOK->setChecked(false);
        options.chkOvrOgr->setChecked(true);
        options.OKButton->click();
    });
    options.exec();
    EXPECT_FALSE(init.WaitCheck->isChecked());
    EXPECT_TRUE(OvrOgr);
    // OvrOgr is global, so it is put back for the tests that follow.
    OvrOgr = false;
}

TEST(ProgressForm, StreamProgressMovesTheBar)
{
    TProgressForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Postęp"));
    EXPECT_EQ(form.ProgressBar->maximum(), 100);
    form.SetText(QStringLiteral("Trwa"));
    // The bar takes position and size as they are, not as a percentage: its maximum goes from 100
    // to 4000 and its value is 1500.
    form.OnStreamProgress(nullptr, 1500, 4000);
    EXPECT_EQ(form.OpisLab->text(), QStringLiteral("Trwa"));
    EXPECT_EQ(form.ProgressBar->maximum(), 4000);
    EXPECT_EQ(form.ProgressBar->value(), 1500);
}

TEST(EndWindow, AsksWhetherToLeave)
{
    TOknoKoncowe end;
    EXPECT_EQ(end.windowTitle(), QStringLiteral("Pytanie"));
    EXPECT_EQ(end.labPytanie->text(), QStringLiteral("Opuścić program?"));
    // One answer is queued per question; the same window is asked twice and must not remember the
    // first answer.
    ClickLater(end.btnNo);
    EXPECT_FALSE(end.Ask());
    ClickLater(end.btnYes);
    EXPECT_TRUE(end.Ask());
}

// Guards the mends: these windows used to offer minimise and maximise; a
// window manager that draws its buttons whatever the window asks (openbox)
// still drew them on a window the user could resize. Shown, each keeps the
// size it opened at, never less than its contents need.
TEST(DialogBorder, QuestionAboutAndOptionsHaveOnlyTitleAndCloseAndAFixedSize)
{
    TInitForm init;
    TOknoKoncowe end;
    TAboutBox about;
    TOptionsForm options(&init, nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{&end, &about, &options}) {
        const std::string name = w->windowTitle().toStdString();
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << name;
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << name;
        // Neither of the two buttons may be asked for, so any one flag of the pair fails.
        EXPECT_FALSE(flags.testAnyFlags(Qt::WindowMinMaxButtonsHint)) << name;
        w->show();
        // Lets the window settle after show() before its size limits are read.
        QCoreApplication::processEvents();
        // Equal minimum and maximum leave no room to resize; the next check ties both to the size
        // shown.
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << name;
        EXPECT_EQ(w->minimumSize(), w->size()) << name;
        EXPECT_TRUE(w->width() >= w->minimumSizeHint().width() && w->height() >= w->minimumSizeHint().height()) << name;
        w->hide();
    }
}

// "Pomoc" > "O programie..." as built: each caption beside its value, the
// maker's web address as a link last. Guards the mend: the link row was
// empty.
TEST(AboutBox, ShowsTheProgramVersionMakerAuthorsAndWebAddress)
{
    TTarsilGlowneOkno window;
    QAction* entry = nullptr;
    for (QAction* a : window.mnuPomoc->actions())
        if (a->text() == QStringLiteral("O programie..."))
            entry = a;
    ASSERT_NE(entry, nullptr);
    // Filled while the dialog is open and compared after it has closed, so nothing reads its
    // labels later.
    QStringList rows;
    QString address, hint;
    TModalAnswers answers({[&](QWidget* modal) {
        auto* about = qobject_cast<TAboutBox*>(modal);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->windowTitle(), QStringLiteral("O programie"));
        const std::pair<QLabel*, QLabel*> pairs[] = {{about->VersionLab, about->VerNumLab},
                                                     {about->ProducentLab, about->ProducentName},
                                                     {about->Autorzy, about->AutorzyNames}};
        rows << about->ProductName->text();
        for (const auto& [caption, value] : pairs)
            rows << caption->text() + u'|' + value->text();
        rows << about->WebLabel->text();
        address = about->WebLabel->Addres();
        hint = about->WebLabel->toolTip();
        about->OKButton->click();
    }});
    // Opens the dialog and returns only after the answer above has clicked OK.
    entry->trigger();
    ASSERT_TRUE(answers.AllGiven());
    EXPECT_EQ(rows, QStringList({"Tarsil", "Wersja|" + VersionText, "Producent:|VUX", "Autorzy:|Zespół VUX",
                                 "www.vux.example"}));
    EXPECT_EQ(address, QStringLiteral("https://www.vux.example"));
    EXPECT_EQ(hint, address);
}

TEST(ShellRunLabel, ClickOpensTheAddressOnlyWhenThereIsOne)
{
    UrlCatcher catcher;
    // Takes over https for the whole process, so it is undone below before catcher goes out of
    // scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    TShellRunLabel label;
    label.resize(100, 20);
    // With no address set yet, a click must open nothing.
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_TRUE(catcher.Opened.isEmpty());
    label.SetAddres(QStringLiteral("https://example.com/tarsil"));
    EXPECT_EQ(label.toolTip(), QStringLiteral("https://example.com/tarsil"));
    QTest::mouseClick(&label, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.Opened.size(), 1);
    EXPECT_EQ(catcher.Opened[0], QUrl(QStringLiteral("https://example.com/tarsil")));
}

TEST(ShellRunLabel, MouseLeaveRestoresTheFontItFound)
{
    TShellRunLabel label;
    // Bold is set beforehand because it is also one of the hover effects: leaving has to bring
    // back the font that was there, not simply switch bold off.
    QFont bold = label.font();
    bold.setBold(true);
    label.setFont(bold);
    label.SetMouseEnterAction(TShellRunLabel::maBoldFont | TShellRunLabel::maUnderline | TShellRunLabel::maChangeColor);
    const QColor before = label.palette().color(QPalette::WindowText);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    // Bold stays since it was there before; the underline and the red colour came with the mouse
    // and go with it.
    EXPECT_TRUE(label.font().bold());
    EXPECT_FALSE(label.font().underline());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), before);
}

#include "ShellWindows_test.moc"
