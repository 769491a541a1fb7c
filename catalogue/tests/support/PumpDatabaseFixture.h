#pragma once
// A maker with a small pump database: four pumps, their curves, dimensions,
// motors, types and variant groups.
//   P1 plain: curves H1 (2 records), dimension G1, motor M400 (400 V, 10 A,
//      cos 0.85), type T1 (KONSTR "/a/w_1/w_2/"), Qn 36 m3/h, Hn 20 m
//   P2 class "ZHR": curve H2 (1 record), motor M220 (220 V, 10 A, 0.85), type T2 ("/x/")
//   P3 curves and dimensions from variant group "@V1" (3 rows), motor "$G":
//      the motor key of the current row of the dimension group
//   P4 motor from variant group "@V2" (2 rows)
#include <QString>

struct TPumpMakerOptions {
    bool variants = true;   // MAIN/Warianty and FILES/WAR
    bool details = true;    // tables G, M, T, B (else only A and H)
};

// Writes the maker "<ident>" into folder dir/<ident>: description file,
// "PUMPS" description and tables.
void WritePumpMaker(const QString& dir, const QString& ident, const TPumpMakerOptions& options = {});
