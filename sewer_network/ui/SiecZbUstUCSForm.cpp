/*
 * Lets the user place the origin of the local coordinates on a map drawn in Box. A timer switches
 * the cross on and off, taking its place from the X and Y fields at each switch-on and asking Box
 * to repaint. The painting is done in this form's event filter, not in a widget class of its own.
 * SetDrawing supplies the map and its extents, SetOrigin the starting values, and X and Y give the
 * result.
 */
#include "SiecZbUstUCSForm.h"

#include "NumberEdit.h"
#include "PlaneGeometry.h"
#include "SiecZbField.h"
#include "SpecDrawData.h"
#include "dxf/DXFDraws.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TSiecZbUstUCSForm::TSiecZbUstUCSForm(QWidget* parent) : TZadOptionsForm(parent)
{
    setWindowTitle(QStringLiteral("Zmiana ustawień lokalnego układu współrzędnych"));
    // The base dialog is built around tabs; with a single page the tab bar would be an empty
    // strip.
    Pages->tabBar()->hide();
    auto* page = new QWidget(Pages);
    auto* layout = new QHBoxLayout(page);
    Box = new QWidget(page);
    Box->setMinimumSize(360, 300);
    // Needed for the map to appear at all: Box is a plain QWidget and eventFilter paints it.
    Box->installEventFilter(this);
    layout->addWidget(Box, 1);
    auto* side = new QVBoxLayout;
    auto* origin = new QGroupBox(QStringLiteral(" Początek układu "), page);
    auto* grid = new QGridLayout(origin);
    EditX = AddFieldRow(grid, 0, QStringLiteral("X ="), QString(), 7, origin);
    EditY = AddFieldRow(grid, 1, QStringLiteral("Y ="), QString(), 7, origin);
    side->addWidget(origin);
    auto* extents = new QGroupBox(QStringLiteral("Granice podkładu"), page);
    auto* ext = new QGridLayout(extents);
    EditLewa = AddFieldRow(ext, 0, QStringLiteral("Lewa"), QStringLiteral("[m]"), 3, extents);
    EditPrawa = AddFieldRow(ext, 1, QStringLiteral("Prawa"), QStringLiteral("[m]"), 3, extents);
    EditGora = AddFieldRow(ext, 2, QStringLiteral("Góra"), QStringLiteral("[m]"), 3, extents);
    EditDol = AddFieldRow(ext, 3, QStringLiteral("Dół"), QStringLiteral("[m]"), 3, extents);
    EditDlugosc = AddFieldRow(ext, 4, QStringLiteral("Długość [ X ]"), QStringLiteral("[m]"), 3, extents);
    EditSzerokosc = AddFieldRow(ext, 5, QStringLiteral("Szerokość [ Y ]"), QStringLiteral("[m]"), 3, extents);
    for (TSiecZbField* f : {EditLewa, EditPrawa, EditGora, EditDol, EditDlugosc, EditSzerokosc})
        f->SetReadOnlyLook(true);
    side->addWidget(extents);
    side->addStretch();
    layout->addLayout(side);
    Pages->addTab(page, QString());
    // The cross blinks: shown at the typed place on one tick, gone on the next.
    Blink.setInterval(500);
    connect(&Blink, &QTimer::timeout, this, &TSiecZbUstUCSForm::Tick);
    Blink.start();
}

void TSiecZbUstUCSForm::Tick()
{
    crossShown_ = !crossShown_;
    // The place is read only when the cross comes on, so it never jumps while visible. Typing
    // shows up after two ticks at most, about one second.
    if (crossShown_) {
        crossX_ = Typed(EditX);
        crossY_ = Typed(EditY);
    }
    Box->update();
}

double TSiecZbUstUCSForm::Typed(const TSiecZbField* field)
{
    double value = 0;
    // Half-typed text such as a lone minus sign is not a number; the cross then stays at the
    // field's last value.
    return ReadNumberField(field->text(), NumberFieldOf(field), value) ? value : field->Value();
}

void TSiecZbUstUCSForm::SetDrawing(const TDXFDrawing* drawing)
{
    // Only the pointer is stored and each repaint reads through it, so the drawing must stay alive
    // until another one or null is set. With null the extents fields keep their former numbers.
    drawing_ = drawing;
    if (drawing) {
        EditLewa->SetValue(drawing->ExtMinX);
        EditPrawa->SetValue(drawing->ExtMaxX);
        EditGora->SetValue(drawing->ExtMaxY);
        EditDol->SetValue(drawing->ExtMinY);
        EditDlugosc->SetValue(drawing->ExtMaxX - drawing->ExtMinX);
        EditSzerokosc->SetValue(drawing->ExtMaxY - drawing->ExtMinY);
    }
    Box->update();
}

// Gives the field's value, not the raw text, so during typing it can differ from where the cross
// stands.
double TSiecZbUstUCSForm::X() const
{
    return EditX->Value();
}

double TSiecZbUstUCSForm::Y() const
{
    return EditY->Value();
}

void TSiecZbUstUCSForm::SetOrigin(double x, double y)
{
    EditX->SetValue(x);
    EditY->SetValue(y);
}

bool TSiecZbUstUCSForm::eventFilter(QObject* watched, QEvent* e)
{
    // Without a drawing Box gets its ordinary background.
    if (watched != Box || e->type() != QEvent::Paint || !drawing_)
        return TZadOptionsForm::eventFilter(watched, e);
    QPainter painter(Box);
    painter.fillRect(Box->rect(), Qt::white);
    const TRealRect world = drawing_->GetExtents();
    // Extents without width or height cannot be scaled to the box, so it is left white.
    if (world.Right <= world.Left || world.Top <= world.Bottom)
        return true;
    QRect device = Box->rect();
    // Narrows the target rectangle to the map's proportions, so that both axes get one scale and
    // the map is not stretched.
    FitRectToAspect(device, world, true, false);
    TSpecDrawData dd;
    dd.Canvas = &painter;
    dd.SetMapping(world, device);
    painter.setPen(Qt::black);
    drawing_->Draw(dd);
    if (crossShown_) {
        painter.setPen(QPen(QColor(0, 255, 255), 1));
        // The lines are given in map coordinates and span the whole extents, crossing at the typed
        // origin.
        dd.Line(world.Left, crossY_, world.Right, crossY_);
        dd.Line(crossX_, world.Bottom, crossX_, world.Top);
    }
    // True ends the event here; Box's own paint handler does not run afterwards.
    return true;
}

bool AskKeepLocalCoordinates(QWidget* parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Wybierz"));
    box.setText(QStringLiteral("Zmieniły się parametry lokalnego układu współrzędnych.\n"
                               "Wybierz sposób definicji położenia obiektów projektu\n(węzłów, pompowni)"));
    QPushButton* local = box.addButton(QStringLiteral("Zachowaj współrzędne lokalne"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Zachowaj współrzędne globalne"), QMessageBox::RejectRole);
    box.exec();
    // Esc or closing the box counts as the reject button, so the answer is then false.
    return box.clickedButton() == local;
}
