#pragma once
// Field lists of every table the generator writes, in the order the tables
// hold them. The curve fields PT1.. follow one another without a gap, as
// they are read by position after PT1.
#include "TableData.h"

namespace Schemas {

constexpr int CurvePtFields = 40; // 4 x 10 points, or 8 x 5 Bezier segments

// Pump database (maker's "PUMPS" description).
TableData PumpsA(const QString& file, const QString& areaField);
TableData Curves(const QString& file); // pumps' H and motors' H
TableData PumpsG(const QString& file);
TableData PumpsM(const QString& file);
TableData PumpsT(const QString& file);
TableData Pictures(const QString& file);
TableData Variants(const QString& file);
TableData Links(const QString& file);

// Motor database ("MOTORS").
TableData MotorsA(const QString& file);
TableData MotorsM(const QString& file);
TableData MotorsG(const QString& file);
TableData MotorsT(const QString& file);

// Fittings ("PIPES"), tanks ("TANKS"), replacements.
TableData FittingsA(const QString& file);
TableData FittingsT(const QString& file);
TableData TanksP(const QString& file);
TableData ReplacementsA(const QString& file);

// Program folder.
TableData Liquids(const QString& file);
TableData Translations(const QString& file);

} // namespace Schemas
