// The layout check finds an edit that shows the tail of its number: one
// narrower than its text and its cursor, and one a layout sizes too narrow
// for a number its field takes; an edit placed on a drawing grows instead.
#include "LayoutCheck.h"
#include "NumberEdit.h"

#include <QHBoxLayout>
#include <QLineEdit>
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
        const char* fault; // expected in the faults, or empty
    } cases[] = {
        {"text whole", "998.08", nullptr, 0, true, ""},
        {"text short of its cursor's pixel", "998.08", nullptr, -1, true, "needs"},
        {"field's widest number whole", "-10000.00", &ordinate, 0, true, ""},
        {"field's widest number cut", "100.00", &ordinate, 0, true, "cannot show \"-10000.00\""},
        {"field's widest number at the decimals shown", "50.0", &percent, 0, true, "cannot show \"100.0\""},
        {"placed edit that grows", "100.00", &ordinate, 0, false, ""},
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
        if (*c.fault == 0)
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        else
            EXPECT_TRUE(Names(faults, QString::fromUtf8(c.fault))) << faults.join(u'\n').toStdString();
    }
}
