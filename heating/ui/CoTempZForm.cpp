/*
 * Picks an outdoor temperature by the colour under the mouse on a zone map. The event filter on
 * the map label passes a press to MapClick, which reads the pixel, looks its colour up in kZones
 * and copies the zone's temperature to temp_ and its name and colours to the widgets. SetTemp
 * gives a starting value without choosing a zone, and the owner reads Temp() once the dialog is
 * accepted.
 */
#include "CoTempZForm.h"

#include "CoDialogs.h"
#include "SysUtils.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TZone {
    QRgb colour;
    const char* name;
    double temp;
    QColor text;
};

// The colours are lookup keys and must equal the bitmap's pixels exactly: 254, 0, 0 matches no
// zone. text is the lettering colour used on that background.
const TZone kZones[] = {
    {qRgb(255, 0, 0), "Strefa I", -16, Qt::white},   {qRgb(255, 255, 0), "Strefa II", -18, Qt::black},
    {qRgb(0, 255, 255), "Strefa III", -20, Qt::black}, {qRgb(0, 0, 255), "Strefa IV", -22, Qt::white},
    {qRgb(0, 0, 128), "Strefa V", -24, Qt::white},
};

void Colour(QWidget* w, const QColor& back, const QColor& text)
{
    QPalette pal = w->palette();
    // An edit paints with Base and Text, a label with Window and WindowText; setting all four lets
    // one function serve both.
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text);
    w->setAutoFillBackground(true);
    w->setPalette(pal);
}

} // namespace

TCoTempZewForm::TCoTempZewForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CoTempZewForm"));
    setWindowTitle(QStringLiteral("Temperatura obliczeniowa powietrza na zewnątrz budynku"));
    MapImage = LoadProgramBmp(QStringLiteral("strefy.bmp"));
    Mapa = new QLabel;
    Mapa->setObjectName(QStringLiteral("Mapa"));
    Mapa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Mapa->setPixmap(QPixmap::fromImage(MapImage));
    // The label has the image's size and top-left alignment, so a mouse position on it is an image
    // pixel with no conversion. A null image leaves a 300 by 260 area.
    Mapa->setFixedSize(MapImage.isNull() ? QSize(300, 260) : MapImage.size());
    Mapa->installEventFilter(this);
    edTzew = new QLineEdit;
    edTzew->setObjectName(QStringLiteral("edTzew"));
    edTzew->setReadOnly(true);
    edTzew->setFixedWidth(70);
    edTzew->setAlignment(Qt::AlignRight);
    labStrefa = new QLabel;
    labStrefa->setObjectName(QStringLiteral("labStrefa"));
    labStrefa->setMinimumWidth(90);

    auto* right = new QGridLayout;
    right->addWidget(new QLabel(QStringLiteral("Temperatura obliczeniowa")), 0, 0, 1, 3);
    right->addWidget(new QLabel(QStringLiteral("powietrza")), 1, 0, 1, 3);
    right->addWidget(new QLabel(QStringLiteral("na zewnątrz budynku")), 2, 0, 1, 3);
    right->addWidget(new QLabel(QStringLiteral("Tzew =")), 3, 0);
    right->addWidget(edTzew, 3, 1);
    right->addWidget(new QLabel(QStringLiteral("[ °C]")), 3, 2);
    right->addWidget(labStrefa, 4, 0, 1, 3);
    right->setRowStretch(5, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(Mapa);
    row->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    AddOkAnuluj(this, layout);
}

void TCoTempZewForm::SetTemp(double value)
{
    temp_ = value;
    edTzew->setText(FormatFloat(QStringLiteral("0"), value));
}

void TCoTempZewForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    edTzew->setText(FormatFloat(QStringLiteral("0"), temp_));
}

void TCoTempZewForm::MapClick(const QPoint& p)
{
    // A null image has no valid points, so a press on the empty area ends here.
    if (!MapImage.valid(p))
        return;
    // The mask drops the alpha byte here and in the table's colours, leaving red, green and blue
    // to compare.
    const QRgb colour = MapImage.pixel(p) & RGB_MASK;
    for (const TZone& zone : kZones) {
        if ((zone.colour & RGB_MASK) != colour)
            continue;
        temp_ = zone.temp;
        Colour(edTzew, QColor(zone.colour), zone.text);
        Colour(labStrefa, QColor(zone.colour), zone.text);
        labStrefa->setText(QString::fromLatin1(zone.name));
        edTzew->setText(FloatToStr(zone.temp));
        return;
    }
}

bool TCoTempZewForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Mapa && e->type() == QEvent::MouseButtonPress) {
        MapClick(static_cast<QMouseEvent*>(e)->position().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, e);
}
