/*
 * Shows a pumping station as a small painted picture with a grid of read-only fields below it. The
 * constructor makes one column of flow, velocity and loss fields per riser, Fill writes the same
 * riser values into each column, and paintEvent draws a matching number of risers. The riser count
 * is fixed at construction and ties the three together.
 */
#include "StationSchemePanel.h"

#include "SysUtils.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

QLineEdit* Field(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFixedWidth(52);
    return e;
}

// Serves both as the grid's top margin and as the base of the picture's height, so changing it
// moves the fields and the tank bottom together.
constexpr int kTop = 120; // the fields stand below the picture

} // namespace

TStationSchemePanel::TStationSchemePanel(int risers, TFlow flow, QWidget* parent)
    : QFrame(parent), risers_(risers), flow_(std::move(flow))
{
    setObjectName(QStringLiteral("Panel%1Sche").arg(risers));
    setFrameShape(QFrame::Panel);
    setAutoFillBackground(true);
    setMinimumWidth(90 + 60 * risers);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, kTop, 6, 6);
    const auto caption = [&](const QString& text, int row, int col) {
        auto* l = new QLabel(text, this);
        grid->addWidget(l, row, col);
        return l;
    };
    // Fill relies on this order: index 0 is the station flow's caption, index 1 the riser flow's.
    FlowCaptions.push_back(caption(flow_.qcCaption(), 0, 0));
    Qc = Field(this, QStringLiteral("EditQc%1Sche").arg(risers));
    grid->addWidget(Qc, 0, 1);
    FlowCaptions.push_back(caption(flow_.qpCaption(), 1, 0));
    caption(QStringLiteral("v [ m/s ]"), 2, 0);
    caption(QStringLiteral("dH [ m ]"), 3, 0);
    for (int k = 0; k < risers; ++k) {
        // EditQpio2Sche, EditQpio2Sche2, ...
        const QString tail = QStringLiteral("%1Sche").arg(risers) + (k > 0 ? QString::number(k + 1) : QString());
        Qp.push_back(Field(this, QStringLiteral("EditQpio") + tail));
        V.push_back(Field(this, QStringLiteral("EditVpio") + tail));
        dH.push_back(Field(this, QStringLiteral("EditHpio") + tail));
        // Column 0 holds the captions, so riser k sits in column k + 1.
        grid->addWidget(Qp.back(), 1, k + 1);
        grid->addWidget(V.back(), 2, k + 1);
        grid->addWidget(dH.back(), 3, k + 1);
    }
}

void TStationSchemePanel::Fill(double qc, double qRiser, double vRiser, double hRiser, bool slow)
{
    // The captions are asked for again on each fill, so they follow the unit that the flow values
    // are converted to.
    FlowCaptions[0]->setText(flow_.qcCaption());
    FlowCaptions[1]->setText(flow_.qpCaption());
    Qc->setText(FormatFloat(flow_.mask(), flow_.shown(qc)));
    // Spliced in after "background: ", so the text carries a second property: "background: red;
    // color: white;".
    const QString colour = slow ? QStringLiteral("red; color: white") : QStringLiteral("white; color: black");
    for (int k = 0; k < risers_; ++k) {
        Qp[size_t(k)]->setText(FormatFloat(flow_.mask(), flow_.shown(qRiser)));
        V[size_t(k)]->setText(FormatFloat("0.00", vRiser));
        V[size_t(k)]->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(colour));
        dH[size_t(k)]->setText(FormatFloat("0.00", hRiser));
    }
}

// The tank, its risers and the discharge pipeline they join.
void TStationSchemePanel::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::white, 2));
    const int left = 60, right = width() - 12, tankTop = 40, tankBottom = kTop - 12;
    p.drawRect(left, tankTop, right - left, tankBottom - tankTop);
    const int pipeY = 18;
    p.drawLine(left, pipeY, width() - 4, pipeY);
    for (int k = 0; k < risers_; ++k) {
        // Spaces the risers evenly inside the tank walls: with two risers and a width of 210,
        // right is 198 and the risers stand at 106 and 152.
        const int x = left + (k + 1) * (right - left) / (risers_ + 1);
        p.drawLine(x, pipeY, x, tankBottom - 14);
        // A block 16 wide centred on the riser's lower end, from 94 to 106, which stops 2 above
        // the tank bottom at 108.
        p.fillRect(x - 8, tankBottom - 14, 16, 12, Qt::white);
    }
}
