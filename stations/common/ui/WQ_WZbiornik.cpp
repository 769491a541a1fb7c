/*
 * Lets the user pick a tank from a fixed catalogue and a number of pumps. The tank buttons are
 * generated from kTanks, but the choice itself lives in TypZbStr: a click writes the code there,
 * and each showing sets the buttons from it. A caller therefore sets TypZbStr before showing the
 * dialog and reads it afterwards. The pump count is held only by its button group.
 */
#include "WQ_WZbiornik.h"

#include "DialogButtons.h"
#include "Settings.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct TTankRadio {
    const char* name;
    const char* caption;
    // Goes into TypZbStr and is the key of radios_, so it must be unique. The caption cannot serve
    // for that: "1200" stands in all three columns.
    const char* code;
    int column; // 0 laminate, 1 polymer concrete, 2 concrete
};

// Within a column the buttons run downwards in the order of this table.
const TTankRadio kTanks[] = {
    {"P800", "800", "Lam800", 0},          {"P1200", "1200", "Lam1200", 0},
    {"P1500", "1500", "Lam1500", 0},       {"P1800", "1800", "Lam1800", 0},
    {"B800", "800", "Pol800", 1},          {"B1000", "1000", "Pol1000", 1},
    {"B1200", "1200", "Pol1200", 1},       {"B1500", "1500", "Pol1500", 1},
    {"B2000", "2000", "Pol2000", 1},       {"RadioBet1000", "1000", "Bet1000", 2},
    {"RadioBet1200", "1200", "Bet1200", 2}, {"RadioBet1500", "1500", "Bet1500", 2},
    {"RadioBet1600", "1600", "Bet1600", 2}, {"RadioBet1800", "1800", "Bet1800", 2},
    {"RadioBet2000", "2000", "Bet2000", 2}, {"RadioBet2500", "2500", "Bet2500", 2},
};

QLabel* Picture(QWidget* parent, const QString& name, const QString& file)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QPixmap(PicturesDir + file));
    return label;
}

} // namespace

TTFZbiornik::TTFZbiornik(QWidget* parent)
    : QDialog(parent), tanks_(new QButtonGroup(this)), pumps_(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Wybór zbiornika i liczby pomp"));
    // Customized hints with only a title leave out the close button, so the choice ends through
    // the dialog's own buttons or the keyboard.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet(QStringLiteral("QDialog { background: #a6caf0; }"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Zbiornik"), this);
    group->setObjectName(QStringLiteral("ZbiornikGroup"));
    auto* grid = new QGridLayout(group);
    const QStringList heads[] = {{QStringLiteral("Zbiornik jednolity"), QStringLiteral("typu P - laminat")},
                                 {QStringLiteral("Zbiornik jednolity "), QStringLiteral("typu B - polimerobeton ")},
                                 {QStringLiteral("Zbiornik segmentowy"), QStringLiteral("typu Bet - betonowy")}};
    ImagLamMini = Picture(group, QStringLiteral("ImagLamMini"), QStringLiteral("ZbLamMini.bmp"));
    ImagPolMini = Picture(group, QStringLiteral("ImagPolMini"), QStringLiteral("ZbPolMini.bmp"));
    ImagBetMini = Picture(group, QStringLiteral("ImagBetMini"), QStringLiteral("ZbBetMini.bmp"));
    QLabel* pictures[] = {ImagLamMini, ImagPolMini, ImagBetMini};
    for (int c = 0; c < 3; ++c) {
        grid->addWidget(new QLabel(heads[c][0], group), 0, c);
        grid->addWidget(new QLabel(heads[c][1], group), 1, c);
        grid->addWidget(pictures[c], 2, c);
    }
    // The next free grid row of each column; rows 0 to 2 hold the headings and the picture. P800
    // takes row 3 of column 0 and P1200 row 4, while B800 starts again at row 3 of column 1.
    int rows[3] = {3, 3, 3};
    for (const TTankRadio& t : kTanks) {
        auto* radio = new QRadioButton(QString::fromLatin1(t.caption), group);
        radio->setObjectName(QString::fromLatin1(t.name));
        const QString code = QString::fromLatin1(t.code);
        radios_.insert(code, radio);
        tanks_->addButton(radio);
        grid->addWidget(radio, rows[t.column]++, t.column);
        // Bound to clicked and not to toggled: SyncRadios checks buttons from code, which emits
        // toggled but not clicked, so it cannot overwrite TypZbStr.
        connect(radio, &QRadioButton::clicked, this, [this, code] { TypZbStr = code; });
    }
    layout->addWidget(group);
    auto* count = new QGroupBox(QStringLiteral("Liczba Pomp"), this);
    count->setObjectName(QStringLiteral("LiczbaPompWZbiorniku"));
    auto* countRow = new QHBoxLayout(count);
    int id = 0;
    for (const char* caption : {"&1 Pompa", "&2 Pompy", "&3 Pompy"}) {
        auto* radio = new QRadioButton(QString::fromLatin1(caption), count);
        // The ids start at 0, so "&2 Pompy" has id 1; the index methods below pass these ids
        // through.
        pumps_->addButton(radio, id++);
        countRow->addWidget(radio);
    }
    layout->addWidget(count);
    OK = new QPushButton(QStringLiteral("O&K"), this);
    Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    AddDialogButtons(this, layout, OK, Anuluj);
    OK->setDefault(true);
}

// An exclusive group does not let its checked button be unchecked. With exclusiveness left on, a
// code outside the catalogue would leave the previous tank checked.
void TTFZbiornik::SyncRadios()
{
    tanks_->setExclusive(false);
    for (auto it = radios_.cbegin(); it != radios_.cend(); ++it)
        it.value()->setChecked(it.key() == TypZbStr);
    tanks_->setExclusive(true);
}

// Gives -1 until a count is chosen, as the constructor checks none.
int TTFZbiornik::LiczbaPompIndex() const
{
    return pumps_->checkedId();
}

// An index that has no button changes nothing.
void TTFZbiornik::SetLiczbaPompIndex(int index)
{
    if (QAbstractButton* b = pumps_->button(index))
        b->setChecked(true);
}

// Runs at each showing, so a code set between two showings is picked up before the dialog appears.
void TTFZbiornik::showEvent(QShowEvent* e)
{
    SyncRadios();
    OK->setFocus();
    QDialog::showEvent(e);
}
