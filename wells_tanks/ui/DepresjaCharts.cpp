/*
 * Builds two stacked charts once and redraws their series from a well task on request. The
 * constructor fixes the titles, series kinds and colours; Fill then clears the points, has the
 * task recalculate its curves and adds whatever the task's known values allow. Drawdown is plotted
 * downwards as negative values, with the static water table at zero.
 */
#include "DepresjaCharts.h"

#include "Chart.h"
#include "StudVelmAbstrZad.h"

#include <QVBoxLayout>

namespace {

TChart* NewChart(QWidget* parent, const char* name, const QString& title, const QString& bottom, const QString& left)
{
    auto* chart = new TChart(parent);
    chart->setObjectName(QString::fromLatin1(name));
    chart->Title = title;
    chart->BottomAxis.Title = bottom;
    chart->LeftAxis.Title = left;
    return chart;
}

// A cone drawn on both sides of the well axis (the series sorts by X).
void AddCone(TChartSeries& s, const TStudVelmAbstrZad::TChartArray& r, const TStudVelmAbstrZad::TChartArray& h)
{
    // Entry 0 is not read. A pair r = 3, h = -2 gives the points (-3, -2) and (3, -2).
    for (int i = 1; i <= 40; ++i)
        s.AddXY(-r[i], h[i]);
    for (int i = 1; i <= 40; ++i)
        s.AddXY(r[i], h[i]);
}

} // namespace

TDepresjaCharts::TDepresjaCharts(QWidget* parent) : QWidget(parent)
{
    Chart1 = NewChart(this, "Chart1", QStringLiteral("Depresja S w zależności od wydajności pompy Q"),
                      QStringLiteral("Wydajność pompy Q [m3/h]"), QStringLiteral("Depresja S [m]"));
    Chart2 = NewChart(this, "Chart2", QStringLiteral("Krzywa depresji"), QStringLiteral("Odległość od studni R [m]"),
                      QStringLiteral("Poziom wody h [m]"));
    Series1 = Chart1->AddSeries(QStringLiteral("Series1"), TChartSeriesKind::FastLine, Qt::red);
    Series3 = Chart1->AddSeries(QStringLiteral("Series3"), TChartSeriesKind::Bubble, Qt::green);
    Series3->MarksVisible = true;
    Series6 = Chart2->AddSeries(QStringLiteral("Series6"), TChartSeriesKind::Area, Qt::cyan);
    Series6->Stairs = true;
    Series4 = Chart2->AddSeries(QStringLiteral("Series4"), TChartSeriesKind::Line, Qt::blue);
    Series2 = Chart2->AddSeries(QStringLiteral("Series2"), TChartSeriesKind::FastLine, Qt::red);
    Series2->Width = 2;
    Series7 = Chart2->AddSeries(QStringLiteral("Series7"), TChartSeriesKind::FastLine, Qt::blue);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Chart1);
    layout->addWidget(Chart2);
}

void TDepresjaCharts::Fill(TStudVelmAbstrZad& task)
{
    Chart1->ClearSeries();
    Chart2->ClearSeries();
    // This call has to come before the Dep, Wym and Poz arrays are read below.
    task.CalcKrzyweDepresji();
    // No drawdown below the aquifer, no cone the well cannot give, and no
    // Q–s curve without the permeability that makes it.
    if (task.IsKKnown())
        for (int i = 1; i <= 40; ++i)
            if (-task.DepS[i] <= task.GetHWarstwy())
                Series1->AddXY(task.DepQ[i], task.DepS[i]);
    // s is positive downwards, while DepS already holds negative values, so s is negated for
    // plotting. With s = 5 the permit bubble sits at -5 with size 0.25.
    const double s = task.S_wod_praw;
    Series3->AddBubble(task.Q_wod_praw, -s, s / 20, QStringLiteral("Pozwolenie W-P"), Qt::red);
    if (task.IsSQwKnown()) {
        Series3->AddBubble(task.Qw, -task.GetSQw(), s / 20, QStringLiteral("Wymagane"), Qt::red);
        AddCone(*Series7, task.WymR, task.WymS);
    }
    if (task.PermitGivesK())
        AddCone(*Series2, task.PozR, task.PozS);
    // The water table runs a fifth past the permit's radius on each side: r = 100 draws it from
    // -120 to 120.
    const double r = task.GetRPozwolenia();
    Series4->AddXY(-1.2 * r, 0);
    Series4->AddXY(1.2 * r, 0);
    // The well is centred on zero, from the permitted drawdown up to a fifth of it above the water
    // table. With d = 0.2 and s = 5 it spans -0.1 to 0.1 across and -5 to 1 in height.
    const double d = task.D_stud;
    Series6->AddXY(-d / 2, -s);
    Series6->AddXY(-d / 2, 0.2 * s);
    Series6->AddXY(d / 2, 0.2 * s);
    Series6->AddXY(d / 2, -s);
}
