/*
 * Builds the about dialog wholly in its constructor: a framed panel with a two-column grid of
 * labels and, below it, an OK button that accepts the dialog. The version number is copied from
 * VersionText once, so that text must be set before the box is made. Events are offered to
 * HandleUpdateTexts first, with UpdateTexts as its callback, and the rest go on to QDialog.
 */
#include "Aboutfrm.h"

#include "DialogBorder.h"
#include "ProgramIcons.h"
#include "Settings.h"
#include "ShellRunLabelU.h"
#include "UpdateTextsMsg.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programie"));
    SetDialogBorder(this);
    // The labels belong to panel, and panel and the button to the dialog, so Qt deletes them with
    // it; the members own nothing.
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setPixmap(TarsilIcon().pixmap(32, 32));
    ProductName = new QLabel(QStringLiteral("Tarsil"), panel);
    QFont big = ProductName->font();
    // Relative to the label's own font: a 9-point font gives a 15-point name.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    ProductName->setFont(big);
    VersionLab = new QLabel(QStringLiteral("Wersja"), panel);
    VerNumLab = new QLabel(panel);
    ProducentLab = new QLabel(QStringLiteral("Producent:"), panel);
    ProducentName = new QLabel(QStringLiteral("VUX"), panel);
    Autorzy = new QLabel(QStringLiteral("Autorzy:"), panel);
    AutorzyNames = new QLabel(QStringLiteral("Zespół VUX"), panel);
    WebLabel = new TShellRunLabel(panel);
    WebLabel->setObjectName(QStringLiteral("WebLabel"));
    WebLabel->setText(QStringLiteral("www.vux.example"));
    WebLabel->SetAddres(QStringLiteral("https://www.vux.example"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    // Enter presses the default button, so it closes the box as a click does.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(panel);
    grid->addWidget(ProgramIcon, 0, 0);
    grid->addWidget(ProductName, 0, 1);
    grid->addWidget(VersionLab, 1, 0);
    grid->addWidget(VerNumLab, 1, 1);
    grid->addWidget(ProducentLab, 2, 0);
    grid->addWidget(ProducentName, 2, 1);
    grid->addWidget(Autorzy, 3, 0);
    grid->addWidget(AutorzyNames, 3, 1);
    grid->addWidget(WebLabel, 4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);

    // Called from a constructor, this virtual call reaches this class's version, not a derived
    // class's override.
    UpdateTexts();
    VerNumLab->setText(VersionText);
}

void TAboutBox::UpdateTexts() {}

bool TAboutBox::event(QEvent* e)
{
    if (HandleUpdateTexts(e, [this] { UpdateTexts(); }))
        return true;
    return QDialog::event(e);
}
