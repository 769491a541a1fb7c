#pragma once
// The inflow angle dialog of the Sedv-family stations ("Kąt Dopływu"): a
// plan of the tank with one short stub per inflow that the user drags round
// the tank. The module dialogs give the number of stubs, their colours and
// whether the station counts angles clockwise (360 minus the stub's angle).
#include <QDialog>
#include <QColor>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace InflowStub {

// One inflow stub: a 30 x 20 pixel rectangle just outside the circle of
// radius R about (CX, CY), turned by Angle counter-clockwise on the screen.
class TRura {
public:
    TRura(QWidget* owner, int r, double cx, double cy, const QColor& colour);

    double GetAngleRad() const;
    // Whole degrees; a change first invalidates the stubs' areas.
    void SetAngle(double a);
    void Draw(QPainter& p) const;
    // The stub's corners as whole pixels, enlarged by 5 on every side.
    QRect GetBounds() const;
    // Whether pos lies on the stub's ring within 5.5 degrees of it; sets
    // MouseAngle (0 at the centre).
    bool HitTest(const QPoint& pos);

    double Angle = 0;
    double MouseAngle = 0;
    std::function<void()> Invalidate; // the dialog repaints the stubs' areas

private:
    QPolygon Polygon() const;

    QWidget* owner_;
    int r_;
    double cx_, cy_;
    QColor colour_;
};

} // namespace InflowStub

class TDoplywPodKatem : public QDialog {
    Q_OBJECT
public:
    struct TStub {
        QColor colour;
        double start;           // internal angle before SetKat
        bool exists;            // the station has this inflow
        QLineEdit* edit;        // the station window's edit that follows a drag (may be null)
    };
    // clockwise: the station's angle is 360 minus the stub's.
    TDoplywPodKatem(const std::vector<TStub>& stubs, bool clockwise, QWidget* parent = nullptr);
    ~TDoplywPodKatem() override;

    // Shades in yellow the sector about the discharge pipe where an inflow
    // is not recommended and adds its legend "Kąty niezalecane".
    void ShowNotRecommendedSector();
    bool NotRecommendedSectorShown() const { return notRecommended_; }
    // Half the sector's opening either side of the discharge [degrees].
    static constexpr int kNotRecommendedHalfAngle = 30;

    // The task's angle of a stub; the dialog keeps it as the stub's start.
    void SetKat(int index, double a);
    double GetKat(int index) const;
    InflowStub::TRura* Rura(int index) const;
    // Whether a stub now stands elsewhere than its task's angle put it.
    bool Moved() const;

    // The plan's centre and the stubs' radius (the invisible frame), placed
    // so that the ring of stubs and the shaded sector keep kMargin off the
    // dialog's edges and its legend.
    static constexpr int kStub = 30, kMargin = 8;
    static constexpr int kBevelWidth = 198, kBevelHeight = 183;
    static constexpr int kBevelLeft = kMargin + kStub, kBevelTop = kBevelLeft + (kBevelWidth - kBevelHeight) / 2;

    // Closed without a move (Anuluj, Esc, the close button, or OK with every
    // stub where it was), the station's edits show again what they showed
    // before the drags.
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The plan of the tank under the stubs.
    virtual void PaintPlan(QPainter& p);

private:
    void InvalidateStubs();

    std::vector<TStub> stubs_;
    std::vector<QString> editTexts_; // the station's edits as the dialog found them
    std::vector<double> given_;      // the stubs' angles as SetKat put them
    std::vector<std::unique_ptr<InflowStub::TRura>> rury_;
    bool clockwise_;
    bool notRecommended_ = false;
    InflowStub::TRura* dragged_ = nullptr;
};
