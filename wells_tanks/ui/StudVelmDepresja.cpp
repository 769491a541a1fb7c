// The well windows' tab "Depresja": the permit's and the required well
// parameters and the place of the two depression charts.
#include "StudVelmAbstrForm.h"

#include "StudVelmAbstrZad.h"
#include "DepresjaCharts.h"
#include "SysUtils.h"
#include "VelmPanels.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QBoxLayout>

namespace {

// A coloured square and its caption.
QWidget* Swatch(QWidget* parent, const QColor& color, const QString& text)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* square = new QLabel(row);
    square->setFixedSize(14, 14);
    // A label does not paint its background by itself; without this the palette colour set below
    // would not show.
    square->setAutoFillBackground(true);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, color);
    square->setPalette(palette);
    layout->addWidget(square);
    // The caption takes the spare width, which keeps the square at the left edge.
    layout->addWidget(new QLabel(text, row), 1);
    return row;
}

} // namespace

// Only builds the widgets; the values come later from RefreshDepresja and the curves from
// TabDepresjaShow. The pointers returned by AddField are kept in members for those two.
void TStudVelmAbstrForm::CreateDepresjaTab()
{
    TabDepresja = new QWidget(PageControl);
    TabDepresja->setObjectName(QStringLiteral("TabDepresja"));
    // Placed directly after "Opcje" by looking that tab up, so its position follows if tabs before
    // it change. If "Opcje" were not among the tabs, indexOf would give -1 and this tab would
    // become the first.
    PageControl->insertTab(PageControl->indexOf(OpcjeTab) + 1, TabDepresja, QStringLiteral("Depresja"));
    auto* permit = new TVelmPanel(QStringLiteral("Parametry studni"), TabDepresja);
    EditNDepQuj = permit->AddField(QStringLiteral("Q ujęcia [m3/h]"), "EditNDepQuj",
                                   QStringLiteral("Wydajność studni wg. pozwolenia wodno-prawnego"));
    EditNDepSstu = permit->AddField(QStringLiteral("S studni [m]"), "EditNDepSstu",
                                    QStringLiteral("Depresja studni wg. pozwolenia wodno-prawnego"));
    EditNDepRstu = permit->AddField(
        QStringLiteral("R depresji [m]"), "EditNDepRstu",
        QStringLiteral("Promień zasięgu depresji dla wydajności wg. pozwolenia wodno-prawnego"));
    auto* required = new TVelmPanel(QStringLiteral("Parametry studni dla Qw"), TabDepresja);
    EditNDepQw = required->AddField(QStringLiteral("Qw [m3/h]"), "EditNDepQw", QStringLiteral("Wymagana wydajność studni"));
    EditNDepSw = required->AddField(QStringLiteral("S [m]"), "EditNDepSw", QStringLiteral("Depresja dla wydajności wymaganej"));
    EditNDepRw = required->AddField(QStringLiteral("R [m]"), "EditNDepRw",
                                    QStringLiteral("Promień zasięgu depresji dla wydajności wymaganej"));
    auto* legend = new QWidget(TabDepresja);
    auto* l = new QVBoxLayout(legend);
    // The legend's colours are fixed here and not read from the charts, so a change of a curve's
    // colour has to be repeated in this place.
    l->addWidget(Swatch(legend, Qt::red, QStringLiteral("Dla Q ujęcia")));
    l->addWidget(Swatch(legend, Qt::blue, QStringLiteral("Dla Q wymaganego")));
    PanelDepOblicz = new QLabel(TabDepresja);
    PanelDepOblicz->setObjectName(QStringLiteral("PanelDepOblicz"));
    PanelDepOblicz->setFrameShape(QFrame::Panel);
    PanelDepOblicz->setAlignment(Qt::AlignCenter);
    DepresjaChartsArea = new QWidget(TabDepresja);
    DepresjaChartsArea->setObjectName(QStringLiteral("DepresjaChartsArea"));
    Charts = new TDepresjaCharts(DepresjaChartsArea);
    auto* area = new QVBoxLayout(DepresjaChartsArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(Charts);
    auto* grid = new QGridLayout(TabDepresja);
    grid->addWidget(PanelDepOblicz, 0, 0, 1, 2);
    // The charts span rows 1 to 4 beside the two panels and the legend. Row 4 is empty on the
    // right and takes the spare height, so the panels stay at the top while the charts grow.
    grid->addWidget(DepresjaChartsArea, 1, 0, 4, 1);
    grid->addWidget(permit, 1, 1);
    grid->addWidget(required, 2, 1);
    grid->addWidget(legend, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(4, 1);
}

// Expects a task: RefreshDane and TabDepresjaShow both test for one before calling. It fills text
// only, so it can run while the tab is hidden.
void TStudVelmAbstrForm::RefreshDepresja()
{
    TStudVelmAbstrZad* task = GetStudZad();
    ShowVelm(EditNDepQuj, task->Q_wod_praw, kVelmDigits8);
    ShowVelm(EditNDepSstu, task->S_wod_praw, kVelmDigits8);
    // The permit's radius counts as a result only if PermitGivesK() holds, whereas the flow and
    // depression above are plain entered data and are shown as they are.
    ShowVelmResult(EditNDepRstu, task->PermitGivesK(), task->GetRPozwolenia(), kVelmDigits8);
    ShowVelm(EditNDepQw, task->Qw, kVelmDigits8);
    // One flag covers both the depression and its radius at Qw, so the two fields are given or
    // withheld together.
    const bool sKnown = task->IsSQwKnown();
    ShowVelmResult(EditNDepSw, sKnown, task->GetSQw(), kVelmDigits8);
    ShowVelmResult(EditNDepRw, sKnown, task->GetRQw(), kVelmDigits8);
    // Any RodzDep other than 1 is described as the permit's way.
    const QString basis = task->RodzDep == 1 ? QStringLiteral("Obliczenia wg.przepuszczalności gruntu")
                                             : QStringLiteral("Obliczenia wg.pozwolenia wodno-prawnego");
    const QString limit = task->DepressionLimit();
    PanelDepOblicz->setText(limit.isEmpty() ? basis : basis + QLatin1Char('\n') + limit);
    // The label is reused at each refresh, so the empty style sheet is needed to take the red away
    // once the limit no longer applies.
    PanelDepOblicz->setStyleSheet(limit.isEmpty() ? QString() : QStringLiteral("color: red"));
}

// Refreshes the fields before the charts, so both show the same state of the task when the tab
// comes up.
void TStudVelmAbstrForm::TabDepresjaShow()
{
    if (!GetStudZad())
        return;
    RefreshDepresja();
    Charts->Fill(*GetStudZad());
}
