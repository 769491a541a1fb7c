// The layout check finds an edit that shows the tail of its number: one
// narrower than its text and its cursor, and one a layout sizes too narrow
// for a number its field takes; an edit placed on a drawing grows instead.
// The test screen it runs on leaves nothing behind.
#include "LayoutCheck.h"
#include "NumberEdit.h"
#include "UserNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool Names(const QStringList& faults, const QString& what)
{
    return std::any_of(faults.cbegin(), faults.cend(), [&](const QString& f) { return f.contains(what); });
}

} // namespace

TEST(LayoutCheck, AnEditTooNarrowForItsTextOrForANumberItsFieldTakesIsAFault)
{
    const TNumberField ordinate{QStringLiteral("Rz [m]"), -FieldRange::kOrdinate, FieldRange::kOrdinate};
    const TNumberField percent{QStringLiteral("Udział [%]"), 0, 100};
    const struct {
        const char* name;
        QString text;
        const TNumberField* field; // none: any text
        int extra;                 // px beyond what the text needs whole
        bool laidOut;
        QString fault; // expected in the faults, or empty
    } cases[] = {
        {"text whole", UserNumber("998.08"), nullptr, 0, true, ""},
        {"text short of its cursor's pixel", UserNumber("998.08"), nullptr, -1, true, "needs"},
        {"field's widest number whole", UserNumber("-10000.00"), &ordinate, 0, true, ""},
        {"field's widest number cut", UserNumber("100.00"), &ordinate, 0, true,
         UserNumber("cannot show \"-10000.00\"")},
        {"field's widest number at the decimals shown", UserNumber("50.0"), &percent, 0, true,
         UserNumber("cannot show \"100.0\"")},
        {"placed edit that grows", UserNumber("100.00"), &ordinate, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* edit = new QLineEdit(&window);
        edit->setObjectName(QStringLiteral("Edit"));
        if (c.field)
            SetNumberField(edit, *c.field);
        edit->setText(c.text);
        const int width = EditWidthFor(edit, c.text) + c.extra;
        if (c.laidOut) {
            auto* layout = new QHBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(edit);
            edit->setFixedWidth(width);
        } else {
            edit->setGeometry(0, 0, width, edit->sizeHint().height());
        }
        window.resize(300, 60);
        window.show();
        const QStringList faults = LayoutFaults(&window, QStringLiteral("Okno"));
        if (c.fault.isEmpty())
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        else
            EXPECT_TRUE(Names(faults, c.fault)) << faults.join(u'\n').toStdString();
    }
}

// Guards the mend: every run of a test program on the test screen left its
// screen's description in the temporary folder.
TEST(LayoutCheck, ATestProgramOnTheTestScreenLeavesNoFileBehind)
{
    QTemporaryDir temp;
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    // This program sets the test screen up as it starts.
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LayoutCheck.AnEdit*")});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}
