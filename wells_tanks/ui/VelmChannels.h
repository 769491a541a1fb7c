#pragma once
// The strip-chart channels of the Velm windows and the rows beside the chart
// that show or hide them and choose their band and scale. Each window gives
// two tables (its channels, its rows); this one implementation builds and
// drives them.
#include "ZadSymulator.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class TEditN;
class TStudZbiorVelmAbstrForm;
class TStudZbiorVelmAbstrZad;
class TSymulDrawer;
class TSymulDrawerValue;
class TSymulRange;

// One number of a step's values record.
using TVelmGetter = std::function<double(const TZadSymulValues&)>;

template <class Vals>
TVelmGetter VelmField(double Vals::*field)
{
    return [field](const TZadSymulValues& v) { return static_cast<const Vals&>(v).*field; };
}

// An alarm: 1 while the flag equals onWhen, else 0.
template <class Vals>
TVelmGetter VelmAlarm(bool Vals::*flag, bool onWhen = true)
{
    return [flag, onWhen](const TZadSymulValues& v) { return static_cast<const Vals&>(v).*flag == onWhen ? 1.0 : 0.0; };
}

// A plotted quantity. The first channel naming a range creates it with its
// part of the height and value interval; later ones share it.
struct TVelmChannel {
    const char* Name;
    const char* Range;
    double PartMin, PartMax, ValMin, ValMax;
    QColor Color;
    TVelmGetter Get;
};

// Creates the ranges (all first), then the values, every one visible.
void AddVelmChannels(TSymulDrawer* drawer, const QList<TVelmChannel>& channels);
TSymulDrawerValue* FindDrawerValue(TSymulDrawer* drawer, const QString& name);
void SetValueVisible(TSymulDrawer* drawer, const QString& name, bool visible);
// False when no channel has the name.
bool IsValueVisible(TSymulDrawer* drawer, const QString& name);

enum class TVelmRowKind {
    Alarm,  // no edits: span 2 from 0, so an active alarm stands mid-band
    Value,  // band, start and span
    Switch, // two setting lines drawn in another row's range; visibility only
};

// Default span of a row in the row's unit, before rounding to one
// significant digit.
using TVelmDefaultSpan = std::function<double(TStudZbiorVelmAbstrZad&)>;

struct TVelmRow {
    TVelmRowKind Kind;
    const char* Caption;
    const char* Hint;
    // The first one's visibility is the check box's state; a value or alarm
    // row scales the first one's range.
    QStringList Channels;
    // "[m3/h]", "[m]", "[kPa]" (the channel holds Pa) or none.
    const char* Unit = "";
    double InitialSpan = 0;
    // Band of "Domyślne"; -1 leaves the row as it is.
    int DefaultBand = -1;
    // None: the span stays (alarms: 2).
    TVelmDefaultSpan DefaultSpan = {};
    // False: "Domyślne" only sets the band list, the range keeps its place.
    bool ApplyDefault = true;
    // Significant digits of the start edit.
    int StartDigits = 8;
    // The start edit applies the row on every change, not only on accept.
    bool StartOnChange = false;
    // Check box colour; invalid: the first channel's.
    QColor Color = {};
};

// The rows in a grid headed "Wart=" and "1 DZ =".
class TVelmChannelRows : public QWidget {
    Q_OBJECT
public:
    struct TRowWidgets {
        QCheckBox* Check = nullptr;
        QComboBox* Band = nullptr;
        TEditN* Start = nullptr;
        TEditN* Span = nullptr;
    };

    TVelmChannelRows(TSymulDrawer* drawer, QList<TVelmRow> rows, QWidget* parent = nullptr);

    int RowCount() const { return int(rows_.size()); }
    const TVelmRow& Row(int i) const { return rows_.at(i); }
    const TRowWidgets& Widgets(int i) const { return widgets_.at(i); }
    // The first row of that caption, -1 when none.
    int RowOf(const QString& caption) const;
    // The range the row scales; nullptr for a switch row.
    TSymulRange* RangeOf(int i) const;

    // Band (10 - list index), start and span onto the row's range.
    void ApplyRow(int i);
    // The check boxes from the channels' visibility.
    void RefreshChecks();
    // Default bands and spans from the task, then the rows applied.
    void SetDefaults(TStudZbiorVelmAbstrZad& task);

    // After a row changed the chart.
    std::function<void()> OnChanged;

private:
    void AddRow(QGridLayout* grid, int i);

    TSymulDrawer* Drawer;
    QList<TVelmRow> rows_;
    QList<TRowWidgets> widgets_;
};

// The window's channels in its strip chart and their rows in a scroll box
// beside it; a changed row repaints the chart.
TVelmChannelRows* InstallVelmChannels(TStudZbiorVelmAbstrForm* form, const QList<TVelmChannel>& channels,
                                      QList<TVelmRow> rows);
