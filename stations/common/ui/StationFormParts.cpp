/*
 * Builds small widgets and moves numbers between line edits and a pump search task. The tolerance
 * helpers work in a round trip: ShowTolerances fills four edits from the task, RetypedTolerances
 * reads them back without touching the task, and StoreTolerances writes the result, so a caller
 * can test Positive() between the last two. The clickable panel and the tank drawing box keep the
 * callbacks they are given for as long as the widget lives, so whatever those capture must live as
 * long. Colouring goes through Colour, which replaces a widget's whole style sheet.
 */
#include "StationFormParts.h"
#include "TankDrawingView.h"

#include "dxf/DXFDraws.h"
#include "NumberEdit.h"
#include "RysFrm.h"
#include "TypedNumber.h"
#include "search/StdZadSzukPomp.h"
#include "search/ZakWyszF.h"
#include "SysUtils.h"

#include <QEvent>
#include <QPointer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Runs a callback on the release of any mouse button over the widget it is installed on.
class TClickFilter : public QObject {
public:
    TClickFilter(std::function<void()> click, QObject* parent) : QObject(parent), click_(std::move(click)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            click_();
        // Returning false lets the widget still handle the event itself.
        return false;
    }

private:
    std::function<void()> click_;
};

// Paints the drawing its source returns and hands the same drawing to a separate window on a
// double click. The drawing is held by plain pointer and not deleted here.
class TDrawingBox : public QWidget {
public:
    explicit TDrawingBox(TSectionSource source) : source_(std::move(source))
    {
        setObjectName(QStringLiteral("PaintBoxZbiornik"));
        setMinimumSize(300, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // While its drawing window is open the drawing is not built again
        // under it.
        shown_ = viewer_ ? shown_ : source_(ScreenBox(*this));
        // With no drawing the box paints nothing, not even its white ground.
        TDXFDrawing* drawing = shown_;
        if (!drawing)
            return;
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1));
        drawing->PaintTo(p, rect(), true, false);
    }

    // The drawing in a window of its own beside the station window.
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        // With the window already open the drawing shown is passed on again, so the source does
        // not build a new one while the old is in use.
        if (TDXFDrawing* drawing = viewer_ ? shown_ : source_(ScreenBox(*this))) {
            shown_ = drawing;
            viewer_ = ShowRysForm(this, drawing, QStringLiteral("Zbiornik")); // freed with the window
        }
    }

private:
    TSectionSource source_;
    TDXFDrawing* shown_ = nullptr; // what the box painted last
    // QPointer turns null when the window is destroyed, and that sends paintEvent back to source_
    // for a fresh drawing.
    QPointer<QWidget> viewer_;     // its drawing window, while open
};

} // namespace

namespace StationForm {

const QStringList kDrd{"110", "160", "200", "250", "315", "400", "500", "630"};
// The two-digit sizes are padded with two spaces, so a search by exact text must include them.
const QStringList kDrt{"  50", "  65", "  80", "100", "125", "150", "200", "250", "300"};

QString Fixed(double v, int decimals, const char* tail)
{
    return FixedFloat(v, decimals) + QLatin1String(tail);
}

// The order of the tests matters: the edit's own held number first, then the unchanged text, and
// only then parsing.
double HeldUnlessRetyped(const QLineEdit* edit, double held, const QString& mask)
{
    double shown = 0;
    if (HeldNumber(edit, shown))
        return shown;
    // With held 1.256 and mask "0.00" the edit shows "1.26"; left alone it gives back 1.256, while
    // "1.3" typed over it gives 1.3.
    if (edit->text() == FormatFloat(mask, held))
        return held;
    double typed = 0;
    return TryStrToFloatTyped(edit->text(), typed) ? typed : 0;
}

void ShowTolerances(QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax,
                    const TStdZadSzukPomp& task)
{
    const std::pair<QLineEdit*, double> factors[] = {{qMin, task.GetQMinTol()},
                                                     {qMax, task.GetQMaxTol()},
                                                     {hMin, task.GetHMinTol()},
                                                     {hMax, task.GetHMaxTol()}};
    for (const auto& [edit, factor] : factors)
        ShowNumber(edit, factor, FormatFloat("0.00", factor));
}

TToleranceFactors RetypedTolerances(const QLineEdit* qMin, const QLineEdit* qMax, const QLineEdit* hMin,
                                    const QLineEdit* hMax, const TStdZadSzukPomp& task)
{
    const QString mask = QStringLiteral("0.00");
    return {HeldUnlessRetyped(qMin, task.GetQMinTol(), mask), HeldUnlessRetyped(qMax, task.GetQMaxTol(), mask),
            HeldUnlessRetyped(hMin, task.GetHMinTol(), mask), HeldUnlessRetyped(hMax, task.GetHMaxTol(), mask)};
}

// Stores the factors unchecked; Positive() has to be asked before.
void StoreTolerances(const TToleranceFactors& factors, TStdZadSzukPomp& task)
{
    task.SetQMinTol(factors.QMin);
    task.SetQMaxTol(factors.QMax);
    task.SetHMinTol(factors.HMin);
    task.SetHMaxTol(factors.HMax);
}

QColor Aqua()
{
    return QColor(0, 255, 255);
}

void Colour(QWidget* w, const QColor& c, const QColor& text)
{
    // An invalid colour removes the style sheet altogether, so the widget returns to its inherited
    // look.
    if (!c.isValid()) {
        w->setStyleSheet(QString());
        return;
    }
    // The style's pale disabled text is unreadable on aqua: computed values stay dark,
    // and on a dark warning colour (red) they are white, enabled or not.
    const bool dark = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() < 128;
    // Red (255, 0, 0) has a brightness of about 76, below 128, and gets white text; aqua comes to
    // about 179, so its text colour is left alone unless disabled, when it is #404040.
    const QColor shown = text.isValid() ? text : dark ? QColor(Qt::white) : QColor();
    const QString colour = shown.isValid() ? QStringLiteral(" color: %1;").arg(shown.name()) : QString();
    const QString disabled = shown.isValid() ? shown.name() : QStringLiteral("#404040");
    // The "*" selector also reaches child widgets, and the :disabled rule is the more specific
    // one, so it wins while the control is disabled.
    w->setStyleSheet(QStringLiteral("* { background: %1;%2 } *:disabled { color: %3; }").arg(c.name(), colour, disabled));
}

void Editable(QLineEdit* e, bool on)
{
    e->setEnabled(on);
    Colour(e, on ? QColor() : Aqua());
}

QLabel* Value(QGridLayout* g, int row, int col, const QString& name)
{
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(l, row, col);
    return l;
}

void CheckSearchOptions(QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax, QLineEdit* frost,
                        QLineEdit* energyPrice)
{
    CheckToleranceEdits(qMin, qMax, hMin, hMax);
    // A depth of 0 would fail every pump.
    SetCheckedNumberField(frost, {QStringLiteral("Głębokość przemarzania [m]"), 0.01, 10});
    // A price of 0 is accepted, unlike a frost depth of 0.
    SetCheckedNumberField(energyPrice, {QStringLiteral("Koszt jednostkowy energii [PLN]"), 0, 1000});
}

// Changes the edits only. setText does not emit editingFinished, so a commit tied to that signal
// does not run from here.
void DefaultSearchOptions(QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax, QLineEdit* frost,
                          QLineEdit* energyPrice)
{
    const struct {
        QLineEdit* edit;
        double value;
    } defaults[] = {{qMax, 1.5}, {qMin, 0.5}, {hMax, 1.5}, {hMin, 0.5}, {frost, 1.2}};
    for (const auto& d : defaults)
        d.edit->setText(FormatFloat(QStringLiteral("0.00"), d.value));
    energyPrice->setText(QStringLiteral("1"));
}

// Both buttons have the box as parent, which makes them exclusive with each other and independent
// of other pairs. Neither is checked here.
QGroupBox* ChoicePair(QWidget* parent, const char* title, QRadioButton*& first, const char* firstCaption,
                      QRadioButton*& second, const char* secondCaption)
{
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    auto* v = new QVBoxLayout(box);
    first = new QRadioButton(QString::fromUtf8(firstCaption), box);
    second = new QRadioButton(QString::fromUtf8(secondCaption), box);
    v->addWidget(first);
    v->addWidget(second);
    return box;
}

QLabel* ClickablePanel(const QString& text, std::function<void()> click)
{
    auto* label = new QLabel(text);
    label->setMinimumWidth(150);
    label->setFrameShape(QFrame::Panel);
    // installEventFilter takes no ownership; the label as parent deletes the filter.
    label->installEventFilter(new TClickFilter(std::move(click), label));
    return label;
}

void Bevel(QFrame* panel, bool lowered)
{
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(lowered ? QFrame::Sunken : QFrame::Raised);
}

void ShowPanelText(QLabel* panel, const QString& text, int width)
{
    panel->setText(text);
    const QMargins m = panel->contentsMargins();
    // A text 120 wide with side margins of 1 and no label margin needs 126: a designed width of
    // 100 grows to 126, one of 150 stays. A shorter text later narrows the panel again.
    const int need = panel->fontMetrics().horizontalAdvance(text) + m.left() + m.right() + 2 * panel->margin() + 4;
    panel->setFixedWidth(std::max(width, need));
}

QWidget* TankDrawingBox(TSectionSource source)
{
    return new TDrawingBox(std::move(source));
}

// The scroll area is returned without a parent, so the caller has to place it; it owns the page
// and the group inside.
QWidget* ResultsPage(QGridLayout*& grid)
{
    auto* scroll = new QScrollArea;
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* station = new QGroupBox(QStringLiteral("Przepompownia"), page);
    station->setObjectName(QStringLiteral("GroupBoxPrzepompownia"));
    grid = new QGridLayout(station);
    v->addWidget(station);
    // The stretch takes the spare height, keeping the group at the top.
    v->addStretch(1);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    return scroll;
}

QString NoSearchDataText()
{
    return QStringLiteral("Brak danych do doboru pomp\n\nWprowadź dane na zakładce \"Dane\"");
}

} // namespace StationForm
