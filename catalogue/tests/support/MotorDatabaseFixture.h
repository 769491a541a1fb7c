#pragma once
// A maker with a small motor database, variants on:
//   S1 plain: curves H1, dimensions G1 (52.5 kg), motor data M1 (10.5 A), type E3F
//   S2 curves from variants "@7" (rows HA, HB), motor data M2, dimensions G2 (30 kg)
//   S3 motor data from variants "@8" (row M2 with curves HB), curves "$M", dimensions G1
//   S4 curves "$": an ordinary key that no curve has; dimensions from
//      variants "@9" (row G3, 7.5 kg)
// Types: E3F with GRUPA "X/Y/Z", E1F with "/X". Files A_<ident>.DBF and
// M_<ident>.DBF beside the description; the links table is named by a key
// "links", and a key "a" names a table that is not the motors table.
#include <QString>

void WriteMotorMaker(const QString& dir, const QString& ident);
