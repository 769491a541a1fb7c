/*
 * Lays out the schematic page and keeps it in step with the task. Bound fields write typed values
 * into the task through the form, and the form's refresh then calls Refresh here, which copies
 * names, heights and the mounting's picture back into the widgets. The drawing has no data of its
 * own: it lets the task paint itself, and a click goes to the task's hit test before the form
 * refreshes. The task is asked from the form on use, not stored, and Refresh needs one to be
 * present.
 */
#include "HalvUniSchemaPage.h"

#include "PPZ_HalvFormU.h"

#include "FlowUnits.h"
#include "StationUiRoutines.h"
#include "SysUtils.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

THalvSchemaView::THalvSchemaView(TPPZ_HalvForm* form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName(QStringLiteral("Schema"));
    setToolTip(QStringLiteral("Kliknij 1x aby wskazać obiekt.  Kliknij 2x aby dodać element rurociągu "));
    // The preferred 440 x 340 is also the lower limit, so the layout may enlarge the drawing but
    // cannot squeeze it below that.
    setMinimumSize(sizeHint());
    // A drawing's small type: a value fits between the symbols of its row.
    QFont type(QStringLiteral("Arial"));
    // A size in pixels does not follow the screen's DPI setting as a point size would, so the text
    // keeps its proportion to the drawing.
    type.setPixelSize(10);
    setFont(type);
}

void THalvSchemaView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (TPPZ_HalvZad* z = form_->Zad())
        z->DrawSchema(painter);
}

// The click is passed on in widget coordinates, the same ones the painter starts from. A shift or
// scale added to the painting here has to be undone here as well, or clicks miss their symbols.
void THalvSchemaView::mousePressEvent(QMouseEvent* event)
{
    TPPZ_HalvZad* z = form_->Zad();
    if (!z || event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    z->HitTest(p.x(), p.y());
    z->MarkSelection(); // a choice of what to look at: the results stay current
    // Recalc and RefreshView are called directly because DataChanged, the usual way to both, can
    // mark the results outdated.
    form_->Recalc();
    form_->RefreshView();
}

void THalvSchemaView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click as this event, not as a press, so the
    // selection is made here first and the editor opens for the element under the cursor.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && form_->Zad())
        form_->EditSelectedPipe();
}

THalvUniSchemaPage::THalvUniSchemaPage(TPPZ_HalvForm* form, QWidget* page, QWidget* opis)
    : QObject(form), form_(form)
{
    auto* column = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    MontazTabs = new QTabWidget(page);
    MontazTabs->setObjectName(QStringLiteral("MontazTabs"));
    // With the bar hidden the user cannot change tabs; Refresh picks the one that fits the task's
    // mounting.
    MontazTabs->tabBar()->hide();
    // The index passed here must equal the tab's position, since it also selects the overlay and
    // the row of label positions, and Refresh uses the same numbers.
    CreateMontazTab("Autozłącze", "ImagAutozlacze.bmp", 0);
    CreateMontazTab("Suchy pionowy", "ImagSuchyPion.bmp", 1);
    CreateMontazTab("Suchy poziomy", "ImagSuchyPozom.bmp", 2);
    top->addWidget(MontazTabs);
    top->addWidget(CreateFields(page), 1);
    column->addLayout(top);
    auto* bottom = new QHBoxLayout;
    Schema = new THalvSchemaView(form, page);
    bottom->addWidget(Schema, 1);
    bottom->addWidget(opis);
    column->addLayout(bottom, 1);
}

QWidget* THalvUniSchemaPage::CreateMontazTab(const char* title, const char* picture, int index)
{
    auto* tab = new QWidget(MontazTabs);
    tab->setObjectName(QString::fromUtf8(title));
    auto* grid = new QGridLayout(tab);
    auto* image = new QLabel(tab);
    // The label positions are measured on a picture of this size. Scaling the bitmap to it keeps
    // them right whatever the bitmap's own dimensions.
    image->setFixedSize(240, 160);
    image->setScaledContents(true);
    LoadProducerImage(image, QString::fromLatin1(picture), QStringLiteral("Halv"));
    grid->addWidget(image, 0, 0);
    CreatePictureLabels(image, index);
    // The second delivery pipe drawn over the installation.
    Overlay[index] = new QLabel(tab);
    Overlay[index]->setFixedSize(96, 32);
    Overlay[index]->setScaledContents(true);
    LoadProducerImage(Overlay[index], QStringLiteral("RuraPodwojna.bmp"), QStringLiteral("Halv"));
    // It shares cell 0, 0 with the picture and is created after it, so it lies on top. Refresh
    // shows it for a double delivery pipe.
    grid->addWidget(Overlay[index], 0, 0, Qt::AlignRight | Qt::AlignTop);
    MontazTabs->addTab(tab, QString::fromUtf8(title));
    return tab;
}

namespace {

// Where each picture label stands on the installation's picture (240 x 160
// px), by its element: the suction tank's top, the pump's inlet and outlet,
// the foot and two points of the delivery pipe, the delivery tank's top.
// The pump stands low in the tank, on the floor beside it upright, or on
// the floor beside its motor.
constexpr QPoint kPictureLabelAt[3][THalvUniSchemaPage::plCount] = {
    {{8, 82}, {}, {48, 110}, {48, 38}, {84, 20}, {128, 20}, {178, 2}},
    {{8, 82}, {60, 102}, {116, 92}, {116, 38}, {118, 20}, {150, 20}, {178, 2}},
    {{8, 82}, {60, 118}, {116, 106}, {116, 38}, {118, 20}, {150, 20}, {178, 2}},
};

} // namespace

void THalvUniSchemaPage::CreatePictureLabels(QLabel* image, int index)
{
    for (int i = 0; i < plCount; ++i) {
        // A child of the picture, so the position counts from the picture's corner and holds
        // wherever the layout puts it.
        auto* label = new QLabel(image);
        label->setObjectName(QStringLiteral("PictureLabel%1").arg(i));
        label->move(kPictureLabelAt[index][i]);
        label->setStyleSheet(QStringLiteral("background: white; color: black; padding: 0px 1px"));
        // The first tab has no place for W1, whose empty entry in the table means 0, 0. The label
        // still exists, so Refresh can fill the whole array without a special case.
        label->setVisible(index > 0 || i != plW1);
        PictureLabels[index][i] = label;
    }
}

QWidget* THalvUniSchemaPage::CreateFields(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    // Twelve fields above the schema in two columns of six keep the window
    // inside a laptop screen's work area.
    constexpr int kRows = 6;
    grid->setVerticalSpacing(2);
    int count = 0;
    QLabel* unitLabel = nullptr;
    // The hint is also the caption, except for the flows, captioned apart.
    const auto field = [&](const QString& hint, const char* name, const QString& unit, bool editable,
                           const QString& caption = {}) {
        auto* e = new QLineEdit(box);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setReadOnly(!editable);
        e->setFixedWidth(90);
        auto* label = new QLabel(caption.isEmpty() ? hint : caption, box);
        label->setToolTip(hint);
        unitLabel = new QLabel(unit, box);
        // Fields run down a column first. The eighth one has count 7: row 7 % 6 = 1, column 7 / 6
        // * 3 = 3, so its caption, edit and unit take columns 3, 4 and 5.
        const int row = count % kRows, column = count / kRows * 3;
        grid->addWidget(label, row, column);
        grid->addWidget(e, row, column + 1);
        grid->addWidget(unitLabel, row, column + 2);
        ++count;
        return e;
    };
    EditQwp = field(QStringLiteral("Wymagana wydajność pompowni"), "EditMontQwp", QString(), true,
                    QStringLiteral("Q pompowni "));
    // The helper overwrites unitLabel on every call, so a flow label has to be picked up before
    // the next field is made.
    LabQPompowni = unitLabel;
    EditQw = field(QStringLiteral("Wymagana wydajność pompy"), "EditMontQw", QString(), false,
                   QStringLiteral("Q pompy "));
    LabQPompy = unitLabel;
    EditRzS = field(QStringLiteral("Rzędna lustra wody na ssaniu"), "EditMontRzS", QStringLiteral("[m]"), true);
    EditRzT = field(QStringLiteral("Rzędna lustra wody na tłoczeniu"), "EditMontRzT", QStringLiteral("[m]"), true);
    EditRzDna = field(QStringLiteral("Rzędna dna"), "EditMontRzDna", QStringLiteral("[m]"), true);
    EditHg = field(QStringLiteral("Geometryczna wysokość podnoszenia"), "EditMontHg", QStringLiteral("[m]"), false);
    EditZd = field(QStringLiteral("Wysokość lustra wody na ssaniu"), "EditMontZd", QStringLiteral("[m]"), false);
    EditTemp = field(QStringLiteral("Temperatura wody"), "EditMontTemp", QStringLiteral("[°C]"), true);
    EditPbar = field(QStringLiteral("Ciśnienie atmosfertczne"), "EditMontPbar", QStringLiteral("[hPa]"), true);
    EditRzPompy = field(QStringLiteral("Rzędna pompy"), "EditMontRzPompy", QStringLiteral("[m]"), true);
    EditZsPompy = field(QStringLiteral("Wysokość pompy nad dnem"), "EditMontZsPompy", QStringLiteral("[m]"), false);
    EditHzs = field(QStringLiteral("Geometryczna wysokość na ssaniu"), "EditMontHzs", QStringLiteral("[m]"), false);
    // The empty row below the six takes the spare height and keeps the fields packed together.
    grid->setRowStretch(kRows, 1);

    TPPZ_HalvForm* form = form_;
    // Copied into the bindings, this looks up the task when a binding runs, so no binding holds on
    // to a task pointer.
    const auto z = [form] { return form->Zad(); };
    form->BindStationData(EditQwp, EditRzS, EditRzT);
    using namespace FieldRange;
    form->BindEdit(
        EditRzDna, {"Rzędna dna [m]", -kOrdinate, kOrdinate}, [z] { return z()->Rz_odniesienia; },
        [z](double v) { z()->Rz_odniesienia = v; }, 2);
    form->BindEdit(
        EditTemp, {"Temperatura wody [°C]", kLiquidTemperatureMin, kLiquidTemperatureMax}, [z] { return z()->GetTemp(); }, [z](double v) { z()->SetTemp(v); },
        0);
    form->BindEdit(
        EditPbar, {"Ciśnienie atmosferyczne [hPa]", 500, 1100}, [z] { return z()->Pbar; },
        [z](double v) { z()->Pbar = v; }, 0);
    // The pump's elevation is also its inlet node's.
    form->BindEdit(
        EditRzPompy, {"Rzędna pompy [m]", -kOrdinate, kOrdinate}, [z] { return z()->SelectedUnit()->RzPompy; },
        [z](double v) {
            z()->SelectedUnit()->RzPompy = v;
            // The getter reads RzPompy alone, so a node left behind here would not be noticed in
            // the field.
            z()->SelectedUnit()->GetW1()->Rz_wezla = v;
        },
        2);
    return box;
}

void THalvUniSchemaPage::Refresh()
{
    TPPZ_HalvZad* z = form_->Zad();
    TBasePumpUnit* unit = z->SelectedUnit();
    // Whatever is neither mZatAuto nor mSuchPio ends on tab 2. That covers mSuchPoz and also
    // mBrak, where no mounting is chosen yet.
    const int tab = z->Montaz == TPPZ_HalvZad::mZatAuto ? 0 : z->Montaz == TPPZ_HalvZad::mSuchPio ? 1 : 2;
    MontazTabs->setCurrentIndex(tab);
    for (QLabel* overlay : Overlay)
        overlay->setVisible(z->LiRurTlocz == TPPZ_HalvZad::tDwieR);
    LabQPompowni->setText(GetFlowUnitLabel());
    LabQPompy->setText(GetFlowUnitLabel());
    const auto show = [](QLineEdit* e, double v, const char* mask = "0.00") {
        e->setText(FormatFloat(QString::fromLatin1(mask), v));
    };
    // A closed pump is shown with a flow of 0, whatever GetQw returns.
    EditQw->setText(FlowResultText(unit->GetPompU()->Open ? z->GetQw() : 0));
    show(EditHg, z->GetHg());
    show(EditZd, z->Zd);
    show(EditZsPompy, unit->HeightAboveBottom());
    show(EditHzs, unit->SuctionHeight());
    // The order must follow TPictureLabel, as the loop below pairs names and labels by index. W1
    // and W2 come from the selected unit, so these two change with the selection.
    const QString names[plCount] = {z->GetZbiornikS()->Nazwa, unit->GetW1()->Nazwa, unit->GetW2()->Nazwa,
                                    z->GetW3()->Nazwa,         z->GetW4()->Nazwa,     z->GetW5()->Nazwa,
                                    z->GetZbiornikT()->Nazwa};
    for (auto& labels : PictureLabels)
        for (int i = 0; i < plCount; ++i) {
            labels[i]->setText(names[i]);
            // No layout manages these labels, so each has to be resized to its new text or a
            // longer name would be cut off.
            labels[i]->adjustSize();
        }
    Schema->update();
}
