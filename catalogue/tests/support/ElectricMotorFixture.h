#pragma once
// A maker "<ident>" with an electric-motor database (no variants):
//   SE3 "E3F": 7.5 kW, 2900 rev/min, 400 V, 14.2 A, cos 0.84, 60 kg,
//       IP55, class F, J 0.012, 50 Hz, curves H1 ("SZ", loads 0/4/8 kW:
//       I 5/10/15 A, cos 0.5/0.8/0.85, n 2990/2950/2900), drawing G1
//       (G_Met "M100", 61 kg)
//   SE0 kind empty at 280 V, SE1 kind empty at 279.9 V, SX kind "E2F",
//   SLZ curves "LZ", SNO curves that no record has, SBL (row M4) with its
//   current, cos phi, speed, mass, J and frequency left empty.
#include <QString>

void WriteElectricMotorMaker(const QString& dir, const QString& ident);
// A maker whose "MOTORS" database is described by a pump description.
void WriteOtherMotorsMaker(const QString& dir, const QString& ident);
