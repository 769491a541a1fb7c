#pragma once
// A small maker of regulated pumps for the regulated-pump tests (Q in m3/h,
// H in m, P in kW). Every member curve but RM's follows the affinity laws:
//   RN  "REG_N", QMin 0, QMax 24: "SZ" at 2900 rpm H = 60 - 0.1Q^2 (Q 0..24),
//       P = 5 + 0.2Q, NPSH = 1 + 0.01Q^2; "SZ" at 1450 rpm the same curve
//       moved by the affinity laws (Q 0..12). Stored high speed first.
//   RK  "REG_K", QMin 0, QMax 18: "B4" rectangle Q 2..16, H 5..38, then
//       "SZ" at 12°30' (H_D2 1230) H = 40 - 0.1Q^2 (Q 0..18) and at
//       10°00' (H_D2 1000) H = 30 - 0.1Q^2 (Q 0..15), both 1450 rpm,
//       P = 2 + 0.1Q, NPSH = 2.
//   RD  "REG_D": twelve "SZ" records, D2 210 down to 100.
//   RX  "REG_N": an "SZ" record claiming more points than it has fields.
//   RM  "REG_N", QMin 0, QMax 24: the 2900 rpm member of RN and, at
//       1450 rpm, H = 18 - 0.1Q^2 (Q 0..13), P = 1 + 0.1Q, NPSH = 0.5:
//       no affinity image, so the two members estimate different speeds.
#include <QString>

void WriteRegPumpMaker(const QString& dir, const QString& ident);
