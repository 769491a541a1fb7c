/*
 * Shows the results of the selected pump for one, two and three pumps at work, and hands the same
 * data and charts to the report. The rows are described by rows_: the constructor makes a named
 * label for each value, and Refresh and Fill find those labels again by name through Value.
 * Refresh fills the header and then calls Fill for each pump count to show. The curves are
 * separate and change only through RefreshCurves.
 */
#include "TwinResultsTab.h"

#include "Diagram.h"
#include "PPS_TwinZad.h"
#include "StationReport.h"
#include "StationResultsDiagrams.h"
#include "SysUtils.h"
#include "pump/Pompa.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using StationReport::Applies;
using StationReport::ResultText;

constexpr int kRowHeight = 20;

// A label of the one height every column keeps, so the rows line up.
QLabel* RowLabel(QWidget* parent, QVBoxLayout* rows, const QString& text, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFixedHeight(kRowHeight);
    rows->addWidget(l);
    return l;
}

void Coloured(QFrame* f, const QColor& colour)
{
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, colour);
    // Picks a text colour that stands out: white has lightness 255 and gets black text, pure blue
    // about 127 and gets white.
    pal.setColor(QPalette::WindowText, colour.lightness() > 150 ? Qt::black : Qt::white);
    f->setPalette(pal);
    // Without this a child widget leaves its background unpainted and the colour would not show.
    f->setAutoFillBackground(true);
    f->setFrameShape(QFrame::Panel);
}

// Rows of caption, value and unit labels, the values named; the units of
// flows join flowUnits.
void HeaderRows(QWidget* parent, QHBoxLayout* row, const std::vector<TTwinResultsRows::THeader>& headers,
                std::vector<QLabel*>& flowUnits)
{
    QVBoxLayout *captions = new QVBoxLayout, *values = new QVBoxLayout, *units = new QVBoxLayout;
    for (const auto& h : headers) {
        RowLabel(parent, captions, QString::fromUtf8(h.caption));
        RowLabel(parent, values, QString(), QString::fromLatin1(h.name))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel* unit = RowLabel(parent, units, QString::fromUtf8(h.unit));
        // Kept so that Refresh can rewrite the unit.
        if (h.flow)
            flowUnits.push_back(unit);
    }
    for (QVBoxLayout* l : {captions, values, units})
        row->addLayout(l);
    row->addStretch();
}

} // namespace

TTwinResultsTab::TTwinResultsTab(std::function<TPPS_TwinZad*()> task, TTwinResultsRows rows, QWidget* page)
    : QObject(page), task_(std::move(task)), rows_(std::move(rows)), page_(page)
{
    auto* layout = new QVBoxLayout(page);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    // Widgets get their parents at once, because CreateLines already looks up its labels through
    // Value, which searches down from the page.
    auto* content = new QWidget(scroll);
    auto* v = new QVBoxLayout(content);
    auto* station = new QGroupBox(QStringLiteral("Przepompownia"), content);
    station->setObjectName(QStringLiteral("GroupBoxPrzepompownia"));
    auto* s = new QVBoxLayout(station);
    s->addWidget(CreateLines(station));
    s->addWidget(CreateBlock(station));
    s->addWidget(CreateColumns(station));
    auto* schemes = new QHBoxLayout;
    // Schemes are numbered from 1, the array from 0.
    for (int n = 0; n < 3; ++n) {
        PanelSche[n] = new TStationSchemePanel(n + 1, rows_.flow, station);
        Coloured(PanelSche[n], rows_.schemeColour);
        schemes->addWidget(PanelSche[n]);
    }
    schemes->addStretch();
    s->addLayout(schemes);
    v->addWidget(station);
    auto* charts = new QGroupBox(QStringLiteral("Wykresy"), content);
    charts->setObjectName(QStringLiteral("GroupBoxWykresy"));
    auto* c = new QHBoxLayout(charts);
    Wykresy = new TStationResultsDiagrams(charts);
    c->addWidget(Wykresy->DiagWynH);
    c->addWidget(Wykresy->DiagWynP);
    c->addStretch();
    v->addWidget(charts);
    scroll->setWidget(content);
    layout->addWidget(scroll);
}

QWidget* TTwinResultsTab::CreateLines(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    HeaderRows(box, row, rows_.lines, flowUnits_);
    // HeaderRows aligns values to the right; these are set back to the left afterwards.
    for (const auto& line : rows_.lines)
        Value(QString::fromLatin1(line.name))->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The first line is set bold; Refresh also uses it for the message that no pump is selected,
    // so rows_.lines must not be empty.
    QFont bold = Value(QString::fromLatin1(rows_.lines.front().name))->font();
    bold.setBold(true);
    Value(QString::fromLatin1(rows_.lines.front().name))->setFont(bold);
    return box;
}

QWidget* TTwinResultsTab::CreateBlock(QWidget* parent)
{
    PanelWynikPompow = new QFrame(parent);
    PanelWynikPompow->setObjectName(QStringLiteral("PanelWynikPompow"));
    Coloured(PanelWynikPompow, rows_.panelColour);
    HeaderRows(PanelWynikPompow, new QHBoxLayout(PanelWynikPompow), rows_.block, flowUnits_);
    return PanelWynikPompow;
}

// Returns the frame and hands its layout back through rows. The title takes a row even when empty,
// which keeps the caption and unit columns level with the titled pump columns.
QFrame* TTwinResultsTab::Column(QWidget* parent, const QString& name, const QString& title, QVBoxLayout*& rows)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    rows = new QVBoxLayout(f);
    rows->setSpacing(2);
    RowLabel(f, rows, title);
    return f;
}

QWidget* TTwinResultsTab::CreateColumns(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* captions = nullptr;
    QVBoxLayout* units = nullptr;
    row->addWidget(Column(box, QString(), QString(), captions));
    for (const auto& r : rows_.results) {
        QLabel* caption = RowLabel(box, captions, QString::fromUtf8(r.caption));
        // Refresh writes the energy price into this caption, so one result row must carry
        // costPrefix as its prefix.
        if (QLatin1String(r.prefix) == QLatin1String(rows_.costPrefix))
            LabWynKosztJedno = caption;
    }
    const char* titles[] = {"1 Pompa", "2 Pompy", "3 Pompy"};
    const char* names[] = {"Panel1Pompa", "Panel2Pompy", "Panel3Pompy"};
    for (int n = 0; n < 3; ++n) {
        QVBoxLayout* rows = nullptr;
        PanelPompy[n] = Column(box, QLatin1String(names[n]), QLatin1String(titles[n]), rows);
        Coloured(PanelPompy[n], rows_.panelColour);
        for (const auto& r : rows_.results) {
            // The name is the row's prefix and the pump count, so a prefix "X" gives X1, X2 and
            // X3. Fill composes the same name to find the label.
            QLabel* value = RowLabel(PanelPompy[n], rows, QString(), QLatin1String(r.prefix) + QString::number(n + 1));
            value->setMinimumWidth(70);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        row->addWidget(PanelPompy[n]);
    }
    row->addWidget(Column(box, QString(), QString(), units));
    for (const auto& r : rows_.results) {
        QLabel* unit = RowLabel(box, units, QString::fromUtf8(r.unit));
        if (r.flow)
            flowUnits_.push_back(unit);
    }
    row->addStretch();
    return box;
}

QLabel* TTwinResultsTab::Value(const QString& name) const
{
    // Gives nullptr for a name not on the page, and the callers here use the result unchecked.
    // Names in rows_ must therefore match labels that exist and be unique on the page.
    return page_->findChild<QLabel*>(name);
}

void TTwinResultsTab::Refresh()
{
    // All panels are hidden first and only the needed ones shown again, so going from three pumps
    // to one leaves no old columns behind.
    for (QWidget* w : {static_cast<QWidget*>(PanelWynikPompow), static_cast<QWidget*>(PanelPompy[0]),
                       static_cast<QWidget*>(PanelPompy[1]), static_cast<QWidget*>(PanelPompy[2]),
                       static_cast<QWidget*>(PanelSche[0]), static_cast<QWidget*>(PanelSche[1]),
                       static_cast<QWidget*>(PanelSche[2])})
        w->hide();
    TPPS_TwinZad* z = task_();
    TPompa* pump = z ? z->GetSelectedPompa() : nullptr;
    // The price needs only the task, so it is written even when no pump is selected.
    if (z)
        LabWynKosztJedno->setText(Format("Koszt jednostkowy dla 1 kWh=%1.2f %s", z->K_energii, QStringLiteral("PLN")));
    // The panels are already hidden, so only the header lines need clearing before the first one
    // takes the message.
    if (!pump) {
        for (const auto& line : rows_.lines)
            Value(QString::fromLatin1(line.name))->clear();
        Value(QString::fromLatin1(rows_.lines.front().name))->setText(QStringLiteral(" NIE WYBRANO POMPY "));
        return;
    }
    const QStringList texts = rows_.headerTexts(*z, *pump);
    // One index runs through the lines and then the block, so headerTexts must return its texts in
    // that order: with two lines, the block's first value is texts[2]. A text missing at the end
    // gives an empty label.
    int i = 0;
    for (const auto* headers : {&rows_.lines, &rows_.block})
        for (const auto& h : *headers)
            Value(QString::fromLatin1(h.name))->setText(texts.value(i++));
    // The unit is asked for on each refresh, so the labels follow a change of flow unit.
    for (QLabel* unit : flowUnits_)
        unit->setText(rows_.flowUnit());
    PanelWynikPompow->show();
    // The clamp keeps n within the three panels: a count of 0 still shows the first column, and 5
    // shows three.
    for (int n = 1; n <= std::clamp<int>(z->Li_Pomp, 1, 3); ++n)
        Fill(*z, n);
}

// Column n and scheme n shown and filled; the riser's velocity red when slow.
void TTwinResultsTab::Fill(TPPS_TwinZad& z, int n)
{
    for (const auto& r : rows_.results) {
        const double v = r.value(z, n);
        // Flow rows take their mask from rows_.flow, to suit the unit shown; other rows use their
        // own format.
        const QString mask = r.flow ? rows_.flow.mask() : QString::fromLatin1(r.format);
        // The dash appears only in rows that ask for it. In other rows a value that does not apply
        // still goes to ResultText, but without the flow conversion.
        const QString text = r.dash && !Applies(v) ? QStringLiteral(" - ")
                                                   : ResultText(r.flow && Applies(v) ? rows_.flow.shown(v) : v, mask);
        Value(QString::fromLatin1(r.prefix) + QString::number(n))->setText(text);
    }
    const auto [qc, qRiser, vRiser, hRiser] = rows_.scheme(z, n);
    // The limit itself is not slow: with a limit of 0.8, 0.79 turns red and 0.8 does not.
    const bool slow = vRiser < rows_.slowRiser(z);
    // Both cases set a style, as the red of an earlier result would otherwise stay. The page must
    // have a label of this name for each n.
    Value(QStringLiteral("LVpio%1").arg(n))
        ->setStyleSheet(slow ? QStringLiteral("QLabel { background: red; color: white; }")
                             : QStringLiteral("QLabel { background: white; color: black; }"));
    PanelSche[n - 1]->Fill(qc, qRiser, vRiser, hRiser, slow);
    PanelPompy[n - 1]->show();
    PanelSche[n - 1]->show();
}

void TTwinResultsTab::RefreshCurves()
{
    // Without a task or a selected pump the diagrams keep what they showed before.
    TPPS_TwinZad* z = task_();
    if (z && z->GetSelectedPompa())
        Wykresy->SetPump(*z);
}

StationReport::TReportHost TTwinResultsTab::ReportHost(std::function<void()> refreshOthers)
{
    // Makes a paint routine for one diagram; the inner lambda copies the pointer, since the
    // parameter is gone once the outer one returns.
    const auto paint = [](TDiagram* diagram) {
        return [diagram](const QRect& area, QPainter& canvas) { diagram->PaintTo(canvas, area, false); };
    };
    // These routines hold this tab and its diagrams by pointer, so the host must not be used after
    // the tab is destroyed. The filling time is read from the label's text and is therefore as
    // fresh as the last Refresh.
    return {.refresh =
                [this, refreshOthers] {
                    // Runs before this tab's own Refresh and is called unchecked: an empty
                    // function would throw std::bad_function_call.
                    refreshOthers();
                    Refresh();
                },
            .fillingTime = [this] { return Value(QStringLiteral("CzasNapelniania"))->text(); },
            .paintHead = paint(Wykresy->DiagWynH),
            .paintPower = paint(Wykresy->DiagWynP)};
}
