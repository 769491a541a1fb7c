// The columns of the found-pumps window: keys, headers, cell texts and the
// comparisons they sort with.
#include "search/PmpZnalFrm.h"

#include "FlowUnits.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "SysUtils.h"

#include <functional>

namespace {

// A row's position in kColumns is the grid's column number, and SetupColumns copies the keys in
// the same order, so moving a row moves the column on screen together with its text and its
// sorting.
struct TColumn {
    const char* key;
    const char* header;  // a flow header gets the flow-unit label
    bool flowHeader;
    int width;
};

// A key added here also needs a branch in GetCellText, or its cells are reported as not valid, and
// an entry in AscendingCompare, or the column gets no comparison. Keys are matched with case, so
// "QN" and "Qr" are separate columns.
const TColumn kColumns[] = {
    {"LP", "", false, 15},           {"PROD", "Producent", false, 100}, {"NAZWA", "Nazwa", false, 157},
    {"QN", "Qn ", true, 55},         {"HN", "Hn [m]", false, 55},       {"PN", "Pn [kW]", false, 56},
    {"N", "Obroty", false, 48},      {"MASA", "Masa [kg]", false, 47},  {"WDOBR", "Dobroć", false, 58},
    {"Qr", "Qr ", true, 67},         {"Hr", "Hr [m]", false, 46},       {"Pr", "Pr [kW]", false, 56},
    {"Er", "Er [-]", false, 47},     {"e", "e [kWh/1000m3]", false, 101},
};

// Equal values give 0, and so does a pair with a NaN, since both tests then fail.
int Sign(double a, double b) { return a > b ? 1 : a < b ? -1 : 0; }

// Compares by character code, not by the rules of a language: capitals come before small letters,
// and "Ł" comes after "Z".
int CompareText(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

// The maker column sorts by this identifier while its cells show the short name, so the visible
// names need not be in alphabetical order. A pump without a maker has an empty key and comes first
// when ascending.
QString MakerKey(TPompa* p) { return p->Producent() ? p->Producent()->GetIdent() : QString(); }

// Energy per volume pumped [kWh/1000 m3]; pumps without flow have none.
double Energy(TPompa* p) { return p->Pr / p->Qr * 1000; }

// The columns of the working point, "brak" for a pump without one.
bool IsWorkPointKey(const QString& key)
{
    static const QStringList keys{"Qr", "Hr", "Pr", "Er"};
    return keys.contains(key);
}

// Energy divides by Qr, so pumps without flow are settled before it is called: they equal each
// other and precede the rest when ascending. For the others, Pr 5 at Qr 20 gives 5 / 20 * 1000 =
// 250.
int CompareEnergy(TPompa* a, TPompa* b)
{
    const bool noA = a->Qr <= 0, noB = b->Qr <= 0;
    if (noA || noB)
        return noA && noB ? 0 : noA ? -1 : 1;
    return Sign(Energy(a), Energy(b));
}

using TNumber = std::function<double(TPompa*)>;

// The getter is captured by copy, so the comparison stays usable after this call returns.
TPompaCompare ByNumber(TNumber value)
{
    return [value](TPompa* a, TPompa* b) { return Sign(value(a), value(b)); };
}

TPompaCompare AscendingCompare(const QString& key)
{
    if (key == QLatin1String("PROD"))
        return [](TPompa* a, TPompa* b) { return CompareText(MakerKey(a), MakerKey(b)); };
    if (key == QLatin1String("NAZWA"))
        return [](TPompa* a, TPompa* b) { return CompareText(a->GetNazwa(), b->GetNazwa()); };
    if (key == QLatin1String("e"))
        return CompareEnergy;
    // Built on the first call and kept; the text columns and "e" are handled above because a
    // single plain number does not order them.
    static const QList<std::pair<const char*, TNumber>> numbers = {
        {"QN", [](TPompa* p) { return p->GetQn(); }},   {"HN", [](TPompa* p) { return p->GetHn(); }},
        {"PN", [](TPompa* p) { return p->GetPn(); }},   {"N", [](TPompa* p) { return double(p->GetN()); }},
        {"MASA", [](TPompa* p) { return p->GetMasa(); }}, {"WDOBR", [](TPompa* p) { return p->WDobroci; }},
        {"Qr", [](TPompa* p) { return p->Qr; }},        {"Hr", [](TPompa* p) { return p->Hr; }},
        {"Pr", [](TPompa* p) { return p->Pr; }},        {"Er", [](TPompa* p) { return p->GetETAr(); }},
    };
    for (const auto& [name, value] : numbers)
        if (key == QLatin1String(name))
            return ByNumber(value);
    return {};
}

QString Num(const char* mask, double value) { return FormatFloat(QLatin1String(mask), value); }

} // namespace

int TPompyZnalezFrm::ColumnCount() const { return int(std::size(kColumns)); }

void TPompyZnalezFrm::SetupColumns()
{
    // The method can run again when the flow unit changes; without the clearing, the keys would be
    // appended a second time.
    keys_.clear();
    QStringList headers;
    for (const TColumn& c : kColumns) {
        keys_ << QLatin1String(c.key);
        headers << QString::fromUtf8(c.header) + (c.flowHeader ? GetFlowUnitLabel() : QString());
    }
    headerFlowUnit_ = GetFlowUnitLabel();
    SetHeaders(headers);
    for (int i = 0; i < ColumnCount(); ++i)
        SetColumnWidth(i, kColumns[i].width);
}

// A column out of range gives an empty key, which matches no column: GetCellText then reports the
// cell as not valid and GetColumnCompare returns an empty comparison.
QString TPompyZnalezFrm::GetColumnKey(int col) { return col >= 0 && col < keys_.size() ? keys_.at(col) : QString(); }

// Gives -1 for a key that is not among the columns.
int TPompyZnalezFrm::FindColumn(const QString& key) { return int(keys_.indexOf(key)); }

bool TPompyZnalezFrm::IsDescendingByDefault(const QString& key) { return key == QLatin1String("WDOBR"); }

TPompaCompare TPompyZnalezFrm::GetKeyCompare(const QString& key, bool descending)
{
    TPompaCompare ascending = AscendingCompare(key);
    // An empty comparison is returned as it is. Wrapped in the lambda below it would look usable
    // to the caller and fail only when called.
    if (!ascending || !descending)
        return ascending;
    // Swapping the arguments reverses the order and still gives 0 for equal pumps.
    return [ascending](TPompa* a, TPompa* b) { return ascending(b, a); };
}

TPompaCompare TPompyZnalezFrm::GetColumnCompare(int col, bool descending)
{
    return GetKeyCompare(GetColumnKey(col), descending);
}

void TPompyZnalezFrm::GetCellText(int col, int index, Qt::Alignment& alignment, bool& valid, QString& text)
{
    TPompa* p = GetPompa(index);
    // Without a pump at this index only valid is written; text and alignment keep what the caller
    // put there.
    valid = p != nullptr;
    if (!valid)
        return;
    alignment = Qt::AlignLeft;
    const QString key = GetColumnKey(col);
    const auto right = [&](const QString& value) {
        alignment = Qt::AlignRight;
        text = value;
    };
    // The order of the branches matters: "brak" for the working-point keys is decided before their
    // number branches, which therefore see only pumps that have a working point. "WDOBR" reads
    // "brak" only if the pump also has a GetCharSel, and "e" tests the flow itself, showing "-" at
    // Qr <= 0.
    if (key == QLatin1String("LP"))
        text = QString::number(index + 1);
    else if (key == QLatin1String("PROD"))
        text = p->Producent() ? p->Producent()->GetShortName() : QString();
    else if (key == QLatin1String("NAZWA"))
        text = p->GetNazwa();
    else if (key == QLatin1String("QN"))
        right(FlowResultText(p->GetQn()));
    else if (key == QLatin1String("HN"))
        right(Num("0.00", p->GetHn()));
    else if (key == QLatin1String("PN"))
        right(Num("0.00", p->GetPn()));
    else if (key == QLatin1String("N"))
        right(Num("0", p->GetN()));
    else if (key == QLatin1String("MASA"))
        right(Num("0.0", p->GetMasa()));
    else if (key == QLatin1String("WDOBR"))
        right(p->GetCharSel() && !p->HasWorkPoint() ? QStringLiteral("brak") : Num("0.000", p->WDobroci));
    else if (IsWorkPointKey(key) && !p->HasWorkPoint())
        text = QStringLiteral("brak");
    else if (key == QLatin1String("Qr"))
        text = FlowResultText(p->Qr);
    else if (key == QLatin1String("Hr"))
        text = Num("0.00", p->Hr);
    else if (key == QLatin1String("Pr"))
        text = Num("0.000", p->Pr);
    else if (key == QLatin1String("Er"))
        text = Num("0.000", p->GetETAr());
    else if (key == QLatin1String("e"))
        text = p->Qr <= 0 ? QStringLiteral("-") : Num("0.00", Energy(p));
    else
        valid = false;
}
