/*
 * Shows one category row for editing and computes its inflow from what the edits hold. The
 * constructor looks up a curve by the row's FormId; an index above 0 switches the dialog from
 * demand and coefficients to a chart with just the count. Edits feed RecalcMax and IloscChanged
 * through textChanged, and the chart reads the count edit itself when it paints. The row stays as
 * it was until OKClick writes the values and the inflow into it.
 */
#include "PrzeplywSzczegolyForm.h"

#include "DialogBorder.h"
#include "DialogButtons.h"
#include "NumberEdit.h"
#include "StationRoutines.h"
#include "SysUtils.h"
#include "TablicaRec.h"
#include "FloatDigits.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The general float format with the given significant digits.
QString General(double v, int digits)
{
    return FloatDigits::GeneralText(v, digits, 0, FormatSettings());
}

// More units than any category's inflow counts.
constexpr double kMaxIlosc = 1e6;

// Text that is not a whole number counts as 1, so an empty edit or "12,5" gives 1, while "0" stays
// 0. The chart's mark and the dialog's Count share this rule and so agree.
int CountOf(const QLineEdit* edit)
{
    bool ok = false;
    const int n = edit->text().trimmed().toInt(&ok);
    return ok ? n : 1;
}

} // namespace

TNaplywWykres::TNaplywWykres(int curveIndex, const QLineEdit* ilosc, QWidget* parent)
    : QWidget(parent), curveIndex_(curveIndex), ilosc_(ilosc)
{
    setMinimumSize(260, 160);
}

void TNaplywWykres::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), ht = height();
    p.fillRect(rect(), Qt::white);
    const TNaplywCurve& c = NaplywCurve(curveIndex_);
    const int th = p.fontMetrics().height() + 3;
    const QString l1 = General(c.Q(1), 4), l2 = General(c.Q(c.nMax), 4);
    // The vertical axis stands right of the wider of the two flow labels, so neither label runs
    // into it.
    const int x0 = std::max(p.fontMetrics().horizontalAdvance(l1), p.fontMetrics().horizontalAdvance(l2)) + 2;
    p.drawText(0, ht - 2 * th + p.fontMetrics().ascent(), l1);
    p.drawText(0, 5 + p.fontMetrics().ascent(), l2);
    p.drawLine(x0, 0, x0, ht - th);
    p.drawPolyline(QPolygon({QPoint(x0 - 4, 5), QPoint(x0, 0), QPoint(x0 + 4, 5)}));
    p.drawLine(x0, ht - th, w, ht - th);
    p.drawPolyline(QPolygon({QPoint(w - 5, ht - th - 4), QPoint(w, ht - th), QPoint(w - 5, ht - th + 4)}));
    p.drawText(x0, ht - th + p.fontMetrics().ascent(), QStringLiteral("1"));
    const QString nMax = QString::number(Round(c.nMax));
    p.drawText(w - p.fontMetrics().horizontalAdvance(nMax) - 6, ht - th + p.fontMetrics().ascent(), nMax);
    // Across, n = 0 falls on the axis and nMax on the right edge. Upwards, the span from Q(1) to
    // Q(nMax) fills h0 pixels, so those two flows must differ. With h0 = 140 and a span of 7, ky
    // is 20, and a flow 2 above q0 is drawn at y = 140 - 40 = 100, since y grows downwards.
    const double kx = (w - x0) / c.nMax, h0 = ht - 20, ky = h0 / (c.Q(c.nMax) - c.Q(1)), q0 = c.a;
    const auto pt = [&](double n) { return QPoint(x0 + int(Round(n * kx)), int(h0 - Round((c.Q(n) - q0) * ky))); };
    QPoint last = pt(1);
    // About one segment per pixel: nMax 1000 on a width of 260 gives a step of 4. The lower bound
    // of 1 keeps the loop moving when nMax is small, as 50 / 260 rounds to 0.
    const int step = int(std::max<qint64>(1, Round(c.nMax / w)));
    for (int n = 2; n < c.nMax; n += step) {
        const QPoint next = pt(n);
        p.drawLine(last, next);
        last = next;
    }
    // The count is read from the edit at each paint, so an update() is enough to move the mark.
    const QPoint mark = pt(CountOf(ilosc_));
    p.setPen(Qt::red);
    p.setBrush(Qt::red);
    p.drawRect(QRect(mark - QPoint(4, 4), mark + QPoint(4, 4)));
}

// The row is only pointed to, so it must outlive the dialog. An empty FormId skips the curve
// lookup and gives -1, the case without a chart.
TNaplywSciekow::TNaplywSciekow(QWidget* owner, TTablicaRec* row)
    : QDialog(owner), row_(row), curveIndex_(row->FormId.isEmpty() ? -1 : NaplywCurveIndex(row->FormId))
{
    setWindowTitle(row->Nazwa);
    SetDialogBorder(this);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto edit = [this](bool readOnly) {
        auto* e = new QLineEdit(this);
        e->setReadOnly(readOnly);
        return e;
    };
    Zapotrzebowanie = edit(false);
    WDobowy = edit(false);
    WGodzinowy = edit(false);
    MaxDobowe = edit(true);
    MaxGodzinowe = edit(true);
    Jednostka = new QLabel(row->Jednostka, this);
    Ilosc = edit(false);
    SetCheckedNumberField(Zapotrzebowanie, {QStringLiteral("Zapotrzebowanie [l/dobę]"), 0, 1e7});
    SetCheckedNumberField(WDobowy, {QStringLiteral("Współczynnik nierównomierności dobowej"), 0, 100});
    SetCheckedNumberField(WGodzinowy, {QStringLiteral("Współczynnik nierównomierności godzinowej"), 0, 100});
    Ilosc->setObjectName(QStringLiteral("Ilosc"));
    LIlosc = new QLabel(QStringLiteral("Ilość:"), this);
    form->addRow(QStringLiteral("Zapotrzebowanie:"), Zapotrzebowanie);
    auto* perDay = new QLabel(QStringLiteral("l/dobę"), this);
    form->addRow(QString(), perDay);
    form->addRow(QStringLiteral("Współczynnik nierównomirności dobowej:"), WDobowy);
    form->addRow(QStringLiteral("Współczynnik nierównomirności godzinowej:"), WGodzinowy);
    form->addRow(QStringLiteral("Maksymalne zapotrzebowanie dobowe:"), MaxDobowe);
    form->addRow(QStringLiteral("Maksymalne Zapotrzebowanie godzinowe:"), MaxGodzinowe);
    form->addRow(QStringLiteral("Jednostka:"), Jednostka);
    form->addRow(LIlosc, Ilosc);
    layout->addLayout(form);
    Panel1 = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(Panel1);
    // Ilosc has to exist by now, as the chart keeps the pointer. Without a curve wykres stays
    // null, which IloscChanged tests before repainting.
    wykres = curveIndex_ > 0 ? new TNaplywWykres(curveIndex_, Ilosc, Panel1) : nullptr;
    if (wykres)
        chartLayout->addWidget(wykres);
    Panel1->setVisible(curveIndex_ > 0);
    layout->addWidget(Panel1);
    OK = new QPushButton(QStringLiteral("O&K"), this);
    Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    AddDialogButtons(this, layout, OK, Anuluj);
    OK->setDefault(true);

    // The edits are filled before the handlers below are connected, so filling them runs neither
    // RecalcMax nor IloscChanged; RecalcMax is therefore called by hand. The six digits must match
    // those in HeldUnlessRetyped, which compares against this text.
    Zapotrzebowanie->setText(General(row->Zapotrzebowanie, 6));
    WDobowy->setText(General(row->NDobowe, 6));
    WGodzinowy->setText(General(row->NGodzinowe, 6));
    Ilosc->setText(QString::number(row->Ilosc));
    RecalcMax();
    if (curveIndex_ > 0) {
        for (QWidget* e : std::initializer_list<QWidget*>{Zapotrzebowanie, perDay, WDobowy, WGodzinowy, MaxDobowe,
                                                          MaxGodzinowe}) {
            e->hide();
            // The perDay row was added with an empty caption and has no label to hide.
            if (QWidget* label = form->labelForField(e))
                label->hide();
        }
        LIlosc->setText(QStringLiteral("Podaj ") + row->Jednostka);
    }
    // A count: a separator typed into it is refused with the fraction, so
    // that "12,5" never becomes 125.
    TNumberField count{LIlosc->text().remove(u':'), 0, kMaxIlosc};
    count.whole = true;
    // The field takes its name from LIlosc, so this has to follow the change of caption for a
    // coded category.
    SetCheckedNumberField(Ilosc, count);
    for (QLineEdit* e : {Zapotrzebowanie, WDobowy, WGodzinowy})
        connect(e, &QLineEdit::textChanged, this, &TNaplywSciekow::RecalcMax);
    connect(WDobowy, &QLineEdit::textChanged, this, &TNaplywSciekow::IloscChanged);
    connect(Ilosc, &QLineEdit::textChanged, this, &TNaplywSciekow::IloscChanged);
    connect(OK, &QPushButton::clicked, this, &TNaplywSciekow::OKClick);
    Ilosc->setFocus();
}

// Both maxima are for display, and OKClick does not store them. A demand of 150 with a daily
// coefficient of 1.3 shows 195.
void TNaplywSciekow::RecalcMax()
{
    const double z = StrToFloatZero(Zapotrzebowanie->text());
    MaxGodzinowe->setText(General(z * StrToFloatZero(WGodzinowy->text()), 6));
    MaxDobowe->setText(General(z * StrToFloatZero(WDobowy->text()), 6));
}

// Putting the corrected count into Ilosc changes its text and so runs this handler again.
// CheckIlosc must therefore accept the count it proposes, or the message would come back.
void TNaplywSciekow::IloscChanged()
{
    const TIloscCheck check = CheckIlosc(curveIndex_, Count());
    if (check.message) {
        QMessageBox::critical(this, QStringLiteral("Błąd"), *check.message, QMessageBox::Ok);
        Ilosc->setText(QString::number(check.ilosc));
    }
    if (wykres)
        wykres->update();
}

int TNaplywSciekow::Count() const
{
    return CountOf(Ilosc);
}

// Keeps an untouched value from being rounded by its own display. A held 0.12345678 is shown as
// 0.123457; while that text stands, 0.12345678 is returned, and any other text is parsed.
double TNaplywSciekow::HeldUnlessRetyped(const QLineEdit* edit, double held)
{
    return edit->text() == General(held, 6) ? held : StrToFloatZero(edit->text());
}

// Works on a temporary row built from the edits, so asking for the inflow leaves row_ unchanged
// and Cancel has nothing to undo.
double TNaplywSciekow::GetQObliczone() const
{
    TTablicaRec shown(row_->Nazwa, row_->FormId, row_->Jednostka,
                      HeldUnlessRetyped(Zapotrzebowanie, row_->Zapotrzebowanie),
                      HeldUnlessRetyped(WDobowy, row_->NDobowe), HeldUnlessRetyped(WGodzinowy, row_->NGodzinowe));
    return RowInflow(shown, StrToFloatZero(Ilosc->text()));
}

// Q is stored as computed from the values written beside it. Code that later changes a coefficient
// or the count of the row has to compute Q anew.
void TNaplywSciekow::OKClick()
{
    const double q = GetQObliczone();
    row_->Zapotrzebowanie = HeldUnlessRetyped(Zapotrzebowanie, row_->Zapotrzebowanie);
    row_->NDobowe = HeldUnlessRetyped(WDobowy, row_->NDobowe);
    row_->NGodzinowe = HeldUnlessRetyped(WGodzinowy, row_->NGodzinowe);
    row_->Ilosc = Count();
    row_->Q = q;
}
