#pragma once
// What the generator knows about each fictional maker: its names, its pump
// series and which other databases it has.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

enum class PumpClass { Plain, RegD, RegN, RegK };

// How a series links its detail rows through the variants table.
enum class VariantStyle {
    None,
    MotorGroup,      // M_ID "@..": three- and single-phase motors, G_ID "$M"
    DrawingGroup,    // G_ID "@..": pump alone or on a base, M_ID "$G"
    MotorThenDrawing // M_ID "@..", G_ID "@@M": drawings chosen by the motor row
};

struct SeriesSpec {
    QString key;       // ID1 and TYP_ID
    QString id2Prefix; // put before the size in ID2 and the name
    QString nameTag;   // put after the name ("/R" for pumps with a cutter)
    QString caption;
    QString curveKind = QStringLiteral("SZ"); // "LZ", "SZ" or "P3" for plain pumps
    PumpClass pumpClass = PumpClass::Plain;
    bool envelope = false;                   // a "B4" working field for a family
    bool trimGroup = false;                  // H_ID "@..": three impeller trims
    VariantStyle variants = VariantStyle::None;
    QList<int> outlets;                      // DN [mm]
    QList<int> impellers;                    // nominal impeller diameter [mm]
    QList<int> speeds{2900, 1450};           // rpm of plain pumps
    double headCoefficient = 1.0;            // psi of H = psi u^2 / 2g
    int stages = 1;                          // multistage pumps multiply the head
    double etaLow = 0.5, etaHigh = 0.8;      // efficiency of the smallest and largest size
    QString konstr, zastosowania, grupa, przelicz = QStringLiteral("/n/d2/NY/ro/");
    double tMin = 0, tMax = 40;
    int solids = 0;                          // largest solid passage [mm]
    QString area;                            // working-area key
    QStringList keyBits;                     // selection key numbers set for the series
    // Further catalogue fields the station modules test (ID5 "Z" for a
    // guide-rail coupling...); "{DN}" stands for the pump's outlet.
    QList<QPair<QString, QString>> extraIds;
    bool unitLength = false;                 // PARN2 holds the unit length, not the outlet
};

struct MakerSpec {
    QString ident, shortName, fullName;
    QStringList address;
    QList<SeriesSpec> series;
    quint64 seed = 1;
    bool rootNode = false;     // a STRUCT_ROOT level above the series
    bool variants = false;     // Warianty in the pump description
    bool motors = false;       // a "MOTORS" database
    bool fittings = false;     // a "PIPES" database
    bool tanks = false;        // a "TANKS" database
    bool replacements = false; // a replacements database beside the pumps
    bool pumps = true;         // a "PUMPS" database
};

// The makers of the sample data folder.
QList<MakerSpec> DefaultMakers();
// N makers of about M pumps each, for benchmarks.
QList<MakerSpec> ScaledMakers(int makers, int pumpsPerMaker);
