#include "NumberEdit.h"

#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <limits>

namespace {

// Kept as a child of its edit: the field, and the value the edit showed
// before the user typed into it: the text the edit had when it took the
// focus, or the last text a window put into it while it had none.
class TNumberFieldKeeper : public QObject {
public:
    TNumberFieldKeeper(QLineEdit* edit, TNumberFieldSource field) : QObject(edit), field_(std::move(field))
    {
        setObjectName(QStringLiteral("NumberField"));
        shown_ = edit->text();
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
            if (!edit->hasFocus() && !edit->isModified())
                shown_ = text;
        });
    }

    TNumberField Field() const { return field_(); }
    void SetField(TNumberFieldSource field) { field_ = std::move(field); }
    const QString& Shown() const { return shown_; }
    bool refusing = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            shown_ = static_cast<QLineEdit*>(watched)->text();
        return false;
    }

private:
    TNumberFieldSource field_;
    QString shown_;
};

TNumberFieldKeeper* KeeperOf(const QLineEdit* edit)
{
    return edit ? edit->findChild<TNumberFieldKeeper*>(QStringLiteral("NumberField"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

} // namespace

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

TNumberField NumberFieldOf(const QLineEdit* edit)
{
    if (const TNumberFieldKeeper* keeper = KeeperOf(edit))
        return keeper->Field();
    constexpr double kAny = std::numeric_limits<double>::max();
    return {QString(), -kAny, kAny, false, QStringLiteral("'%1' nie jest poprawną liczbą").arg(edit->text())};
}

bool AcceptNumberEdit(QLineEdit* edit, double& value, const std::function<void()>& restored)
{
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
    QMessageBox::warning(parent, QStringLiteral("Błąd"), NumberFieldMessage(field));
    return false;
}

void SetCheckedNumberField(QLineEdit* edit, const TNumberField& field)
{
    SetNumberField(edit, field);
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
        double value = 0;
        if (!edit->isReadOnly())
            AcceptNumberEdit(edit, value);
    });
}
