#pragma once
// The maker databases beside the pumps: motors ("MOTORS"), fittings
// ("PIPES"), standard tank configurations ("TANKS") and the replacements
// description that a pump description names.
#include "MakerFiles.h"
#include "MakerSpec.h"
#include "Motors.h"
#include "PumpCatalogue.h"

namespace OtherDatabases {

// Motor tables A_<Ident>.DBF and M_<Ident>.DBF (the motor lookup query
// names them so) with H, G, T, B, and the description "silniki.ini".
void AddMotors(MakerFiles& out, const MakerSpec& maker, const std::vector<MotorSpec>& motors);

// The tables of a fittings database: elements and their types, steel and PE
// pipes (loss by friction) and fittings (a fixed loss factor) among these.
struct FittingsTables {
    TableData a, t;
};
FittingsTables NewFittings(const QString& aFile, const QString& tFile);
// The description "armatura.ini" of the tables, added with them.
void AddFittingsDatabase(MakerFiles& out, const FittingsTables& tables);

// Group rows and element rows of pipes, valves, bends and reducers.
void AddFittings(MakerFiles& out);

// Standard station configurations for the maker's own pumps.
void AddTanks(MakerFiles& out, const QList<PumpCatalogue::PumpInfo>& pumps);

// Replacements of other makers' pumps by this maker's pumps.
void AddReplacements(MakerFiles& out, const QList<QPair<QString, QList<PumpCatalogue::PumpInfo>>>& foreign,
                     const QList<PumpCatalogue::PumpInfo>& own);

} // namespace OtherDatabases
