/*
 * Builds the start-up window and the lines it lists, and keeps its one lasting choice, the check
 * box. The constructor lays out the widgets, then loads the logo, the version and the stored
 * choice; the destructor writes the choice back. In between, AddProducer extends the list and the
 * running total, while SetCursor tracks in a flag whether this window has an override cursor set.
 */
#include "IniFrmUn.h"

#include "makers/Producent.h"
#include "Settings.h"
#include "UpdateTextsMsg.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

namespace {

const QString kInitWaitOK = QStringLiteral("InitWaitOK");

// Pads or cuts the name to exactly 15 characters, so that the counts line up in the list's
// fixed-width font.
QString Padded(const TProducent& maker)
{
    return maker.GetShortName().leftJustified(15, u' ', true);
}

QString Count(const TProducent& maker)
{
    return QString::number(maker.PumpCount()).rightJustified(5, u' ', true);
}

} // namespace

// The order of the checks matters: an invalid maker gets the error text before its count is looked
// at, and an active one without pumps gets its bare name. An inactive maker without pumps still
// shows 0. "ABC" with 42 pumps gives ABC and 12 blanks, then 3 blanks and 42, then " pomp": 25
// characters.
QString ProducerLine(const TProducent& maker)
{
    if (!maker.Valid())
        return Padded(maker) + QStringLiteral("złe dane");
    if (maker.Active() && maker.PumpCount() <= 0)
        return maker.GetShortName();
    return Padded(maker) + Count(maker) + QStringLiteral(" pomp");
}

TInitForm::TInitForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InitForm"));
    setWindowTitle(QStringLiteral("Inicjalizacja Tarsilu Pomp"));
    LogoImage = new QLabel(this);
    LogoImage->setScaledContents(true);
    LogoImage->setFixedSize(120, 120);
    Label1 = new QLabel(QStringLiteral("Dostępne bazy danych"), this);
    ProdListBox = new QListWidget(this);
    ProdListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    IlPompLabel = new QLabel(QStringLiteral("Ilość pomp w bazach:"), this);
    IlPompNrLabel = new QLabel(QStringLiteral("0"), this);
    IlPompNrLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    IlPompNrLabel->setForegroundRole(QPalette::Highlight);
    WersjaLab = new QLabel(QStringLiteral("Wersja programu:"), this);
    WerValLab = new QLabel(this);
    WaitCheck = new QCheckBox(QStringLiteral("Czekaj na naciśnięcie OK"), this);
    WaitCheck->setChecked(true);
    OKBtn = new QPushButton(QStringLiteral("Ok"), this);
    OKBtn->setDefault(true);
    // Hiding is enough to end the wait in InitProgram, which runs while the window is visible.
    connect(OKBtn, &QPushButton::clicked, this, &QWidget::hide);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LogoImage, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(Label1, 0, 1, 1, 2);
    grid->addWidget(ProdListBox, 1, 1, 1, 2);
    grid->addWidget(IlPompLabel, 2, 1);
    grid->addWidget(IlPompNrLabel, 2, 2);
    grid->addWidget(WersjaLab, 3, 1);
    grid->addWidget(WerValLab, 3, 2);
    grid->addWidget(WaitCheck, 4, 0, 1, 2);
    grid->addWidget(OKBtn, 4, 2);
    resize(460, 300);
    // At least 460 by 300, more when the layout asks for it. The centring below halves width() and
    // height(), so the size must be final here.
    setFixedSize(sizeHint().expandedTo(QSize(460, 300)));
    // In the screen's centre, not over the main window it stands above.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));

    LoadLogo();
    WerValLab->setText(VersionText);
    UpdateTexts();
    LoadWaitChoice();
}

TInitForm::~TInitForm()
{
    if (SettingsRegistry)
        SettingsRegistry->setValue(kInitWaitOK, WaitCheck->isChecked());
    // An override cursor belongs to the application and would outlast this window.
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
}

void TInitForm::LoadLogo()
{
    const QString logo = ProgramDir + QStringLiteral("tlo.bmp");
    if (QFileInfo(logo).isFile())
        LogoImage->setPixmap(QPixmap(logo));
}

// Without a stored choice the box keeps the tick the constructor gave it.
void TInitForm::LoadWaitChoice()
{
    if (SettingsRegistry && SettingsRegistry->contains(kInitWaitOK))
        WaitCheck->setChecked(SettingsRegistry->value(kInitWaitOK).toBool());
}

int TInitForm::AddProducer(TProducent* maker)
{
    ProdListBox->addItem(ProducerLine(*maker));
    // An inactive maker is listed, but its pumps stay out of the total.
    if (maker->Active()) {
        pumpTotal_ += maker->PumpCount();
        IlPompNrLabel->setText(QString::number(pumpTotal_));
    }
    // Lets the new line be painted while the loading still holds the event loop.
    QCoreApplication::processEvents();
    return ProdListBox->count();
}

void TInitForm::SetCursor(Qt::CursorShape cursor)
{
    // Qt stacks override cursors: the first wait pushes one, a further one only changes it, and
    // the arrow pops it once. A repeated arrow does nothing, so calls need not be paired.
    const bool wait = cursor != Qt::ArrowCursor;
    if (wait && waitCursor_)
        QApplication::changeOverrideCursor(cursor);
    else if (wait)
        QApplication::setOverrideCursor(cursor);
    else if (waitCursor_)
        QApplication::restoreOverrideCursor();
    waitCursor_ = wait;
}

void TInitForm::UpdateTexts() {}

bool TInitForm::event(QEvent* e)
{
    if (HandleUpdateTexts(e, [this] { UpdateTexts(); }))
        return true;
    return QDialog::event(e);
}
