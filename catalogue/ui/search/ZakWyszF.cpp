/*
 * Handles the entry of tolerance factors, both in a modal dialog of its own and in edits that
 * another window supplies. AddToleranceRows lays out four edits and attaches a range check to
 * each, while CheckToleranceOrder compares the lower and upper factors and has to be called
 * separately by whoever accepts the values. In the dialog, an event filter passes typed characters
 * through QMinEdKeyPress before the edit sees them.
 */
#include "search/ZakWyszF.h"

#include "DialogBorder.h"
#include "NumberEdit.h"
#include "SysUtils.h"
#include "TypedNumber.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

void AddToleranceRows(QGridLayout* grid, QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax)
{
    // Each row takes columns 0 to 3: low edit, text, high edit, text. The rows are fixed at 0 and
    // 1, so a caller's own widgets belong from row 2 on, as the dialog's buttons do.
    const auto row = [grid](int r, QLineEdit* low, const char* middle, QLineEdit* high, const char* tail) {
        grid->addWidget(low, r, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(middle)), r, 1);
        grid->addWidget(high, r, 2);
        grid->addWidget(new QLabel(QString::fromUtf8(tail)), r, 3);
    };
    row(0, qMin, "* Qw < Qr <", qMax, "* Qw");
    row(1, hMin, "* Hw < Hr <", hMax, "* Hw");
    CheckToleranceEdits(qMin, qMax, hMin, hMax);
}

void CheckToleranceEdits(QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax)
{
    using namespace FieldRange;
    SetCheckedNumberField(qMin, {QStringLiteral("Tolerancja Qw dolna"), kToleranceMin, kToleranceMax});
    SetCheckedNumberField(qMax, {QStringLiteral("Tolerancja Qw górna"), kToleranceMin, kToleranceMax});
    SetCheckedNumberField(hMin, {QStringLiteral("Tolerancja Hw dolna"), kToleranceMin, kToleranceMax});
    SetCheckedNumberField(hMax, {QStringLiteral("Tolerancja Hw górna"), kToleranceMin, kToleranceMax});
}

bool CheckToleranceOrder(QWidget* parent, QLineEdit* qMin, QLineEdit* qMax, QLineEdit* hMin, QLineEdit* hMax)
{
    const struct {
        QLineEdit* low;
        QLineEdit* high;
        const char* name;
    } pairs[] = {{qMin, qMax, "Qw"}, {hMin, hMax, "Hw"}};
    for (const auto& pair : pairs) {
        double low = 0, high = 0;
        // A text that is no number is passed over here, so true does not mean that all four edits
        // can be read. PageControlNaPunktChanging reads them with AcceptNumberEdit before it calls
        // this.
        if (!TryStrToFloatTyped(pair.low->text(), low) || !TryStrToFloatTyped(pair.high->text(), high) || low <= high)
            continue;
        QMessageBox::warning(parent, QStringLiteral("Błąd"),
                             Format(QStringLiteral("Dolna tolerancja %s (%s) jest większa od górnej (%s): "
                                                   "żadna pompa nie spełni takiego warunku."),
                                    QString::fromLatin1(pair.name), FloatToStr(low), FloatToStr(high)));
        pair.low->setFocus();
        pair.low->selectAll();
        return false;
    }
    return true;
}

TRangeSearchForm::TRangeSearchForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tolerancja punktu pracy"));
    SetDialogBorder(this);
    auto* g = new QGridLayout(this);
    const auto edit = [this](double factor) {
        auto* e = new QLineEdit(FloatToStr(factor), this);
        // The dialog sees each key press before the edit does, which lets eventFilter replace or
        // swallow it.
        e->installEventFilter(this);
        return e;
    };
    QMinEd = edit(0.9);
    QMaxEd = edit(1.1);
    HMinEd = edit(0.9);
    HMaxEd = edit(1.1);
    AddToleranceRows(g, QMinEd, QMaxEd, HMinEd, HMaxEd);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    g->addWidget(buttons, 2, 0, 1, 4);
}

bool TRangeSearchForm::Execute() { return exec() == QDialog::Accepted; }

double TRangeSearchForm::GetQMin() const { return NumberOf(QMinEd); }
double TRangeSearchForm::GetQMax() const { return NumberOf(QMaxEd); }
double TRangeSearchForm::GetHMin() const { return NumberOf(HMinEd); }
double TRangeSearchForm::GetHMax() const { return NumberOf(HMaxEd); }

void TRangeSearchForm::SetQMin(double value) { ShowNumber(QMinEd, value, FormatFloat(QStringLiteral("0.00"), value)); }
void TRangeSearchForm::SetQMax(double value) { ShowNumber(QMaxEd, value, FormatFloat(QStringLiteral("0.00"), value)); }
void TRangeSearchForm::SetHMin(double value) { ShowNumber(HMinEd, value, FormatFloat(QStringLiteral("0.00"), value)); }
void TRangeSearchForm::SetHMax(double value) { ShowNumber(HMaxEd, value, FormatFloat(QStringLiteral("0.00"), value)); }

void TRangeSearchForm::QMinEdKeyPress(QChar& key)
{
    const QChar separator = FormatSettings().DecimalSeparator;
    const ushort code = key.unicode();
    // Control characters such as Backspace, and characters above 127, are left unchanged.
    if (code < 32 || code > 127)
        return;
    // Either key gives the decimal separator in use: where that is a comma, a typed "." becomes
    // ",". A letter such as "a" falls through to the last test and becomes null.
    if (key == QLatin1Char(',') || key == QLatin1Char('.')) {
        key = separator;
        return;
    }
    if (!key.isDigit() && key != QLatin1Char('-') && key != separator)
        key = QChar();
}

bool TRangeSearchForm::eventFilter(QObject* watched, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && e->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(e);
        // Only keys that produce exactly one character are examined; arrows and other keys without
        // text go on to the edit.
        if (press->text().size() == 1) {
            QChar key = press->text().at(0);
            const QChar typed = key;
            QMinEdKeyPress(key);
            // Returning true ends the event here, so the refused character never reaches the edit.
            if (key.isNull())
                return true;
            if (key != typed) {
                // The key event itself is not altered. The replacement is inserted at the cursor,
                // over any selection as typing would do, and the original press is then swallowed
                // so that the character does not appear twice.
                edit->insert(QString(key));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}
