#include "ZHRDaneTab.h"

#include "hydraulics/KopZadU.h"
#include "NumberEdit.h"
#include "PipelineWindow.h"
#include "WholeText.h"
#include "WindowPlace.h"
#include "ZHRUi.h"
#include "ZHRPkForm.h"
#include "ZHRPolePracyForm.h"
#include "ZHRSchemat.h"
#include "ZHRSchematView.h"
#include "ZHRZad.h"
#include "ZHRZadForm.h"
#include "ZadFrmU.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Editor buttons in the order Editors keeps them.
const QStringList kEditorButtons{QStringLiteral("Ciśnienie Pks"), QStringLiteral("Ciśnienie Pkt"),
                                 QStringLiteral("Rozbiór"), QStringLiteral("Wysokość ssania"),
                                 QStringLiteral("Wysokość tłoczenia"), QStringLiteral("Wysokość podnoszenia")};

QString Fixed2(double x) { return ZHRText("0.00", x); }

} // namespace

TZHRDaneTab::TZHRDaneTab(TZHRZadForm* form) : TZHRDaneTab(form, true) {}

TZHRDaneTab::TZHRDaneTab(TZHRZadForm* form, bool grouped) : QWidget(form), form_(form)
{
    Editors.resize(kEditorButtons.size());
    // The pipelines' windows are named after the set, whose caption follows its file.
    connect(form_, &QWidget::windowTitleChanged, this, [this] { NameKopWindows(); });
    Schemat = new TZHRSchematView(QSize(560, 460), [this](QPainter& p, const QRect&) {
        if (form_->Task())
            DrawZHRSchemat(p, origin_, ZHRSchematState(*form_->Task(), false));
    }, this);
    HzsEd = new QLineEdit(this);
    HztEd = new QLineEdit(this);
    HzMaxEd = new QLineEdit(this);
    HzsEd->setObjectName(QStringLiteral("HzsEd"));
    HztEd->setObjectName(QStringLiteral("HztEd"));
    HzMaxEd->setObjectName(QStringLiteral("HzMaxEd"));
    HzMaxEd->setReadOnly(true);
    // Shown only: in the window's colour, without a cursor.
    HzMaxEd->setFocusPolicy(Qt::NoFocus);
    QPalette shown = HzMaxEd->palette();
    shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    HzMaxEd->setPalette(shown);
    for (QLineEdit* e : {HzsEd, HztEd, HzMaxEd})
        e->setMaximumWidth(90);
    SetNumberField(HzsEd, {QStringLiteral("Hzs [m]"), -FieldRange::kHeight, FieldRange::kHeight});
    SetNumberField(HztEd, {QStringLiteral("Hzt [m]"), -FieldRange::kHeight, FieldRange::kHeight});
    connect(HzsEd, &QLineEdit::editingFinished, this, [this] { HeightEdited(HzsEd, true); });
    connect(HztEd, &QLineEdit::editingFinished, this, [this] { HeightEdited(HztEd, false); });
    HzsLab = new QLabel(QStringLiteral("Hzs [m]"), this);
    HztLab = new QLabel(QStringLiteral("Hzt [m]"), this);
    HzMaxLab = new QLabel(QStringLiteral("Hz max [m]"), this);
    PoziomLab = new QLabel(QStringLiteral("Poziom 0,00"), this);
    Button(QStringLiteral("Opory ssania"), [this] { OpenKop(true); });
    Button(QStringLiteral("Opory tłocz."), [this] { OpenKop(false); });
    for (const QString& caption : kEditorButtons)
        Button(caption, [this, caption] { OpenEditor(caption); });
    Button(QStringLiteral("Pole pracy układu"), [this] { OpenPolePracy(); });
    if (grouped)
        ArrangeOnSchematic();
}

// The controls stand on the drawing, each beside the part it belongs to,
// and follow it when the pump count changes.
void TZHRDaneTab::ArrangeOnSchematic()
{
    for (QWidget* w : std::initializer_list<QWidget*>{HzsEd, HztEd, HzMaxEd, HzsLab, HztLab, HzMaxLab, PoziomLab})
        w->setParent(Schemat);
    for (QPushButton* b : std::as_const(buttons_))
        b->setParent(Schemat);
    HzsLab->setBuddy(HzsEd);
    HztLab->setBuddy(HztEd);
    HzMaxLab->setBuddy(HzMaxEd);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Schemat);
    PlaceOnSchematic();
}

namespace {

constexpr int kOnDrawingMargin = 8;   // px from the paint box's edge
constexpr int kOnDrawingGap = 6;      // px between controls and from the drawing's lines

// A label and its edit on one row from x; the row's width.
int PlaceEditRow(QLabel* label, QLineEdit* edit, int x, int y)
{
    const int h = edit->sizeHint().height();
    label->setGeometry(x, y, label->sizeHint().width(), h);
    edit->setGeometry(x + label->width() + kOnDrawingGap / 2, y, edit->width(), h);
    return label->width() + kOnDrawingGap / 2 + edit->width();
}

int EditRowWidth(QLabel* label, QLineEdit* edit)
{
    return label->sizeHint().width() + kOnDrawingGap / 2 + edit->width();
}

void PlaceButton(QPushButton* b, int x, int y) { b->setGeometry(x, y, b->sizeHint().width(), b->sizeHint().height()); }

// Buttons side by side, the row centred on x; its rectangle.
QRect PlaceButtonRow(const QList<QPushButton*>& row, int centreX, int y)
{
    int width = -kOnDrawingGap;
    for (QPushButton* b : row)
        width += b->sizeHint().width() + kOnDrawingGap;
    int x = centreX - width / 2;
    for (QPushButton* b : row) {
        PlaceButton(b, x, y);
        x += b->width() + kOnDrawingGap;
    }
    return QRect(centreX - width / 2, y, width, row.first()->height());
}

} // namespace

void TZHRDaneTab::PlaceOnSchematic()
{
    const TZHRSchematState state = form_->Task() ? ZHRSchematState(*form_->Task(), false) : TZHRSchematState{};
    for (QLineEdit* e : {HzsEd, HztEd, HzMaxEd})
        e->resize(EditWidthFor(e, Fixed2(-999.99)), e->sizeHint().height());
    const int suctionW = std::max({ButtonOf(QStringLiteral("Ciśnienie Pks"))->sizeHint().width(),
                                   ButtonOf(QStringLiteral("Opory ssania"))->sizeHint().width(),
                                   EditRowWidth(HzsLab, HzsEd)});
    origin_ = ZHRSchematOrigin(QPoint(210, 280), state, kOnDrawingMargin + suctionW + 2 * kOnDrawingGap);
    const TZHRSchematPlaces z = ZHRSchematPlaces(origin_, state);
    QRect used = z.Bounds() | PlaceSuctionSide(z, suctionW) | PlaceDischargeSide(z) | PlaceAroundPumps(z);
    // Taller buttons than the drawing leaves room for above it: all go down.
    const QPoint shift(0, std::max(0, kOnDrawingMargin - used.top()));
    if (!shift.isNull()) {
        origin_ += shift;
        for (QWidget* w : Schemat->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->move(w->pos() + shift);
        used.translate(shift);
    }
    Schemat->setMinimumSize(used.right() + kOnDrawingMargin, used.bottom() + kOnDrawingMargin);
    Schemat->update();
    // The window grows to show the drawing of more pumps whole, once the
    // layouts have taken its new size.
    if (isVisible())
        QTimer::singleShot(0, this, [this] { FitPagesLater(this); });
}

// Left of the source, whatever its level, about the collector's level: the
// suction side's pressure, its pipeline and Hzs.
QRect TZHRDaneTab::PlaceSuctionSide(const TZHRSchematPlaces& z, int width)
{
    QPushButton* pks = ButtonOf(QStringLiteral("Ciśnienie Pks"));
    const int rowH = pks->sizeHint().height() + kOnDrawingGap;
    const int x = z.SourceRange.left() - 2 * kOnDrawingGap - width;
    const int y = z.SuctionEnd.y() - (3 * rowH - kOnDrawingGap) / 2;
    PlaceButton(pks, x, y);
    PlaceButton(ButtonOf(QStringLiteral("Opory ssania")), x, y + rowH);
    PlaceEditRow(HzsLab, HzsEd, x, y + 2 * rowH);
    return QRect(QPoint(x, y), HzsEd->geometry().bottomRight());
}

// Right of the consumer's building, from its top: the discharge side's
// pressure, its pipeline, the flow drawn off and the heights; the level the
// heights count from right of the last pump, at the collector.
QRect TZHRDaneTab::PlaceDischargeSide(const TZHRSchematPlaces& z)
{
    const int x = z.Building.right() + 2 * kOnDrawingGap;
    int y = z.Building.top(), right = x;
    for (const QString& caption :
         {QStringLiteral("Ciśnienie Pkt"), QStringLiteral("Opory tłocz."), QStringLiteral("Rozbiór")}) {
        QPushButton* b = ButtonOf(caption);
        PlaceButton(b, x, y);
        right = std::max(right, b->geometry().right());
        y += b->height() + kOnDrawingGap;
    }
    right = std::max(right, x + PlaceEditRow(HztLab, HztEd, x, y));
    y += HztEd->height() + kOnDrawingGap;
    right = std::max(right, x + PlaceEditRow(HzMaxLab, HzMaxEd, x, y));
    const QSize poziom = PoziomLab->sizeHint();
    PoziomLab->setGeometry(z.PumpX(z.Pumps - 1) + 2 * kOnDrawingGap, z.SuctionEnd.y() - poziom.height() / 2,
                           poziom.width(), poziom.height());
    return QRect(QPoint(x, z.Building.top()), QPoint(right, HzMaxEd->geometry().bottom()));
}

// Centred on the pump row: the discharge heads above the building and the
// control box, the suction head and the working field below the branches
// (below the source too where the row would reach its pipe).
QRect TZHRDaneTab::PlaceAroundPumps(const TZHRSchematPlaces& z)
{
    const QList<QPushButton*> aboveRow{ButtonOf(QStringLiteral("Wysokość tłoczenia")),
                                       ButtonOf(QStringLiteral("Wysokość podnoszenia"))};
    const int aboveH = aboveRow.first()->sizeHint().height() + kOnDrawingGap;
    const int aboveY = std::min(z.Building.top(), z.ControlBox.top()) - aboveH;
    const QRect above = PlaceButtonRow(aboveRow, z.PumpRowMiddle(), aboveY);
    const QList<QPushButton*> belowRow{ButtonOf(QStringLiteral("Wysokość ssania")),
                                       ButtonOf(QStringLiteral("Pole pracy układu"))};
    QRect below = PlaceButtonRow(belowRow, z.PumpRowMiddle(), z.Lowest() + 2 * kOnDrawingGap);
    if (below.left() <= z.SourcePipeX + kOnDrawingGap)
        below = PlaceButtonRow(belowRow, z.PumpRowMiddle(), z.SourceRange.bottom() + 2 * kOnDrawingGap);
    return above | below;
}

QPushButton* TZHRDaneTab::ButtonOf(const QString& caption) const
{
    for (QPushButton* b : buttons_)
        if (b->objectName() == caption)
            return b;
    return nullptr;
}

QPushButton* TZHRDaneTab::Button(const QString& caption, const std::function<void()>& action)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(caption);   // found by it though a window recaptions it
    connect(b, &QPushButton::clicked, this, action);
    buttons_ << b;
    return b;
}

void TZHRDaneTab::Refresh()
{
    TZHRZad* task = form_->Task();
    if (!task)
        return;
    ShowNumber(HzsEd, task->GetHzs(), Fixed2(task->GetHzs()));
    ShowNumber(HztEd, task->GetHzt(), Fixed2(task->GetHzt()));
    ShowNumber(HzMaxEd, task->GetHzMax(), Fixed2(task->GetHzMax()));
    Schemat->update();
    HeightsChanged();
}

void TZHRDaneTab::RefreshEditors()
{
    for (const QPointer<TZHRPkForm>& e : std::as_const(Editors))
        if (e)
            e->RefreshView();
    if (PolePracy)
        PolePracy->RefreshView();
}

void TZHRDaneTab::HeightEdited(QLineEdit* edit, bool suction)
{
    TZHRZad* task = form_->Task();
    double value = 0;
    if (!task || form_->IsUpdating() || !AcceptNumberEdit(edit, value)
        || value == (suction ? task->GetHzs() : task->GetHzt()))
        return;
    if (suction)
        task->SetHzs(value);
    else
        task->SetHzt(value);
    ShowNumber(edit, value, Fixed2(value)); // as the window shows the height it holds
    Schemat->update();
    if (suction)
        HeightsChanged();
}

void TZHRDaneTab::OpenKop(bool suction)
{
    TZHRZad* task = form_->Task();
    TKopZad* kop = task ? (suction ? task->GetKopS() : task->GetKopT()) : nullptr;
    if (!kop)
        return;
    // Beside the set, off its inputs, at the set's greatest flow (which the
    // pipelines hold since the set was read: a look changes nothing).
    task->FlowToPipelines();
    OpenPipelineWindow(form_, *kop, kop->GetQm3h(), {.whose = WhoseKop(suction)});
}

QString TZHRDaneTab::WhoseKop(bool suction) const
{
    return (suction ? QStringLiteral("ssawnym - ") : QStringLiteral("tłocznym - ")) + form_->windowTitle();
}

void TZHRDaneTab::NameKopWindows()
{
    TZHRZad* task = form_->Task();
    if (!task)
        return;
    for (const bool suction : {true, false})
        if (TKopZad* kop = suction ? task->GetKopS() : task->GetKopT())
            if (auto* window = qobject_cast<TZadForm*>(kop->Form()))
                NamePipelineWindow(*window, WhoseKop(suction));
}

TZHRPkForm* TZHRDaneTab::OpenEditor(const QString& button)
{
    const int i = int(kEditorButtons.indexOf(button));
    if (i < 0 || !form_->Task())
        return nullptr;
    if (!Editors[i]) {
        Editors[i] = CreatePkForm(i, form_);
        Editors[i]->Bind(form_->Task());
    }
    // Pressed again, its button brings it forward.
    ShowInFront(Editors[i]);
    return Editors[i];
}

TZHRPolePracyForm* TZHRDaneTab::OpenPolePracy()
{
    if (!form_->Task())
        return nullptr;
    if (!PolePracy) {
        PolePracy = new TZHRPolePracyForm(form_);
        PolePracy->Bind(form_->Task());
    }
    ShowInFront(PolePracy);
    return PolePracy;
}
