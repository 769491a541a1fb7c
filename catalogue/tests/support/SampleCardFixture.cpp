/*
 * Runs card window tests on a private copy of the sample data. Set-up copies the folder and scans
 * the makers in it; the tests then pick a pump row in a browser that is created on first use, and
 * open cards from it or from a pump object. Opened cards are recorded in a list, which tear-down
 * uses to delete them and which also tells a new card from earlier ones.
 */
#include "SampleCardFixture.h"

#include "CatalogueFixture.h"
#include "card/FormPompy.h"
#include "databases/DBPompy.h"
#include "DbgEx.h"
#include "Field.h"
#include "FlowUnits.h"
#include "IPumpCharSel.h"
#include "makers/Producenci.h"
#include "PompPrzeglForm.h"
#include "pump/Pompa.h"
#include "PumpFormRegistry.h"
#include "Settings.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class TDutyPoint : public IPumpCharSel {
public:
    TDutyPoint(double q, double h) : q_(q), h_(h) {}
    double GetQw() override { return q_; }
    double GetHw() override { return h_; }
    // A parabola through the origin and the duty point: with Q 10 and H 20, a flow of 5 gives 20 *
    // 0.25 = 5. The duty flow must not be 0, as it is the divisor.
    double GetSystemH(double q) override { return h_ * (q / q_) * (q / q_); }

private:
    double q_, h_;
};

} // namespace

// Copies the folder's files and sub-folders into target.
void CopyFolder(const QString& source, const QString& target)
{
    QDir().mkpath(target);
    const QDir dir(source);
    // Without NoDotAndDotDot the recursion would enter the folder itself and its parent.
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString to = QDir(target).filePath(entry.fileName());
        if (entry.isDir())
            CopyFolder(entry.filePath(), to);
        else
            QFile::copy(entry.filePath(), to);
    }
}

// The caller owns the returned object.
IPumpCharSel* NewDutyPoint(double q, double h) { return new TDutyPoint(q, h); }

void SampleCardTest::SetUp()
{
    const QString folder = QStringLiteral(TARSIL_BINARY_DIR "/data");
    if (!QDir(folder).exists())
        GTEST_SKIP() << "no sample data folder";
    ASSERT_TRUE(tmp_.isValid());
    BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    FlowUnit = 0;   // l/s
    ini_ = std::make_unique<TIniFile>(QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI"));
    // JvwIni is a plain pointer into ini_, so it is valid no longer than the fixture.
    JvwIni = ini_.get();
    // A copy of the sample folder for each test: the cards write to their
    // makers' tables (motor and dimension rows, the user's pumps), never to
    // the build's, and no test sees what another wrote.
    const QString copy = tmp_.filePath(QStringLiteral("data"));
    CopyFolder(folder, copy);
    ScanMakers(copy, Producenci);
}

void SampleCardTest::TearDown()
{
    // A QPointer turns null when its card has already been destroyed, and deleting null does
    // nothing.
    for (const QPointer<TFormPompy>& card : cards_)
        delete card.data();
    delete browser_.data();
    // Objects released with deleteLater would otherwise wait for an event loop; this destroys them
    // before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TPompPrzeglForm* SampleCardTest::Browser(const QString& maker, const QString& name)
{
    if (!browser_)
        browser_ = new TPompPrzeglForm;
    browser_->SetProducent(Producenci.FindProducent(maker));
    TDataSet* a = browser_->TableA();
    // The name is trimmed before comparing, so padding in the field does not matter. If no row
    // matches, the loop ends at Eof and the test is marked failed, but the function still returns
    // the browser.
    for (a->First(); !a->Eof() && a->FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed() != name; a->Next()) {}
    EXPECT_FALSE(a->Eof()) << name.toStdString();
    browser_->DB()->Prepare();
    return browser_;
}

TFormPompy* SampleCardTest::OpenFromBrowser(const QString& maker, const QString& name)
{
    Browser(maker, name)->DBGrid1DblClick();
    TFormPompy* found = nullptr;
    // The new card is the top-level one not yet in cards_, so each card must be recorded when
    // opened. If the double click opened none, null is recorded and returned.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* card = qobject_cast<TFormPompy*>(top); card && !cards_.contains(card))
            found = card;
    cards_ << found;
    return found;
}

TPompa* SampleCardTest::PumpOfRow(const QString& maker, const QString& name)
{
    TPompPrzeglForm* browser = Browser(maker, name);
    TPompa* pump = CreatePumpFromDB(&pumps_, browser->DB());
    pump->AttachDBCopy(browser->DB());
    return pump;
}

TFormPompy* SampleCardTest::OpenCard(TPompa* pump)
{
    // The cast gives null when the form built is not a TFormPompy, so callers should check the
    // result.
    auto* card = qobject_cast<TFormPompy*>(CreatePumpForm(pump, browser_, 0));
    cards_ << card;
    return card;
}

QString SampleCardTest::PdfText(const QString& fileName)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    // False after 30 seconds without an end, and also when the tool could not be started.
    if (!tool.waitForFinished(30000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}
