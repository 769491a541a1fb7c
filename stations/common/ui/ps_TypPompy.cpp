/*
 * Builds a small modal-style form for choosing between two pump types, with OK and Anuluj below.
 * The constructor only lays out the widgets and leaves the public button pointers for the caller
 * to read; Qt parents own the widgets, so nothing is deleted here.
 */
#include "ps_TypPompy.h"

#include "DialogButtons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TPsTypPompy::TPsTypPompy(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Typ pompy"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Typ pompy"), this);
    auto* grid = new QGridLayout(group);
    // Both radio buttons share the group box as parent, which makes them mutually exclusive.
    BezRozdrabniacza = new QRadioButton(QStringLiteral("bez rozdrabniacza"), group);
    BezRozdrabniacza->setObjectName(QStringLiteral("BezRozdrabniacza"));
    ZRozdrabniaczem = new QRadioButton(QStringLiteral("z rozdrabniaczem"), group);
    ZRozdrabniaczem->setObjectName(QStringLiteral("ZRozdrabniaczem"));
    auto* note2 = new QLabel(QStringLiteral("-Przypadki szczególne,ścieki bez części stałych np. metalowych' "), group);
    note2->setWordWrap(true);
    grid->addWidget(BezRozdrabniacza, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("-Preferowany do sciekow bytowych"), group), 0, 1);
    grid->addWidget(ZRozdrabniaczem, 1, 0);
    grid->addWidget(note2, 1, 1);
    // Checking one at the start means the caller finds a choice even when the user just accepts.
    BezRozdrabniacza->setChecked(true);
    layout->addWidget(group);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Anuluj"), this);
    AddDialogButtons(this, layout, OKBtn, CancelBtn);
    OKBtn->setDefault(true);
}
