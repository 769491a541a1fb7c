#pragma once
// "Wyniki" of the twin station windows (Halv, Dorv): the pump's lines and
// nominal data, the results of one, two and three pumps running in
// parallel in their columns with the scheme panels of their risers, and the
// pump's curves. The window gives the rows; the tab lays them out, shows
// the columns of the task's pump count and fills them.
#include "StationReport.h"
#include "StationSchemePanel.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;
class TPompa;
class TPPS_TwinZad;
class TStationResultsDiagrams;

struct TTwinResultsRows {
    // Caption, value label and unit of a line or a row of the pump block;
    // a flow's unit is the flow rows' unit.
    struct THeader {
        const char* caption;
        const char* name;
        const char* unit;
        bool flow = false;
    };
    // The lines over the pump block (the pump's name first: " NIE WYBRANO
    // POMPY " without a pump, the others emptied then).
    std::vector<THeader> lines;
    std::vector<THeader> block;
    // The texts of the lines and of the block, in their order.
    std::function<QStringList(TPPS_TwinZad&, TPompa&)> headerTexts;

    // A result row: caption, value label prefix (n appended), unit, format,
    // value of n pumps (kNotApplicable where it does not apply), whether it
    // is a flow, and whether it reads " - " where it does not apply.
    struct TResult {
        const char* caption;
        const char* prefix;
        const char* unit;
        const char* format;
        std::function<double(TPPS_TwinZad&, int n)> value;
        bool flow = false;
        bool dash = false;
    };
    std::vector<TResult> results;
    // The row whose caption is the energy price's ("Koszt jednostkowy dla 1 kWh=...").
    const char* costPrefix = "LabK";
    // Station flow, riser flow, velocity and loss of n pumps, for scheme n.
    std::function<std::array<double, 4>(TPPS_TwinZad&, int n)> scheme;
    // The riser velocity below which the velocities are red.
    std::function<double(TPPS_TwinZad&)> slowRiser;
    // Flows stored in m3/h as shown, and the flow rows' unit.
    TStationSchemePanel::TFlow flow;
    std::function<QString()> flowUnit;
    // Colours of the value panels and of the scheme panels.
    QColor panelColour, schemeColour;
};

class TTwinResultsTab : public QObject {
    Q_OBJECT
public:
    // task: the bound task while it lives, else nullptr.
    TTwinResultsTab(std::function<TPPS_TwinZad*()> task, TTwinResultsRows rows, QWidget* page);

    // TabWynikiShow: the panels of the task's pump count, filled.
    void Refresh();
    // The pump's curves on the diagrams (at every refresh of the window).
    void RefreshCurves();
    // The value label of that name (LabQr1, TypPompy, ...).
    QLabel* Value(const QString& name) const;
    // What the station's reports read of the window: refreshOthers (the
    // starts chart, the tank tab) and this tab brought up to date, the
    // filling time as shown, the diagrams painted.
    StationReport::TReportHost ReportHost(std::function<void()> refreshOthers);

    QFrame* PanelWynikPompow;
    QFrame* PanelPompy[3]; // Panel1Pompa, Panel2Pompy, Panel3Pompy
    TStationSchemePanel* PanelSche[3];
    QLabel* LabWynKosztJedno;
    TStationResultsDiagrams* Wykresy;

private:
    QWidget* CreateLines(QWidget* parent);
    QWidget* CreateBlock(QWidget* parent);
    QWidget* CreateColumns(QWidget* parent);
    QFrame* Column(QWidget* parent, const QString& name, const QString& title, QVBoxLayout*& rows);
    void Fill(TPPS_TwinZad& z, int n);

    std::function<TPPS_TwinZad*()> task_;
    TTwinResultsRows rows_;
    QWidget* page_;
    std::vector<QLabel*> flowUnits_;
};
