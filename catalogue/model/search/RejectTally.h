#pragma once
// Why a pump search found nothing: each rejected row counts once, under the
// reason its last test gave, so that an empty result can say what stopped
// the pumps (the duty point beyond every pump, the filter, NPSH, ...).
#include <QString>

#include <array>

enum TRejectKind : quint8 {
    rkInne,         // a test that names no reason
    rkDane,         // the row's data is incomplete
    rkFiltr,        // kind, type or keys
    rkTemperatura,
    rkRegulacjaD,
    rkRegulacjaN,
    rkZakresQ,      // the pump's flow range misses the wanted one
    rkBrakPunktu,   // no crossing of the pump and system curves
    rkPunktPracy,   // the working point is outside the window
    rkQn,
    rkNPSH,
    rkWysokosc,
    rkWymiary,
    rkZestaw,
    rkZabudowa,     // no standard station has the pump with this count, tank and riser
    rkKonfiguracja, // the maker's table of standard stations is missing
    rkCount
};

class TRejectTally {
public:
    // A new row, or the next stage of one: no reason yet.
    void StartRow() { rowKind_ = rkInne; }
    // The row under test is rejected for kind (the last call wins).
    void Note(TRejectKind kind) { rowKind_ = kind; }
    // The row under test ended rejected: count it under its last reason.
    void CountRow();
    void Add(const TRejectTally& other);
    void Clear() { *this = TRejectTally(); }
    int Count(TRejectKind kind) const { return counts_[kind]; }
    int Total() const;
    // The Polish answer for a search that found nothing; empty when no row
    // was rejected.
    QString Explain() const;

private:
    std::array<int, rkCount> counts_{};
    TRejectKind rowKind_ = rkInne;
};
