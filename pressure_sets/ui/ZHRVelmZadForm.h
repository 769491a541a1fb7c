#pragma once
// The window of the Velm pressure set: that of the Zorv set with the Velm
// drawing, the suction-head check before a search, the monitor and the
// oscilloscope inside the simulation tab and a bar per pump.
#include "ZHRZadForm.h"

#include <QVector>

class TZHRMonitorForm;
class TZHROscForm;
class TZHRZad;

// One column per pump: 50 units while it runs (the converter pump by its
// speed), drawn unit by unit; a refresh adds or erases only the difference.
class TZHRVelmBars : public QWidget {
    Q_OBJECT
public:
    explicit TZHRVelmBars(QWidget* parent);

    void Bind(TZHRZad* task) { task_ = task; }
    // Heights of the columns now.
    QVector<int> Heights() const;
    void Reset();
    void Refresh();
    QVector<int> Shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void DrawUnits(QPainter& p, int column, int from, int to, bool on);

    TZHRZad* task_ = nullptr;
    QVector<int> shown_;
    QImage picture_;
};

class TZHRVelmZadForm : public TZHRZadForm {
    Q_OBJECT
public:
    explicit TZHRVelmZadForm(QWidget* parent = nullptr);

    void SetZadanie(TZadanie* task) override;
    void RefreshView() override;
    TRaportZHR* CreateRaport() override;
    bool MaySearch() override;
    QString NameLabelText(TZHRPompa& set) const override;
    bool SpeedGaugeShown() const override;

    TZHRMonitorForm* Monitor;
    TZHROscForm* Oscyloskop;
    TZHRVelmBars* Bars;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    void PlaceSpeedGauge();

    bool placed_ = false;
};
