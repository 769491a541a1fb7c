/*
 * Shows a caption and a bar fed with 64-bit counts, which are narrowed to the int range that
 * QProgressBar takes.
 */
#include "ProgrFrmU.h"

#include <QLabel>
#include <algorithm>
#include <limits>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// Limits instead of casting, as a plain cast could turn a large count negative: 3,000,000,000
// becomes 2,147,483,647, and -5 becomes 0.
int ToBar(qint64 n)
{
    return int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
}

} // namespace

TProgressForm::TProgressForm(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(QStringLiteral("Postęp"));
    OpisLab = new QLabel(this);
    OpisLab->setWordWrap(true);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(OpisLab);
    layout->addWidget(ProgressBar);
    resize(360, 110);
}

void TProgressForm::SetText(const QString& text)
{
    OpisLab->setText(text);
}

void TProgressForm::SetPosition(qint64 n)
{
    ProgressBar->setValue(ToBar(n));
}

void TProgressForm::SetMax(qint64 n)
{
    // The minimum stays 0, so a maximum of 0 turns the bar into a busy indicator without a
    // percentage.
    ProgressBar->setMaximum(ToBar(n));
}

void TProgressForm::OnStreamProgress(QObject*, qint64 position, qint64 max)
{
    // The bar ignores a value above its maximum, so the maximum goes first.
    SetMax(max);
    SetPosition(position);
}
