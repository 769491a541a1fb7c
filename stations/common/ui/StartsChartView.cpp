#include "StartsChartView.h"

#include "ChartExport.h"
#include "Exception.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>

TStartsChartView::TStartsChartView(TSpecSource source, QWidget* parent) : QWidget(parent), source_(std::move(source))
{
    setObjectName(QStringLiteral("LiczbaWlaczenPaintBox"));
    setMinimumSize(320, 240);
    AskFileName = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Zapis do pliku"), QString(), ChartFileFilter());
    };
    ShowError = [this](const QString& text) { QMessageBox::warning(this, QStringLiteral("Zapis do pliku"), text); };
}

void TStartsChartView::UpdateChart()
{
    spec_ = source_();
    update();
}

void TStartsChartView::Paint(QPainter& p)
{
    p.fillRect(QRect(QPoint(0, 0), kStartsChartSize), Qt::white);
    PaintStartsChart(p, spec_);
}

void TStartsChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.scale(double(width()) / kStartsChartSize.width(), double(height()) / kStartsChartSize.height());
    Paint(p);
}

void TStartsChartView::CopyToClipboard()
{
    CopyChartToClipboard(kStartsChartSize, [this](QPainter& p) { Paint(p); });
}

void TStartsChartView::SaveToFileClick()
{
    const QString name = AskFileName(this);
    if (name.isEmpty())
        return;
    try {
        SaveChartToFile(name, kStartsChartSize, [this](QPainter& p) { Paint(p); });
    } catch (const Exception& e) {
        ShowError(e.Message());
    }
}
