/*
 * Offers four exclusive kinds of pump hydraulics with lines of explanation under them. The choice
 * travels as a number: radios_ holds the buttons in the order they were made, and Position and
 * SetPosition translate between index and checked button. The dialog only accepts or rejects, so
 * the caller sets the position before showing it and reads it afterwards.
 */
#include "WQ_FTCiecz.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace WQ_FTCiecz {

TCiecz::TCiecz(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Typ hydrauliki pompy"));
    setStyleSheet(QStringLiteral("QDialog { background: #a6caf0; } QRadioButton, QLabel { background: silver; }"));
    auto* layout = new QVBoxLayout(this);
    // The order of the calls fixes the positions (S is 1, K is 3), so swapping two calls changes
    // the meaning of a position held elsewhere.
    const auto add = [this, layout](const QString& caption, const QStringList& lines) {
        auto* radio = new QRadioButton(caption, this);
        layout->addWidget(radio);
        for (const QString& line : lines)
            layout->addWidget(new QLabel(line, this));
        radios_ << radio;
        return radio;
    };
    CieczDowolna = add(QStringLiteral("Hydraulika dowolna"), {});
    RadioButton4 = add(QStringLiteral("S - Pompy o swobodnym przepływie "),
                       {QStringLiteral("          Ciecze z duzą iloscią zanieczyszczeń, zawierające zanieczyszczenia "),
                        QStringLiteral("          wlokniste pochodzenia roslinnego. ")});
    RadioButton5 = add(QStringLiteral("R - Pompy z rozdrabniaczem "),
                       {QStringLiteral("          Ścieki,  ciecze zawierające zanieczyszczenia stale wymagające "),
                        QStringLiteral("          rozdrobnienia.")});
    RadioButton6 = add(QStringLiteral("K - Pompy z wirnikiem jedno kanałowym "),
                       {QStringLiteral("          Ciecze z dużą iloscią zanieczyszczeń nie wymagających "),
                        QStringLiteral("          rozdrobnienia, nie zawierające długich zanieczyszczeń włóknistych.")});
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("O&k"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("BOK"));
    buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BAnuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Makes position 0 the answer when SetPosition was not called.
    CieczDowolna->setChecked(true);
}

// The buttons share one parent and so exclude each other; the first checked one is the only one.
int TCiecz::Position() const
{
    for (int i = 0; i < radios_.size(); ++i)
        if (radios_[i]->isChecked())
            return i;
    return -1;
}

// A number outside 0 to 3, such as -1, is ignored and the earlier choice stays.
void TCiecz::SetPosition(int position)
{
    if (position >= 0 && position < radios_.size())
        radios_[position]->setChecked(true);
}

} // namespace WQ_FTCiecz
