#pragma once
// The parts the Sedv-family tank catalogues give (millimetres, kilograms):
// any part, the stacked part with its pipe openings, and the registry that
// makes a part from a catalogue section's ObjId.
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class TDXFDrawing;
class TIniFile;

class TPPS_SedvFamilyEl {
public:
    virtual ~TPPS_SedvFamilyEl() = default;
    virtual void LoadFromIni(const TIniFile& ini);
    // Draws the part at its insertion point; plain parts draw nothing.
    virtual void Draw(TDXFDrawing& drawing, double x, double y) const;

    QString Section;
    double Masa = 0;
};

// A pipe opening in a part: the axis height above the part's base and the
// diameter; 0 for no opening.
struct TSedvFamilyOpening {
    double Pos = 0;
    double Diam = 0;
};

class TPPS_SedvFamilyElPompow : public TPPS_SedvFamilyEl {
public:
    void LoadFromIni(const TIniFile& ini) override;
    double H() const { return Hh; }
    void ClearOpenings() { Doplyw1 = Doplyw2 = Tlocz = {}; }

    double D = 0, Hh = 0, s = 0, HZamka = 0;
    TSedvFamilyOpening Doplyw1, Doplyw2, Tlocz;
};

// A whole-millimetre value of a catalogue section; 0 when missing.
double ReadPartMm(const TIniFile& ini, const QString& section, const char* key);

using TSedvFamilyElFactory = std::function<std::unique_ptr<TPPS_SedvFamilyEl>()>;

// The part classes of one catalogue by ObjId.
class TSedvFamilyElRegistry {
public:
    // The plain bottom, ring and cover made for "DNO", "NADB", "POKR" when
    // no class is registered for them.
    TSedvFamilyElRegistry(TSedvFamilyElFactory dno, TSedvFamilyElFactory nadb, TSedvFamilyElFactory pokr);
    void Register(const QString& objId, TSedvFamilyElFactory factory);
    // A part of the registered class; anything else nullptr.
    std::unique_ptr<TPPS_SedvFamilyEl> Create(const QString& objId) const;

    template <class Part>
    static TSedvFamilyElFactory Factory()
    {
        return [] { return std::unique_ptr<TPPS_SedvFamilyEl>(std::make_unique<Part>()); };
    }

private:
    QHash<QString, TSedvFamilyElFactory> factories_;
};
