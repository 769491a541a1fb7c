#include "WholeText.h"

#include "NumberEdit.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

namespace {

bool Holds(const QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && Holds(item->layout(), w)))
            return true;
    }
    return false;
}

// Whether a placed edit grows to its left: its label lies on its right, or
// it shows its text flush right.
bool GrowsLeft(const QLineEdit* edit)
{
    for (const QLabel* label : edit->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == edit)
            return label->x() > edit->x();
    return edit->alignment() & Qt::AlignRight;
}

// A spin box or combo box lays out and scrolls its own edit.
bool OwnEditOfControl(const QLineEdit* edit)
{
    const QWidget* parent = edit->parentWidget();
    return qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent);
}

// Kept as a child of its edit: where the window placed the edit, and where
// it was grown to last.
class TWholeTextKeeper : public QObject {
public:
    explicit TWholeTextKeeper(QLineEdit* edit) : QObject(edit), edit_(edit), own_(edit->geometry())
    {
        setObjectName(QStringLiteral("WholeText"));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &TWholeTextKeeper::Fit);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // The window placed the edit (a hidden edit hears of the
            // place it was given only when it is shown).
            if (!fitting_ && edit_->geometry() != fitted_)
                own_ = edit_->geometry();
            break;
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::ReadOnlyChange:
            Fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The edits whose text is a value to be seen whole.
    bool ShowsValue() const
    {
        return HasNumberField(edit_) || edit_->isReadOnly() || !edit_->isEnabled();
    }

    void Fit()
    {
        if (!edit_->parentWidget())
            return;
        const int need = EditWidthFor(edit_, edit_->displayText());
        if (IsLaidOut(edit_)) {
            // The layout gives the room it is asked for, also when the
            // window is made smaller than the edit was laid out; a width the
            // edit took once it keeps, so that the layout does not jump.
            if (ShowsValue() && need > edit_->minimumWidth()) {
                edit_->setMaximumWidth(std::max(edit_->maximumWidth(), need));
                edit_->setMinimumWidth(need);
            }
            return;
        }
        QRect place = own_;
        if (ShowsValue() && need > own_.width()) {
            place.setWidth(need);
            if (GrowsLeft(edit_))
                place.moveRight(own_.right());
        }
        if (place == edit_->geometry())
            return;
        QScopedValueRollback guard(fitting_, true);
        fitted_ = place;
        edit_->setMaximumWidth(std::max(edit_->maximumWidth(), place.width()));
        edit_->setGeometry(place);
        if (place != own_)
            edit_->raise(); // over the drawing and its neighbours
    }

    QLineEdit* edit_;
    QRect own_;    // where the window placed the edit
    QRect fitted_; // where it was grown to last
    bool fitting_ = false;
};

// A widget the window places itself, holding a layout: a panel whose
// layout would otherwise squeeze or cut what it holds. Qt's own containers
// place their pages and contents themselves.
bool PlacedPanel(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (w->isWindow() || !w->isVisible() || !w->layout() || !parent || parent->layout()
        || qobject_cast<const QMdiSubWindow*>(w))
        return false;
    return !qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())
        && !qobject_cast<const QTabWidget*>(parent) && !qobject_cast<const QSplitter*>(parent);
}

// The room the panel's layout needs, its height for the panel's width.
QSize LayoutNeed(const QWidget* panel, int width)
{
    const QLayout* layout = panel->layout();
    QSize need = layout->totalMinimumSize();
    if (layout->hasHeightForWidth())
        need.setHeight(std::max(need.height(), layout->totalHeightForWidth(std::max(width, need.width()))));
    return need;
}

// How much narrower and lower than its layout needs the window made the
// panel as it first showed it (a list in it then scrolls): so much it
// stays narrower, as its contents grow.
constexpr char kSqueezedProperty[] = "wholeTextSqueezed";

void NoteSqueeze(QWidget* panel)
{
    if (panel->property(kSqueezedProperty).isValid())
        return;
    const QSize need = LayoutNeed(panel, panel->width());
    panel->setProperty(kSqueezedProperty, (need - panel->size()).expandedTo(QSize(0, 0)));
}

constexpr int kWiderForLines = 200;

// The panel grows to the room its layout needs; a page of a scroll area
// that holds it grows with it, so that the scroll bars reach it.
void GrowToLayout(QWidget* panel)
{
    const QSize squeezed = panel->property(kSqueezedProperty).toSize();
    const QLayout* layout = panel->layout();
    const QSize least = layout->totalMinimumSize() - squeezed;
    int width = std::max(panel->width(), least.width());
    // Wrapped captions keep to their lines: the panel grows wider, within
    // reason, before it grows lower.
    const auto heightAt = [&](int w) {
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(w) - squeezed.height() : 0;
    };
    for (const int widest = width + kWiderForLines; heightAt(width) > panel->height() && width < widest;)
        width += 4;
    if (heightAt(width) > panel->height())
        width = std::max(panel->width(), least.width()); // it grows lower after all
    const QSize need(width, std::max({panel->height(), least.height(), heightAt(width)}));
    if (need == panel->size())
        return;
    panel->resize(need);
    QWidget* page = panel->parentWidget();
    if (auto* scroll = qobject_cast<QScrollArea*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
        scroll && scroll->widget() == page) {
        const QRect held = panel->geometry();
        page->setMinimumSize(page->minimumSize().expandedTo(QSize(held.right() + 1, held.bottom() + 1)));
    }
}

class TWholeTexts : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Polish) {
            if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !OwnEditOfControl(edit)
                && !edit->findChild<TWholeTextKeeper*>(QStringLiteral("WholeText"), Qt::FindDirectChildrenOnly))
                new TWholeTextKeeper(edit);
        } else if (e->type() == QEvent::Show && watched->isWidgetType()) {
            if (auto* w = static_cast<QWidget*>(watched); PlacedPanel(w))
                NoteSqueeze(w);
        } else if (e->type() == QEvent::LayoutRequest && watched->isWidgetType()) {
            // A layout asks again one level up per pass of the event loop:
            // the panel holding it measures its own once this one is done.
            for (QWidget* w = static_cast<QWidget*>(watched); w && !w->isWindow(); w = w->parentWidget())
                if (PlacedPanel(w)) {
                    NoteSqueeze(w);
                    QTimer::singleShot(0, w, [w] {
                        if (PlacedPanel(w))
                            GrowToLayout(w);
                    });
                    break;
                }
        }
        return false;
    }
};

} // namespace

void ShowWholeTexts(QCoreApplication* app)
{
    app->installEventFilter(new TWholeTexts(app));
}

bool IsLaidOut(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return parent && parent->layout() && Holds(parent->layout(), w);
}

int EditWidthFor(const QLineEdit* edit, const QString& text)
{
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins m = edit->textMargins();
    // QLineEdit keeps 2 px clear of its text either side, and draws its
    // cursor one pixel past the text's end.
    return edit->fontMetrics().horizontalAdvance(text) + 1 + 4 + 2 * frame + m.left() + m.right();
}
