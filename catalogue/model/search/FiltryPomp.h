#pragma once
// The filter groups declared in section [Grupy] of JVW.INI: key = group
// name, value = caption, optionally "|" and an option text of switches.
// The pump and motor database descriptions mark the groups their type
// tables name as active; the main window lists the active ones.
#include <QList>
#include <QString>

class TFiltrPompZad;
class TIniFile;

struct TFiltrPompyItem {
    QString Caption;
    bool Active = false;
    QString Options;
};

class TFiltryPomp {
public:
    // Reads section [Grupy]; every group starts active.
    void Load(const TIniFile& ini);
    int Count() const { return int(names_.size()); }
    QString GetName(int index) const { return names_.at(index); }
    QString GetCaption(int index) const { return items_.at(index).Caption; }
    const TFiltrPompyItem& GetItem(int index) const { return items_.at(index); }
    bool IsActive(int index) const { return items_.at(index).Active; }
    // -1 when there is no group of that name.
    int IndexOf(const QString& name) const;
    void SetActive(int index, bool value) { items_[index].Active = value; }
    void Clear();

    // A new filter task (without owner, freed with its window) for the
    // group, its window created; nullptr for an unknown group.
    TFiltrPompZad* OpenGroup(const QString& name) const;

private:
    QList<QString> names_;
    QList<TFiltrPompyItem> items_;
};

TFiltryPomp& FiltryPomp();
// The databases' type tables mark the groups they serve as active: set
// before the makers are scanned.
void HookFilterGroups();
