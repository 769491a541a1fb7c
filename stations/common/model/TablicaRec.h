#pragma once
// One chosen consumer category of the sewage inflow estimation, the stream
// of such rows in a task file ("Przeplyw") and the inflow of a row.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TFiler;
class TReader;
class TWriter;

class TTablicaRec {
public:
    TTablicaRec() = default;
    TTablicaRec(QString nazwa, QString formId, QString jednostka, double zapotrzebowanie, double nDobowe,
                double nGodzinowe);

    void WriteData(TWriter& writer) const;
    // A new row with the values of the stream.
    static std::unique_ptr<TTablicaRec> ReadData(TReader& reader);

    QString Nazwa, FormId, Jednostka;
    double Zapotrzebowanie = 0; // l/day per unit
    double NDobowe = 0;
    double NGodzinowe = 0;
    double Q = 0;               // m3/h
    int Ilosc = 1;

    bool operator==(const TTablicaRec&) const = default;
};

using TTablicaRecList = std::vector<std::unique_ptr<TTablicaRec>>;

// "Przeplyw": the row count, then each row.
void WritePrzeplyw(TWriter& writer, const TTablicaRecList& rows);
TTablicaRecList ReadPrzeplyw(TReader& reader);
// The task property "Przeplyw" over a task's rows (for DefineProperties);
// reading replaces the rows.
void DefinePrzeplyw(TFiler* filer, TTablicaRecList& rows);

// A built-in inflow curve of a coded category: Q(N) = a + bN + cN² [m3/h].
struct TNaplywCurve {
    const char* formId;
    double nMax;
    double a, b, c;
    double Q(double n) const { return a + b * n + c * n * n; }
};

// The curve of a Form_id (1 to 5), -1 for any other non-empty code.
int NaplywCurveIndex(const QString& formId);
// Curve 1 to 5.
const TNaplywCurve& NaplywCurve(int index);

// The row's inflow for N units: its curve, or the hourly demand
// (demand x hourly coefficient) x N converted from l/day to m3/h.
double RowInflow(const TTablicaRec& row, double n);

// The count allowed for a coded row: nMax when n exceeds it, with the
// message the dialog shows; nothing to say otherwise.
struct TIloscCheck {
    int ilosc;
    std::optional<QString> message;
};
TIloscCheck CheckIlosc(int curveIndex, int n);
