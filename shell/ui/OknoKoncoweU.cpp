/*
 * Puts a yes-or-no question in a modal dialog and turns the answer into a bool: the buttons end it
 * through accept or reject, and Ask reads the result.
 */
#include "OknoKoncoweU.h"

#include "DialogBorder.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TOknoKoncowe::TOknoKoncowe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OknoKoncowe"));
    setWindowTitle(QStringLiteral("Pytanie"));
    SetDialogBorder(this);
    labPytanie = new QLabel(QStringLiteral("Opuścić program?"), this);
    btnYes = new QPushButton(QStringLiteral("&Tak"), this);
    btnYes->setDefault(true);
    btnNo = new QPushButton(QStringLiteral("&Nie"), this);
    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keeps the box out of the Tab order, so the keyboard stays with the buttons.
    Memo->setFocusPolicy(Qt::NoFocus);
    Memo->clear();
    connect(btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnNo, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(labPytanie, 0, 0, 1, 2);
    grid->addWidget(Memo, 1, 0, 1, 2);
    grid->addWidget(btnYes, 2, 0);
    grid->addWidget(btnNo, 2, 1);
    resize(300, 200);
}

bool TOknoKoncowe::Ask()
{
    // Without closing notes there is no empty box to show.
    Memo->setVisible(!Memo->toPlainText().isEmpty());
    // Must follow the visibility change: a hidden box takes no room in the layout. The result
    // replaces the constructor's 300 by 200.
    adjustSize();
    // Escape rejects the dialog too, so it counts as no.
    return exec() == QDialog::Accepted;
}
