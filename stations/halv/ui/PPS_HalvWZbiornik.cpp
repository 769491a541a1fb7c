/*
 * Builds a dialog from two tables and keeps its radio buttons in step with the fields TypZbStr,
 * Hzb and LiczbaPomp. The constructor turns each kTanks row into a button in the box of its group.
 * A click on a tank goes to TankClicked, which writes the fields, lowers the count where the row
 * sets a limit, and calls SyncRadios to set the checks and the enabled counts from them. A caller
 * fills the fields before the dialog is shown, as showEvent reads them. They change at the click
 * itself, before OK or Anuluj.
 */
#include "PPS_HalvWZbiornik.h"

#include "DialogButtons.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct TTankRadio {
    const char* name;
    const char* caption;
    const char* code;
    int hzb;      // mm of a PE tank's caption; -1 leaves Hzb unchanged; 0 none
    int maxPumps; // 0: the count stays
    int group;    // 0 concrete, 1 PE, 2 polymer concrete, 3 laminate, 4 lift station
};

// A code alone does not name a row: PE600, PE800 and PE1000 stand here once per height, so code
// and hzb together tell their buttons apart. Rows of one group appear in their box in this order.
const TTankRadio kTanks[] = {
    {"RadioBet1000", "1000", "Bet1000", 0, 2, 0},     {"RadioBet1200", "1200", "Bet1200", 0, 2, 0},
    {"RadioBet1500", "1500", "Bet1500", 0, 2, 0},     {"RadioBet2000", "2000", "Bet2000", 0, 0, 0},
    {"RadioBet2500", "2500", "Bet2500", 0, 0, 0},     {"RadioBet3000", "3000", "Bet3000", 0, 0, 0},
    {"RadioPE400_20", "400/2000", "PE400", -1, 2, 1}, {"RadioPE600_20", "600/2000", "PE600", 2000, 1, 1},
    {"RadioPE600_25", "600/2500", "PE600", 2500, 1, 1}, {"RadioPE800_15", "800/1500", "PE800", 1500, 1, 1},
    {"RadioPE800_20", "800/2000", "PE800", 2000, 1, 1}, {"RadioPE800_25", "800/2500", "PE800", 2500, 1, 1},
    {"RadioPE1000_15", "1000/1500", "PE1000", 1500, 1, 1}, {"RadioPE1000_20", "1000/2000", "PE1000", 2000, 2, 1},
    {"RadioPE1000_25", "1000/2500", "PE1000", 2500, 2, 1}, {"RadioPB1000", "1000", "PB1000", 0, 2, 2},
    {"RadioPB1200", "1200", "PB1200", 0, 2, 2},       {"RadioPB1500", "1500", "PB1500", 0, 2, 2},
    {"RadioPB2000", "2000", "PB2000", 0, 0, 2},       {"RadioPB2000x3000", "2000x4000", "PB2x4", 0, 0, 2},
    {"RadioLam1000", "1000", "Lam1000", 0, 2, 3},     {"RadioLam1200", "1200", "Lam1200", 0, 2, 3},
    {"RadioLam1400", "1400", "Lam1400", 0, 2, 3},     {"RadioLam1800", "1800", "Lam1800", 0, 2, 3},
    {"RadioLam2200", "2200", "Lam2200", 0, 0, 3},     {"RadioLam3000", "3000", "Lam3000", 0, 0, 3},
    {"RadioLift800", "800", "PEL800", 0, 2, 4},
};

// Indexed by TTankRadio::group, so the order must match the numbers in kTanks; the constructor's
// loop and its two arrays count on five entries.
const struct {
    const char* name;
    const char* caption;
    const char* line; // the maker's product line
    QColor color;
} kGroups[] = {{"ZbiornikGroup", "Beton", "", QColor(200, 190, 160)},
               {"GroupBox1", "Polietylen", "Zbiorniki NURV", QColor(40, 90, 200)},
               {"GroupBox2", "Polimerobeton", "", QColor(150, 150, 150)},
               {"GroupBox3", "Laminat", "", QColor(0, 160, 80)},
               {"GroupBox4", "Polietylen", "Lift Station HALVORN", QColor(60, 140, 220)}};

// A small picture of the tank kind, drawn anew.
QLabel* KindPicture(QWidget* parent, const QColor& color)
{
    QPixmap pix(32, 44);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setBrush(color);
    p.drawRect(6, 6, 20, 34);
    p.drawRect(3, 3, 26, 3);
    auto* label = new QLabel(parent);
    label->setPixmap(pix);
    return label;
}

QLabel* Legend(QWidget* parent, const QString& text, const QColor& back)
{
    auto* label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("color: white; background: %1; padding: 2px;").arg(back.name()));
    return label;
}

// Tank codes that allow three pumps. A tank added here also needs maxPumps 0 in its kTanks row, or
// a click on it would lower the count to that limit.
const QStringList kThreePumps{"Bet2000", "Bet2500", "Bet3000", "PB2000", "Lam2200", "Lam3000"};

} // namespace

THalvZbiornikForm::THalvZbiornikForm(QWidget* parent)
    : QDialog(parent), tankGroup_(new QButtonGroup(this)), pumpGroup_(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Wybór zbiornika i liczby pomp"));
    // With CustomizeWindowHint the title bar keeps only what is listed, so it has a title but no
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The class name as selector keeps the background from spreading to the child boxes and
    // buttons.
    setStyleSheet(QStringLiteral("THalvZbiornikForm { background: rgb(36, 153, 180); }"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    QGridLayout* grids[5];
    // The next free grid row of each box: row 0 holds the picture, and a product line, where there
    // is one, takes row 1 before the tanks.
    int next[5];
    for (int g = 0; g < 5; ++g) {
        auto* box = new QGroupBox(QString::fromUtf8(kGroups[g].caption), this);
        box->setObjectName(QString::fromLatin1(kGroups[g].name));
        grids[g] = new QGridLayout(box);
        grids[g]->addWidget(KindPicture(box, kGroups[g].color), 0, 0);
        next[g] = 1;
        if (*kGroups[g].line)
            grids[g]->addWidget(new QLabel(QString::fromUtf8(kGroups[g].line), box), next[g]++, 0);
        row->addWidget(box);
    }
    for (const TTankRadio& t : kTanks) {
        auto* radio = new QRadioButton(QString::fromLatin1(t.caption), this);
        radio->setObjectName(QString::fromLatin1(t.name));
        grids[t.group]->addWidget(radio, next[t.group]++, 0);
        // The buttons end up in five different boxes, and Qt makes radio buttons exclusive only
        // among siblings; the shared group allows one tank across all boxes.
        tankGroup_->addButton(radio);
        const TTank tank{radio, QString::fromLatin1(t.code), t.hzb, t.maxPumps};
        tanks_ << tank;
        // The lambda holds its own copy of the tank, so it does not depend on the loop variable or
        // on tanks_ growing.
        connect(radio, &QRadioButton::clicked, this, [this, tank] { TankClicked(tank); });
    }
    // Must follow the loop, because TankRadio searches tanks_ and would return nullptr before it
    // is filled. The hidden button stays in the list, so SyncRadios still checks it for the code
    // PB2x4.
    TankRadio(QStringLiteral("RadioPB2000x3000"))->hide();
    layout->addLayout(row);
    auto* count = new QGroupBox(QStringLiteral("Liczba pomp"), this);
    count->setObjectName(QStringLiteral("GroupBox5"));
    auto* countRow = new QHBoxLayout(count);
    RadioBut1pompa = new QRadioButton(QStringLiteral("1 Pompa"), count);
    RadioBut2pompy = new QRadioButton(QStringLiteral("2 Pompy"), count);
    RadioBut3pompy = new QRadioButton(QStringLiteral("3 Pompy"), count);
    int n = 1;
    for (QRadioButton* r : {RadioBut1pompa, RadioBut2pompy, RadioBut3pompy}) {
        pumpGroup_->addButton(r, n);
        countRow->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this, n] { LiczbaPomp = n; });
        ++n;
    }
    layout->addWidget(count);
    auto* legend = new QHBoxLayout;
    legend->addWidget(Legend(this, QStringLiteral("Przepompownie przydomowe"), Qt::blue));
    legend->addWidget(Legend(this, QStringLiteral("Przepompownie ściekowe"), Qt::darkCyan));
    legend->addWidget(Legend(this, QStringLiteral("Przepompownie z komorą zasuw"), QColor(0, 0, 128)));
    layout->addLayout(legend);
    OK = new QPushButton(QStringLiteral("O&K"), this);
    Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    AddDialogButtons(this, layout, OK, Anuluj);
    OK->setDefault(true);
}

QRadioButton* THalvZbiornikForm::TankRadio(const QString& name) const
{
    for (const TTank& t : tanks_)
        if (t.radio->objectName() == name)
            return t.radio;
    return nullptr;
}

void THalvZbiornikForm::TankClicked(const TTank& t)
{
    // With three pumps chosen, a click on PE1000/2000 sets Hzb to 2000 and lowers the count to 2;
    // a click on Bet2000 leaves both Hzb and the count as they were.
    TypZbStr = t.code;
    if (t.hzb > 0)
        Hzb = t.hzb;
    if (t.maxPumps > 0 && LiczbaPomp > t.maxPumps)
        LiczbaPomp = t.maxPumps;
    SyncRadios();
}

void THalvZbiornikForm::SyncRadios()
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // checks are set. setChecked does not emit clicked, so this does not call TankClicked again.
    tankGroup_->setExclusive(false);
    // A row without a height matches by code alone. For PE800 with Hzb 2000 only the 800/2000
    // button is checked; a code outside the table leaves all of them unchecked.
    for (const TTank& t : tanks_)
        t.radio->setChecked(t.code == TypZbStr && (t.hzb <= 0 || t.hzb == Hzb));
    tankGroup_->setExclusive(true);
    pumpGroup_->setExclusive(false);
    for (QAbstractButton* b : pumpGroup_->buttons())
        b->setChecked(pumpGroup_->id(b) == LiczbaPomp);
    pumpGroup_->setExclusive(true);
    // The prefix also covers the lift station PEL800, which is why the two-pump rule below names
    // it as an exception.
    const bool pe = TypZbStr.startsWith(QLatin1String("PE"));
    RadioBut3pompy->setEnabled(!pe && kThreePumps.contains(TypZbStr));
    RadioBut2pompy->setEnabled((TypZbStr == QLatin1String("PE1000") && Hzb > 1500)
                               || TypZbStr == QLatin1String("PEL800") || !pe);
}

void THalvZbiornikForm::showEvent(QShowEvent* e)
{
    SyncRadios();
    OK->setFocus();
    QDialog::showEvent(e);
}
