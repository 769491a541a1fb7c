#pragma once
// The description of a maker's replacement table (kind "ZAMIEN"): the pumps
// of other makers, named by maker key and catalogue keys, and the maker's
// own pumps that replace them. It is named by the key Zamien of FILES in
// the maker's pump description and is not registered among the kinds.
#include "makers/BaseInfo.h"
#include "makers/Outline.h"
#include "Zx_Class.h"

#include <QStringList>
#include <memory>

class TDataSet;
class TProducent;

// The object of one line of the replacement tree: the entry's key.
class TZamienNodeObj : public TStringObj, public TOutlineObject {
public:
    using TStringObj::TStringObj;
};

class TPumpZamienBInfo : public TBaseInfo {
public:
    QString GetKind() const override { return QStringLiteral("ZAMIEN"); }
    void FillOutline(TOutline& outline) override;
    bool HasOutline() const override { return true; }

    // Adds the entries of section under parentIndex and their children:
    // first-level lines show the caption, deeper ones the key padded to
    // eight characters before it.
    void BuildZamienOutline(TOutline& outline, int parentIndex, const QString& section, int depth = 0) const;
};

// The replacement description of producent, or nullptr when its pump
// description names no existing Zamien file.
std::unique_ptr<TPumpZamienBInfo> CreateZamienInfo(TProducent* producent);

// The keys of a selected replacement line: from the line at level n up to
// level 2, the first eight characters of each line's text (its padded key),
// key i for level i + 1; the first level is not a key.
QStringList ZamienKeys(const TOutline& outline, int line);

// Whether the current row of a replacement table matches keys: key 1 is
// PROD, key i (i >= 2) is ID(i - 1); blanks around both sides are ignored
// and a missing field rejects the row.
bool ZamienRowMatches(const TDataSet& table, const QStringList& keys);

// The names of the replacing pumps in a POMPY value: cut at ";", trimmed,
// without empty names.
QStringList ReplacingPumpNames(const QString& pompy);
