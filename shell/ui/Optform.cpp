/*
 * Edits settings that live outside the dialog: the start-up window's check box and the global
 * OvrOgr. Showing the dialog copies them into its own boxes, and OK copies them back. Cancel
 * writes nothing, and the next showing loads the stored values over whatever was left ticked. The
 * translation button stands apart from this: it acts at once, and Cancel does not undo it.
 */
#include "Optform.h"

#include "DialogBorder.h"
#include "IniFrmUn.h"
#include "TextTable.h"
#include "Tlumacz.h"
#include "XanDataMU.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TOptionsForm::TOptionsForm(TInitForm* initForm, QWidget* mainWindow, QWidget* parent)
    : QDialog(parent), initForm_(initForm), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(QStringLiteral("Opcje"));
    SetDialogBorder(this);
    PageControl = new QTabWidget(this);
    auto* page = new QWidget(PageControl);
    PageControl->addTab(page, QStringLiteral("Główne"));
    chkInitWaitOK = new QCheckBox(QStringLiteral("Czekaj na naciśnięcie OK w oknie startowym"), page);
    chkInitWaitOK->setChecked(true);
    Button1 = new QPushButton(QStringLiteral("Wersja angielska"), page);
    JezykLabel = new QLabel(QStringLiteral("&Język"), page);
    JezykListBox = new QListWidget(page);
    JezykLabel->setBuddy(JezykListBox);
    chkOvrOgr = new QCheckBox(QStringLiteral("sprawdzanie odchylenia od Qn - OVR, YORV"), page);
    // The casts give the braced list one element type, without which the loop does not compile.
    // Hidden widgets stay in the layout but take no room.
    for (QWidget* hidden : {static_cast<QWidget*>(JezykLabel), static_cast<QWidget*>(JezykListBox),
                            static_cast<QWidget*>(chkOvrOgr)})
        hidden->setVisible(false);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(chkInitWaitOK);
    pageLayout->addWidget(Button1, 0, Qt::AlignLeft);
    pageLayout->addWidget(JezykLabel);
    pageLayout->addWidget(JezykListBox);
    pageLayout->addWidget(chkOvrOgr);
    pageLayout->addStretch();

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    connect(OKButton, &QPushButton::clicked, this, &TOptionsForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TOptionsForm::Button1Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);
    resize(380, 220);
}

void TOptionsForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TOptionsForm::FormActivate()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FillLanguages();
    // Without a start-up window the box keeps the state it already has, at first the constructor's
    // tick.
    if (initForm_)
        chkInitWaitOK->setChecked(initForm_->WaitCheck->isChecked());
    chkOvrOgr->setChecked(OvrOgr);
    QApplication::restoreOverrideCursor();
}

// Rebuilds the list from empty, so repeated showings add no duplicates. The current language is
// matched against the text before a line's first space, ignoring case: a line "PL Polski" would
// match "pl". If several lines match, the last one is selected.
void TOptionsForm::FillLanguages()
{
    QStringList lines;
    ListLanguages(lines);
    JezykListBox->clear();
    JezykListBox->addItems(lines);
    const QString current = GetLanguage();
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].section(u' ', 0, 0).compare(current, Qt::CaseInsensitive) == 0)
            JezykListBox->setCurrentRow(i);
}

void TOptionsForm::OKButtonClick()
{
    if (initForm_)
        initForm_->WaitCheck->setChecked(chkInitWaitOK->isChecked());
    // While the box is hidden the user cannot change it, so this writes back the value loaded at
    // showing.
    OvrOgr = chkOvrOgr->isChecked();
    accept();
}

void TOptionsForm::Button1Click()
{
    if (!mainWindow_)
        return;
    // A second press brings the Polish texts back, a third English again.
    TTlumacz& tlumacz = GetTlumacz();
    // The form keeps no flag of its own; the translator's state decides which way the press goes.
    if (tlumacz.Translated()) {
        tlumacz.RestoreOriginals();
    } else {
        tlumacz.TranslateComponent(mainWindow_);
        tlumacz.TranslateComponent(this); // the window the user pressed it in
    }
}
