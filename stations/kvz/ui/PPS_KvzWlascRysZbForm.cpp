/*
 * Ties three size editors and the mark switches to task properties by name, so the same few
 * handlers serve them all. A change is stored in its property, Apply rebuilds the tank drawing and
 * asks for a repaint, and the sizes the drawing then used are read back into the editors. A stored
 * size of 0 means automatic. SetTask and then LoadFromTask have to run before the controls show a
 * task; while none is bound, the handlers return without doing anything.
 */
#include "PPS_KvzWlascRysZbForm.h"

#include "EditN.h"
#include "NumberEdit.h"
#include "PPS_KvzZad.h"
#include "PPS_KvzZbiornik.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A size on the tank drawing [mm] beyond any tank; a given size is above 0,
// as 0 means "domyślna".
constexpr double kMaxDrawingSize = 10000;

// The sketch beside the editors: a dimension line with its arrows, text
// and the distance to the next one.
QPixmap DimensionSketch()
{
    // Extension lines stand at x = 20 and x = 130; the two dimension lines between them at y = 40
    // and 70 show the spacing. The arrowheads are 10 long and 3 to each side, and the text box
    // ends at y = 38, just above the first line.
    QPixmap pix(150, 90);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setPen(Qt::black);
    p.drawLine(20, 10, 20, 80);
    p.drawLine(130, 10, 130, 80);
    for (int y : {40, 70}) {
        p.drawLine(20, y, 130, y);
        p.drawLine(20, y, 30, y - 3);
        p.drawLine(20, y, 30, y + 3);
        p.drawLine(130, y, 120, y - 3);
        p.drawLine(130, y, 120, y + 3);
    }
    p.drawText(QRect(20, 18, 110, 20), Qt::AlignCenter, QStringLiteral("125,5"));
    return pix;
}

} // namespace

TPPS_KvzWlascRysZbForm::TPPS_KvzWlascRysZbForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Właściwości rysunku zbiornika"));
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* grid = new QGridLayout;
    AddSize(grid, 0, QStringLiteral(" Wysokość tekstu"), edHTxt, chkDefHTxt);
    AddSize(grid, 1, QStringLiteral(" Wysokość grotu"), edHGrot, chkDefHGrot);
    AddSize(grid, 2, QStringLiteral(" Odległość między\n wymiarami"), edOdlWym, chkDefOdlWym);
    // Filled only after the AddSize calls, which create the controls whose pointers are copied
    // here.
    sizes_ = {{edHTxt, chkDefHTxt, "RysZ_HTxt"}, {edHGrot, chkDefHGrot, "RysZ_HGrot"},
              {edOdlWym, chkDefOdlWym, "RysZ_OdlWym"}};
    edHTxt->setObjectName(QStringLiteral("edHTxt"));
    edHGrot->setObjectName(QStringLiteral("edHGrot"));
    edOdlWym->setObjectName(QStringLiteral("edOdlWym"));
    for (const TSize& s : sizes_) {
        // The lambda refers to the element inside sizes_, so the vector must not grow or be
        // reassigned after this loop. QCheckBox::clicked is not emitted by setChecked, so loading
        // the boxes does not write back to the task.
        connect(s.automatic, &QCheckBox::clicked, this, [this, &s] { DefaultClicked(s); });
        s.edit->OnAccept = [this](QObject* sender, bool&) {
            if (const TSize* s = SizeOf(sender))
                EditAccepted(*s);
        };
    }
    top->addLayout(grid);
    auto* sketch = new QLabel;
    sketch->setPixmap(DimensionSketch());
    top->addWidget(sketch);
    v->addLayout(top);
    auto* marks = new QGroupBox;
    auto* mv = new QVBoxLayout(marks);
    const std::pair<const char*, const char*> captions[] = {
        {"Rysuj fundament", "RysZ_CzyRysPodst"},           {"Rysuj poziom 1", "RysZ_CzyRysPozDopl1"},
        {"Rysuj poziom 2", "RysZ_CzyRysPozDopl2"},         {"Rysuj poziom 3", "RysZ_CzyRysPozDopl3"},
        {"Rysuj poziom alarmowy", "RysZ_CzyRysPozAlarm"},  {"Rysuj poziom maksymalny", "RysZ_CzyRysPozMax"},
        {"Rysuj poziom minimalny", "RysZ_CzyRysPozMin"},   {"Rysuj poziom tłoczenia", "RysZ_CzyRysPozTlocz"}};
    for (const auto& [caption, property] : captions) {
        auto* box = new QCheckBox(QString::fromUtf8(caption));
        box->setChecked(true);
        mv->addWidget(box);
        switches_.emplace_back(box, property);
        // The init-capture copies the pointer out of the structured binding; it points to a string
        // literal, so it outlives the local captions array.
        connect(box, &QCheckBox::clicked, this, [this, property = property](bool on) {
            if (!task_)
                return;
            task_->setProperty(property, on);
            Apply();
        });
    }
    v->addWidget(marks);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(buttons);
}

void TPPS_KvzWlascRysZbForm::AddSize(QGridLayout* grid, int row, const QString& label, TEditN*& edit,
                                     QCheckBox*& automatic)
{
    // edit and automatic are references to the dialog's own pointers, which receive the new
    // controls here. The pair starts as automatic: box ticked, editor disabled.
    edit = new TEditN;
    edit->SetEditType(TEditN::etFloat);
    edit->SetFloatFormat(TEditN::ffFixed);
    edit->SetDigits(2);
    edit->SetAsFloat(0);
    edit->setEnabled(false);
    // simplified() turns the line break and padding of a grid label into single spaces, so the
    // third field is named "Odległość między wymiarami [mm]".
    SetNumberField(edit, {QString(label).simplified() + QStringLiteral(" [mm]"), 0, kMaxDrawingSize, true});
    automatic = new QCheckBox(QStringLiteral("domyślna"));
    automatic->setChecked(true);
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("[ mm ]")), row, 2);
    grid->addWidget(automatic, row, 3);
}

const TPPS_KvzWlascRysZbForm::TSize* TPPS_KvzWlascRysZbForm::SizeOf(QObject* control) const
{
    for (const TSize& s : sizes_)
        if (s.edit == control)
            return &s;
    return nullptr;
}

void TPPS_KvzWlascRysZbForm::LoadFromTask()
{
    if (!task_)
        return;
    for (const auto& [box, property] : switches_)
        box->setChecked(task_->property(property).toBool());
    // A property within 1e-12 of 0 counts as automatic, and so does an unset one, since an invalid
    // QVariant converts to 0.
    for (const TSize& s : sizes_) {
        // The sizes the drawing last used, given or automatic.
        const bool automatic = std::abs(task_->property(s.property).toDouble()) <= 1e-12;
        s.automatic->setChecked(automatic);
        s.edit->setEnabled(!automatic);
        s.edit->SetAsFloat(Used(s));
    }
}

double TPPS_KvzWlascRysZbForm::Used(const TSize& s) const
{
    const TPPS_KvzZbiornik* tank = task_ ? task_->Zbiornik() : nullptr;
    if (!tank)
        return 0;
    // The sizes are told apart by editor; anything that is neither text height nor arrow length
    // falls through to the dimension distance.
    return s.edit == edHTxt ? tank->TextHeight : s.edit == edHGrot ? tank->ArrowL : tank->DimDist;
}

void TPPS_KvzWlascRysZbForm::Apply()
{
    // Callers check task_ first. The rebuild comes before any call of Used, which reads the sizes
    // from the tank.
    task_->BuildTankDrawing();
    if (paintBox_)
        paintBox_->update();
}

void TPPS_KvzWlascRysZbForm::ShowUsedSizes()
{
    // Given sizes are skipped, so a number the user typed is not overwritten.
    for (const TSize& s : sizes_)
        if (s.automatic->isChecked())
            s.edit->SetAsFloat(Used(s));
}

void TPPS_KvzWlascRysZbForm::DefaultClicked(const TSize& s)
{
    if (!task_)
        return;
    const bool automatic = s.automatic->isChecked();
    s.edit->setEnabled(!automatic);
    // Unticking stores the number the editor shows, so an automatic 100 becomes a given 100;
    // ticking stores 0.
    task_->setProperty(s.property, automatic ? 0.0 : s.edit->AsFloat());
    Apply();
    // Arrows and distances follow the text height.
    ShowUsedSizes();
}

void TPPS_KvzWlascRysZbForm::EditAccepted(const TSize& s)
{
    if (!task_)
        return;
    const double value = s.edit->AsFloat();
    // Accepting an unchanged number does not rebuild the drawing.
    if (std::abs(value - task_->property(s.property).toDouble()) < 1e-9)
        return;
    task_->setProperty(s.property, value);
    Apply();
    if (s.edit == edHTxt)
        ShowUsedSizes();
}
