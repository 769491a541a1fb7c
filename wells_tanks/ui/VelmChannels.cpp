/*
 * Creates the chart's ranges and values from a window's channel table and builds the rows of
 * controls that show, place and scale them. InstallVelmChannels adds the channels first, because
 * the row constructor looks them up by name in the drawer for colours and bands. A user's change
 * of band or scale goes through ApplyRow to the row's range, and OnChanged then repaints the
 * chart. RefreshChecks works the other way, from the drawer to the check boxes.
 */
#include "VelmChannels.h"

#include "EditN.h"
#include "NumberEdit.h"
#include "StudZbiorVelmAbstrForm.h"
#include "SymulDrawer.h"
#include "VelmPanels.h"
#include "ZxMath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include "SymulPaintBox.h"

namespace {

// Band b sits at list index 10 - b, so the same subtraction converts both ways: band 9 is index 1.
constexpr int kBands = 11; // list items "10" .. "0"
constexpr double kAlarmSpan = 2;

TEditN* MakeRowEdit(QWidget* parent, double value, int digits)
{
    auto* edit = new TEditN(parent);
    edit->SetEditType(TEditN::etFloat);
    edit->SetFloatFormat(TEditN::ffGeneral);
    edit->SetPrecision(digits);
    edit->SetValue(value);
    edit->setMinimumWidth(64);
    edit->setMaximumWidth(80);
    return edit;
}

// The whole box in the channel's colour: white captions on the dark ones
// and on red, black on the others.
void PaintCheck(QCheckBox* check, const QColor& color)
{
    const bool white = color.lightness() < 128 || color == Qt::red;
    check->setStyleSheet(QStringLiteral("QCheckBox { background: %1; color: %2; padding: 1px 3px }")
                             .arg(color.name(), white ? QStringLiteral("white") : QStringLiteral("black")));
}

} // namespace

void AddVelmChannels(TSymulDrawer* drawer, const QList<TVelmChannel>& channels)
{
    // This lookup lasts for one call; ranges already in the drawer are not searched, so a second
    // call with the same name would add another range.
    QHash<QString, TSymulRange*> ranges;
    for (const TVelmChannel& c : channels) {
        const QString name = QLatin1String(c.Range);
        if (ranges.contains(name))
            continue;
        auto* range = new TSymulRange;
        range->SetName(name);
        range->SetPartMin(c.PartMin);
        range->SetPartMax(c.PartMax);
        range->SetValMin(c.ValMin);
        range->SetValMax(c.ValMax);
        drawer->AddRange(range);
        ranges.insert(name, range);
    }
    for (const TVelmChannel& c : channels) {
        auto* value = new TSymulDrawerValue;
        value->SetName(QLatin1String(c.Name));
        value->SetRange(ranges.value(QLatin1String(c.Range)));
        value->SetColor(c.Color);
        value->SetVisible(true);
        // The getter is copied into the closure, so it outlives the channel table. Getters made by
        // VelmField and VelmAlarm cast the node's values without a check, so the nodes must carry
        // the record type the table was written for.
        value->OnGetValue = [get = c.Get](TSymulDrawerValue*, TZadSymulNode* node, double& v) {
            v = get(*node->Values);
        };
        drawer->AddValue(value);
    }
}

TSymulDrawerValue* FindDrawerValue(TSymulDrawer* drawer, const QString& name)
{
    for (int i = 0; i < drawer->ValueCount(); ++i)
        if (drawer->GetValue(i)->Name() == name)
            return drawer->GetValue(i);
    return nullptr;
}

void SetValueVisible(TSymulDrawer* drawer, const QString& name, bool visible)
{
    if (TSymulDrawerValue* value = FindDrawerValue(drawer, name))
        value->SetVisible(visible);
}

bool IsValueVisible(TSymulDrawer* drawer, const QString& name)
{
    const TSymulDrawerValue* value = FindDrawerValue(drawer, name);
    return value && value->Visible;
}

TVelmChannelRows::TVelmChannelRows(TSymulDrawer* drawer, QList<TVelmRow> rows, QWidget* parent)
    : QWidget(parent), Drawer(drawer), rows_(std::move(rows))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Wart="), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("1 DZ ="), this), 0, 3);
    for (int i = 0; i < RowCount(); ++i)
        AddRow(grid, i);
    // The empty row below the last takes the spare height and keeps the others together at the
    // top.
    grid->setRowStretch(RowCount() + 1, 1);
}

void TVelmChannelRows::AddRow(QGridLayout* grid, int i)
{
    const TVelmRow& row = rows_.at(i);
    TRowWidgets w;
    w.Check = new QCheckBox(QString::fromUtf8(row.Caption), this);
    w.Check->setToolTip(QString::fromUtf8(row.Hint));
    const TSymulDrawerValue* first = FindDrawerValue(Drawer, row.Channels.constFirst());
    PaintCheck(w.Check, row.Color.isValid() ? row.Color : first ? first->Color : QColor(Qt::gray));
    const int gridRow = i + 1;
    grid->addWidget(w.Check, gridRow, 0);
    // Qt does not emit clicked from setChecked, so RefreshChecks does not loop back into the
    // chart.
    connect(w.Check, &QCheckBox::clicked, this, [this, i](bool checked) {
        for (const QString& name : rows_.at(i).Channels)
            SetValueVisible(Drawer, name, checked);
        if (OnChanged)
            OnChanged();
    });
    if (row.Kind != TVelmRowKind::Switch) {
        w.Band = new QComboBox(this);
        for (int b = kBands - 1; b >= 0; --b)
            w.Band->addItem(QString::number(b));
        const TSymulRange* range = RangeOf(i);
        // Rounds the range's lower edge to a band: PartMin 0.4 gives 4 and so index 6. Adding 0.5
        // covers products that land just under a whole number, and a row without a range selects
        // index 0, band 10.
        w.Band->setCurrentIndex(range ? kBands - 1 - qBound(0, int(range->PartMin * 10 + 0.5), kBands - 1) : 0);
        grid->addWidget(w.Band, gridRow, 1);
        // The activated signal is not sent by setCurrentIndex, so SetDefaults has to call ApplyRow
        // itself.
        connect(w.Band, &QComboBox::activated, this, [this, i] { ApplyRow(i); });
    }
    if (row.Kind == TVelmRowKind::Value) {
        w.Start = MakeRowEdit(this, 0, row.StartDigits);
        w.Span = MakeRowEdit(this, row.InitialSpan, 8);
        const QString unit = QString::fromUtf8(row.Unit).trimmed();
        const QString caption = QString::fromUtf8(row.Caption) + (unit.isEmpty() ? QString() : u' ' + unit);
        SetNumberField(w.Start, {caption + QStringLiteral(": początek skali"), -1e6, 1e6});
        SetNumberField(w.Span, {caption + QStringLiteral(": zakres skali"), 0, 1e6});
        grid->addWidget(w.Start, gridRow, 2);
        grid->addWidget(w.Span, gridRow, 3);
        grid->addWidget(new QLabel(QString::fromUtf8(row.Unit), this), gridRow, 4);
        const auto apply = [this, i](QObject*, bool&) { ApplyRow(i); };
        w.Span->OnAccept = apply;
        // A start followed as typed follows the old value back when a typed one is refused.
        if (row.StartOnChange)
            connect(w.Start, &QLineEdit::textChanged, this, [this, i] { ApplyRow(i); });
        else
            w.Start->OnAccept = apply;
    }
    // Rows are appended in order, so index i fits both lists. ApplyRow reads widgets_.at(i), so
    // nothing above may trigger it before this line.
    widgets_.append(w);
}

int TVelmChannelRows::RowOf(const QString& caption) const
{
    for (int i = 0; i < RowCount(); ++i)
        if (QString::fromUtf8(rows_.at(i).Caption) == caption)
            return i;
    return -1;
}

TSymulRange* TVelmChannelRows::RangeOf(int i) const
{
    // The range of a switch row's lines belongs to another row, and scaling it from here would
    // move that row's plot too.
    if (rows_.at(i).Kind == TVelmRowKind::Switch)
        return nullptr;
    const TSymulDrawerValue* value = FindDrawerValue(Drawer, rows_.at(i).Channels.constFirst());
    return value ? value->Range : nullptr;
}

void TVelmChannelRows::ApplyRow(int i)
{
    TSymulRange* range = RangeOf(i);
    const TRowWidgets& w = widgets_.at(i);
    if (!range || !w.Band)
        return;
    const int band = kBands - 1 - w.Band->currentIndex();
    double span = kAlarmSpan, start = 0;
    if (rows_.at(i).Kind == TVelmRowKind::Value) {
        // Half-typed numbers, and those the scale cannot take, leave it as it was.
        if (!ReadNumberField(w.Span->text(), NumberFieldOf(w.Span), span) ||
            !ReadNumberField(w.Start->text(), NumberFieldOf(w.Start), start))
            return;
        // The edits are in kPa but the channel holds Pa: a span of 200 becomes 200000.
        if (QLatin1String(rows_.at(i).Unit) == QLatin1String("[kPa]")) {
            span *= 1000;
            start *= 1000;
        }
    }
    TStudZbiorVelmAbstrForm::SetRangeDivision(range, span, start, band);
    if (OnChanged)
        OnChanged();
}

void TVelmChannelRows::RefreshChecks()
{
    for (int i = 0; i < RowCount(); ++i)
        widgets_.at(i).Check->setChecked(IsValueVisible(Drawer, rows_.at(i).Channels.constFirst()));
}

void TVelmChannelRows::SetDefaults(TStudZbiorVelmAbstrZad& task)
{
    for (int i = 0; i < RowCount(); ++i) {
        const TVelmRow& row = rows_.at(i);
        const TRowWidgets& w = widgets_.at(i);
        // A negative default band leaves the whole row alone, span included.
        if (row.DefaultBand < 0 || !w.Band)
            continue;
        w.Band->setCurrentIndex(kBands - 1 - row.DefaultBand);
        // Only the span is replaced; the start keeps its value. A default of 12 is rounded to 10,
        // and a row without a function keeps its span.
        if (row.DefaultSpan && w.Span)
            w.Span->SetValue(RoundToSignificant(1, row.DefaultSpan(task)));
        // Without this call the list shows the new band while the range stays where it was.
        if (row.ApplyDefault)
            ApplyRow(i);
    }
}

TVelmChannelRows* InstallVelmChannels(TStudZbiorVelmAbstrForm* form, const QList<TVelmChannel>& channels,
                                      QList<TVelmRow> rows)
{
    AddVelmChannels(form->Drawer, channels);
    auto* installed = new TVelmChannelRows(form->Drawer, std::move(rows));
    // Set after construction, so building the rows repaints nothing.
    installed->OnChanged = [form] { form->SymulPaint->Redraw(); };
    auto* scroll = new QScrollArea(form->SymulChecks);
    // The scroll area takes ownership of the rows, which were created without a parent.
    scroll->setWidget(installed);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(installed->sizeHint().width() + 24);
    auto* layout = new QVBoxLayout(form->SymulChecks);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return installed;
}
