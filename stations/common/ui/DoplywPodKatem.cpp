/*
 * Shows a round tank in plan with inflow stubs that the user drags around its rim. A press picks a
 * stub through HitTest, each move turns it to the pointer's angle and writes that angle into the
 * station's edit at once, and done puts the old texts back unless the dialog was accepted with a
 * stub moved. Stubs hold their angle in degrees counterclockwise from the right; SetKat and GetKat
 * convert it for stations that count clockwise. The edits belong to the station's window and must
 * outlive the dialog's use of them.
 */
#include "DoplywPodKatem.h"

#include "StationRoutines.h"
#include "SysUtils.h"
#include "WindowPlace.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace InflowStub {

TRura::TRura(QWidget* owner, int r, double cx, double cy, const QColor& colour)
    : owner_(owner), r_(r), cx_(cx), cy_(cy), colour_(colour)
{
}

double TRura::GetAngleRad() const
{
    return Angle * M_PI / 180;
}

void TRura::SetAngle(double a)
{
    if (a == Angle)
        return;
    // Must run while Angle still holds the old value, so that the place the stub leaves is
    // repainted; mouseMoveEvent asks for the new place itself.
    if (Invalidate)
        Invalidate();
    Angle = std::round(a);
}

QPolygon TRura::Polygon() const
{
    const double c = std::cos(GetAngleRad()), s = std::sin(GetAngleRad());
    QPolygon poly;
    // u runs outwards from the centre and v across the stub. Screen y grows downwards, hence the
    // minus before s * u: at 90 degrees the stub points up, from cy - r_ to cy - r_ - 30.
    for (const auto& [u, v] : {std::pair{r_, 10}, {r_ + 30, 10}, {r_ + 30, -10}, {r_, -10}})
        poly << QPoint(int(std::lround(cx_ + c * u + s * v)), int(std::lround(cy_ - s * u + c * v)));
    return poly;
}

void TRura::Draw(QPainter& p) const
{
    p.setBrush(colour_);
    p.drawPolygon(Polygon());
}

QRect TRura::GetBounds() const
{
    // The polygon's bounds leave out the width of its outline and the smoothed edge, so the margin
    // keeps a moved stub from leaving traces.
    return Polygon().boundingRect().adjusted(-5, -5, 5, 5);
}

bool TRura::HitTest(const QPoint& pos)
{
    const double dx = pos.x() - cx_, dy = pos.y() - cy_;
    const double r = std::hypot(dx, dy);
    if (r == 0) {
        MouseAngle = 0;
        return false;
    }
    // Stored even when the pointer misses the stub, as mouseMoveEvent relies on it. The sign turns
    // the downward screen y round: straight below the centre atan2 gives 90, so -90, then 270.
    MouseAngle = -std::atan2(dy, dx) * 180 / M_PI;
    if (MouseAngle < 0)
        MouseAngle += 360;
    return r_ < r && r < r_ + 30 && IsAngleWithin(Angle, MouseAngle, 5.5);
}

} // namespace InflowStub

TDoplywPodKatem::TDoplywPodKatem(const std::vector<TStub>& stubs, bool clockwise, QWidget* parent)
    : QDialog(parent), stubs_(stubs), clockwise_(clockwise)
{
    setWindowTitle(QStringLiteral("Kąt Dopływu"));
    // Below the ring: the legend and the buttons.
    setFixedSize(kBevelLeft * 2 + kBevelWidth, kBevelTop + kBevelHeight / 2 + kBevelWidth / 2 + kStub + kMargin + 70);
    const double cx = kBevelLeft + kBevelWidth / 2, cy = kBevelTop + kBevelHeight / 2;
    for (const TStub& stub : stubs_) {
        rury_.push_back(std::make_unique<InflowStub::TRura>(this, kBevelWidth / 2, cx, cy, stub.colour));
        // The start angle goes in as the ring's own counterclockwise one, without the conversion
        // SetKat makes.
        rury_.back()->Angle = stub.start;
        rury_.back()->Invalidate = [this] { InvalidateStubs(); };
        given_.push_back(rury_.back()->Angle);
        editTexts_.push_back(stub.edit ? stub.edit->text() : QString());
    }
    // The user watches the station's edits follow a drag.
    QList<QWidget*> followed;
    for (const TStub& stub : stubs_)
        if (stub.edit && stub.exists)
            followed << stub.edit;
    KeepClearOf(this, followed);
    auto* v = new QVBoxLayout(this);
    v->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(buttons);
}

TDoplywPodKatem::~TDoplywPodKatem()
{
    dragged_ = nullptr;
}

InflowStub::TRura* TDoplywPodKatem::Rura(int index) const
{
    // Indexes count from 1; for one out of range SetKat does nothing and GetKat returns 0.
    return index >= 1 && index <= int(rury_.size()) ? rury_[size_t(index - 1)].get() : nullptr;
}

void TDoplywPodKatem::SetKat(int index, double a)
{
    if (InflowStub::TRura* r = Rura(index)) {
        // With clockwise counting 90 is stored as 270, and GetKat turns it back to 90.
        r->SetAngle(clockwise_ ? 360 - a : a);
        // An angle set by the program becomes the new starting point, so Moved reports only what
        // the user dragged. It is read back from the stub because SetAngle rounds to whole
        // degrees.
        given_[size_t(index - 1)] = r->Angle;
    }
}

bool TDoplywPodKatem::Moved() const
{
    for (size_t i = 0; i < rury_.size(); ++i)
        if (rury_[i]->Angle != given_[i])
            return true;
    return false;
}

void TDoplywPodKatem::done(int result)
{
    // Accept and reject both end here. A stub dragged away and back counts as not moved, so even
    // after OK the edits regain their exact former text, for instance decimals that the drag had
    // rounded off.
    if (result != QDialog::Accepted || !Moved())
        for (size_t i = 0; i < stubs_.size(); ++i)
            if (stubs_[i].edit)
                stubs_[i].edit->setText(editTexts_[i]);
    QDialog::done(result);
}

double TDoplywPodKatem::GetKat(int index) const
{
    const InflowStub::TRura* r = Rura(index);
    if (!r)
        return 0;
    return clockwise_ ? 360 - r->Angle : r->Angle;
}

void TDoplywPodKatem::InvalidateStubs()
{
    if (dragged_) {
        // During a drag only the held stub changes, so the others need no repaint.
        update(dragged_->GetBounds());
        return;
    }
    for (const auto& r : rury_)
        update(r->GetBounds());
}

void TDoplywPodKatem::ShowNotRecommendedSector()
{
    // A second call would add another legend row.
    if (notRecommended_)
        return;
    notRecommended_ = true;
    auto* swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("LabKatKolor"));
    swatch->setFixedSize(16, 12);
    swatch->setAutoFillBackground(true);
    swatch->setStyleSheet(QStringLiteral("background: yellow; border: 1px solid black"));
    auto* legend = new QLabel(QStringLiteral("Kąty niezalecane"), this);
    legend->setObjectName(QStringLiteral("LabKatNiezalecane"));
    auto* row = new QHBoxLayout;
    row->addWidget(swatch);
    row->addWidget(legend);
    row->addStretch(1);
    auto* v = static_cast<QVBoxLayout*>(layout());
    v->insertLayout(v->count() - 1, row); // above the buttons
    update();
}

void TDoplywPodKatem::PaintPlan(QPainter& p)
{
    const QRect bevel(kBevelLeft, kBevelTop, kBevelWidth, kBevelHeight);
    const QPoint c = bevel.center();
    const int r = kBevelWidth / 2;
    if (notRecommended_) { // the ring outside the tank where the stubs sit
        const int outer = r + kStub;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::yellow);
        // Qt takes pie angles in sixteenths of a degree, counterclockwise from the right, so the
        // sector lies evenly about the discharge line. The tank's circle is painted afterwards and
        // covers the inner part, leaving only the ring yellow.
        p.drawPie(QRect(c - QPoint(outer, outer), QSize(2 * outer, 2 * outer)), -kNotRecommendedHalfAngle * 16,
                  2 * kNotRecommendedHalfAngle * 16);
    }
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::gray);
    for (int dx : {-r / 3, r / 3})
        p.drawEllipse(c + QPoint(dx, 0), r / 5, r / 5);
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(c, c + QPoint(r + kStub, 0)); // the discharge leaves to the right
}

void TDoplywPodKatem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    PaintPlan(p);
    p.setPen(QPen(Qt::black, 1));
    for (size_t i = 0; i < rury_.size(); ++i)
        if (stubs_[i].exists)
            rury_[i]->Draw(p);
}

void TDoplywPodKatem::mousePressEvent(QMouseEvent* e)
{
    dragged_ = nullptr;
    // Stubs that do not exist are not drawn and cannot be picked; where two overlap, the first in
    // the list is taken.
    for (size_t i = 0; i < rury_.size() && !dragged_; ++i)
        if (stubs_[i].exists && rury_[i]->HitTest(e->pos()))
            dragged_ = rury_[i].get();
}

void TDoplywPodKatem::mouseMoveEvent(QMouseEvent* e)
{
    if (!dragged_)
        return;
    // At the very centre there is no direction: the stub stays.
    if (e->pos() == QPoint(kBevelLeft + kBevelWidth / 2, kBevelTop + kBevelHeight / 2))
        return;
    // Called for MouseAngle alone. The result is ignored, so the drag goes on when the pointer
    // leaves the ring.
    dragged_->HitTest(e->pos());
    dragged_->SetAngle(dragged_->MouseAngle);
    update(dragged_->GetBounds());
    // Runs after SetAngle, since GetKat reads the stub's new angle and gives it in the station's
    // direction of counting.
    for (size_t i = 0; i < rury_.size(); ++i)
        if (rury_[i].get() == dragged_ && stubs_[i].edit)
            stubs_[i].edit->setText(FixedFloat(GetKat(int(i) + 1), 0));
}

void TDoplywPodKatem::mouseReleaseEvent(QMouseEvent*)
{
    dragged_ = nullptr;
}
