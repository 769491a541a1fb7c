#pragma once
// A pump's nominal data copied out of its database row, so that the pump
// can be changed (renamed, rescaled) without touching the maker's tables.
#include <QString>

class TDBPompy;

class TFizPompa {
public:
    TFizPompa() = default;
    // Name, Qn, Hn, Pn, QMin, QMax and N of table A, H_QMin and H_QMax of
    // the current curve record, mass of table G (0 without G). Nominal
    // efficiency and NPSH are not in the table: they start at 0. With
    // massLater the mass is left to MassOf when first asked for: a database
    // that keeps its row (a pump's own copy) gives the same mass then, and
    // a list read back does not open every maker's G for it. A search's
    // database (MassWhenAsked) leaves it too.
    explicit TFizPompa(TDBPompy* db, bool massLater = false);
    // The mass in db's table G for its current row; 0 without G.
    static double MassOf(TDBPompy* db);

    QString Nazwa;
    double Qn = 0, Hn = 0, Pn = 0, ETAn = 0, NPSHn = 0;
    double QMin = 0, QMax = 0, H_QMin = 0, H_QMax = 0;
    double Masa = 0;
    bool MasaPending = false;   // Masa not read yet
    int N = 0;
};
