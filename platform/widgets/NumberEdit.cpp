#include "NumberEdit.h"

#include "SysUtils.h"
#include "TypedNumber.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <algorithm>
#include <limits>

namespace {

// Kept as a child of its edit: the field, and the value the edit showed
// before the user typed into it: the text the edit had when it took the
// focus, or the last text a window put into it, focused or not (a page
// may give its first edit the focus before it fills it).
class TNumberFieldKeeper : public QObject {
public:
    TNumberFieldKeeper(QLineEdit* edit, TNumberFieldSource field)
        : QObject(edit), edit_(edit), field_(std::move(field))
    {
        setObjectName(QStringLiteral("NumberField"));
        shown_ = edit->text();
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
            if (!edit->isModified()) // put there by the window, not typed
                shown_ = text;
        });
        // A value the field takes, ended with Enter, is the window's now
        // (the window took it as typed or as it was ended): a later
        // refusal brings it back, not what the edit showed before it.
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            double value = 0;
            if (!refusing && ReadNumberField(edit_->text(), Field(), value))
                Hold();
        });
    }

    TNumberField Field() const { return field_(); }
    void SetField(TNumberFieldSource field) { field_ = std::move(field); }
    const QString& Shown() const { return shown_; }
    void Hold() { shown_ = edit_->text(); }
    bool refusing = false;
    bool checked = false; // refuses a value as the user leaves the edit

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            // Enter on a value the field refuses is refused here and goes
            // no further: a dialog's default button must not take the old
            // value in its place.
            return checked && IsEnter(static_cast<QKeyEvent*>(e)) && RefusedOnEnter();
        case QEvent::FocusIn:
            Hold();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

    bool RefusedOnEnter()
    {
        double value = 0;
        if (edit_->isReadOnly() || ReadNumberField(edit_->text(), Field(), value))
            return false;
        AcceptNumberEdit(edit_, value);
        return true;
    }

    QLineEdit* edit_;
    TNumberFieldSource field_;
    QString shown_;
};

// Kept as a child of its edit: the number a window put there with the text
// the edit shows, until that text changes.
class THeldNumber : public QObject {
public:
    explicit THeldNumber(QLineEdit* edit) : QObject(edit) { setObjectName(QStringLiteral("HeldNumber")); }
    double value = 0;
    QString text; // what the edit showed with it
};

THeldNumber* HolderOf(const QLineEdit* edit)
{
    return edit ? edit->findChild<THeldNumber*>(QStringLiteral("HeldNumber"), Qt::FindDirectChildrenOnly) : nullptr;
}

TNumberFieldKeeper* KeeperOf(const QLineEdit* edit)
{
    return edit ? edit->findChild<TNumberFieldKeeper*>(QStringLiteral("NumberField"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

} // namespace

void ShowNumber(QLineEdit* edit, double value, const QString& text)
{
    THeldNumber* holder = HolderOf(edit);
    if (!holder)
        holder = new THeldNumber(edit);
    edit->setText(text);
    edit->setModified(false);
    holder->value = value;
    holder->text = text;
}

bool HeldNumber(const QLineEdit* edit, double& value)
{
    const THeldNumber* holder = HolderOf(edit);
    if (!holder || edit->text() != holder->text)
        return false;
    value = holder->value;
    return true;
}

double NumberOf(const QLineEdit* edit)
{
    double value = 0;
    if (!HeldNumber(edit, value) && !TryStrToFloatTyped(edit->text(), value))
        value = 0;
    return value;
}

void SetNumberField(QLineEdit* edit, const TNumberField& field)
{
    SetNumberField(edit, [field] { return field; });
}

void SetNumberField(QLineEdit* edit, TNumberFieldSource field)
{
    if (TNumberFieldKeeper* keeper = KeeperOf(edit))
        keeper->SetField(std::move(field));
    else
        new TNumberFieldKeeper(edit, std::move(field));
}

bool HasNumberField(const QLineEdit* edit)
{
    return KeeperOf(edit) != nullptr;
}

bool GrowsWithText(const QLineEdit* edit)
{
    return HasNumberField(edit) && !IsLaidOut(edit);
}

void WidenForNumberField(QLineEdit* edit, int decimals)
{
    if (decimals < 0) {
        static const QRegularExpression shown(QStringLiteral("^\\s*-?\\d+(?:[.,](\\d*))?\\s*$"));
        const QRegularExpressionMatch number = shown.match(edit->text());
        decimals = number.hasMatch() ? int(number.capturedLength(1)) : 2;
    }
    const TNumberField field = NumberFieldOf(edit);
    const QString mask = decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
    int widest = edit->minimumWidth();
    for (const double end : {field.min, field.max})
        widest = std::max(widest, EditWidthFor(edit, FormatFloat(mask, end)));
    edit->setMinimumWidth(widest);
    edit->setMaximumWidth(std::max(edit->maximumWidth(), widest));
}

TNumberField NumberFieldOf(const QLineEdit* edit)
{
    if (const TNumberFieldKeeper* keeper = KeeperOf(edit))
        return keeper->Field();
    constexpr double kAny = std::numeric_limits<double>::max();
    return {QString(), -kAny, kAny, false, QStringLiteral("'%1' nie jest poprawną liczbą").arg(edit->text())};
}

void HoldShownNumber(QLineEdit* edit)
{
    if (TNumberFieldKeeper* keeper = KeeperOf(edit))
        keeper->Hold();
}

bool AcceptNumberEdit(QLineEdit* edit, double& value, const std::function<void()>& restored)
{
    if (HeldNumber(edit, value))
        return true;
    const TNumberField field = NumberFieldOf(edit);
    if (ReadNumberField(edit->text(), field, value))
        return true;
    TNumberFieldKeeper* keeper = KeeperOf(edit);
    if (!keeper)
        return AcceptNumberText(edit->window(), edit->text(), field, value);
    if (keeper->refusing)
        return false; // its message is up already
    // The old value goes back before the message box takes the focus, so
    // that nothing reads the refused text meanwhile.
    QScopedValueRollback guard(keeper->refusing, true);
    const QString typed = edit->text();
    edit->setText(keeper->Shown());
    if (restored)
        restored();
    return AcceptNumberText(edit->window(), typed, field, value);
}

bool AcceptNumberText(QWidget* parent, const QString& text, const TNumberField& field, double& value)
{
    if (ReadNumberField(text, field, value))
        return true;
    QMessageBox::warning(parent, field.title.isEmpty() ? QStringLiteral("Błąd") : field.title,
                         NumberFieldMessage(field));
    return false;
}

void SetCheckedNumberField(QLineEdit* edit, const TNumberField& field)
{
    SetNumberField(edit, field);
    KeeperOf(edit)->checked = true;
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
        double value = 0;
        if (!edit->isReadOnly())
            AcceptNumberEdit(edit, value);
    });
}
