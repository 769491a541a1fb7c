/*
 * Lets the user pick one tank from radio buttons spread over several group boxes, and a pump count
 * beside them. The chosen code is held in kod_: a click or SetKodZbior writes it, and SyncRadios
 * then sets the buttons from it. The pump count has no such field; the button group holds it, with
 * ids one below the count.
 */
#include "TankChoiceDialog.h"

#include "DialogButtons.h"
#include "StationUiRoutines.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TTankChoiceDialog::TTankChoiceDialog(const std::vector<TTankChoiceGroup>& groups, int maxPumps, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Wybór zbiornika"));
    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    for (const TTankChoiceGroup& g : groups) {
        auto* box = new QGroupBox(g.caption);
        box->setObjectName(g.name);
        auto* bv = new QVBoxLayout(box);
        auto* image = new QLabel;
        LoadProducerImage(image, g.picture, g.producerKey);
        bv->addWidget(image);
        // The group's buttons are named after it: "GroupBoxStal" numbers "RadioButtonStal1"...
        const QString stem = QStringLiteral("RadioButton") + QString(g.name).remove(QStringLiteral("GroupBox"));
        int number = 0;
        for (const auto& [caption, code] : g.tanks) {
            auto* radio = new QRadioButton(caption);
            radio->setObjectName(stem + QString::number(++number));
            // Qt's own exclusion works among buttons of one parent, so each box would keep its own
            // checked button. With it off, SyncRadios can clear the other boxes, or all buttons
            // for a code that none carries.
            radio->setAutoExclusive(false);
            bv->addWidget(radio);
            radios_.emplace_back(radio, code);
            connect(radio, &QRadioButton::clicked, this, [this, code = code] {
                // A click on the button already checked would uncheck it; storing the code and
                // syncing checks it again.
                kod_ = code;
                SyncRadios();
            });
        }
        bv->addStretch(1);
        row->addWidget(box);
    }
    v->addLayout(row);
    auto* count = count_ = new QGroupBox(QStringLiteral("Liczba pomp w zbiorniku"));
    count->setObjectName(QStringLiteral("LiczbaPompWZbiorniku"));
    auto* ch = new QHBoxLayout(count);
    pumps_ = new QButtonGroup(this);
    const char* captions[] = {"1 pompa", "2 pompy", "3 pompy"};
    // Capped at 3, the number of captions.
    for (int i = 0; i < maxPumps && i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(captions[i]));
        pumps_->addButton(r, i);
        ch->addWidget(r);
    }
    v->addWidget(count);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Anuluj"), this);
    AddDialogButtons(this, v, OKBtn, CancelBtn);
    OKBtn->setDefault(true);
}

void TTankChoiceDialog::SetKodZbior(const QString& kod)
{
    kod_ = kod;
    SyncRadios();
}

QRadioButton* TTankChoiceDialog::RadioOf(const QString& kod) const
{
    for (const auto& [radio, code] : radios_)
        if (code == kod)
            return radio;
    return nullptr;
}

void TTankChoiceDialog::SyncRadios()
{
    for (const auto& [radio, code] : radios_)
        radio->setChecked(code == kod_);
}

int TTankChoiceDialog::PumpCount() const
{
    // With nothing checked checkedId is -1, so the count is 0; "2 pompy" has id 1 and gives 2.
    return pumps_->checkedId() + 1;
}

void TTankChoiceDialog::SetPumpCount(int n)
{
    // A count without a button, such as 0, leaves the selection as it was.
    if (QAbstractButton* b = pumps_->button(n - 1))
        b->setChecked(true);
}
