#pragma once
// Everything the generator writes into one maker's folder.
#include "IniData.h"
#include "TableData.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <vector>

struct MakerFiles {
    QString ident;
    QString vuxName;   // the maker description file
    IniData vux;
    QList<QPair<QString, IniData>> descriptions; // file name, contents
    std::vector<TableData> tables;
    QList<QPair<QString, QByteArray>> files;     // path relative to the folder, bytes
};

// A table or description already in files, for data added to a built
// maker; std::runtime_error when there is none of that name.
TableData& FindTable(MakerFiles& files, const char* name);
IniData& FindDescription(MakerFiles& files, const char* name);

// A type of pumps added to a built maker: its row of table T, with the
// photo and description of the type picturesOf (and its characteristic
// picture, unless chart is off: the structure window then draws the
// working areas), and its node at the top of the catalogue tree.
struct AddedType {
    QString key, caption, konstr, applications, group, picturesOf;
    bool chart = true;
    double tMax = 40;
};
void AddPumpType(MakerFiles& files, const AddedType& type);

// The catalogue names of the program settings that the generated types use.
namespace CatalogueKeys {
QList<QPair<QString, QString>> Applications();  // [Zastosowania]
QList<QPair<QString, QString>> Constructions(); // [Konstrukcja]
QList<QPair<QString, QString>> Groups();        // [Grupy]: key, caption (options added by the writer)
QString GroupCaption(const QString& key);
QStringList SelectionKeyNames();                // text 2501 onwards
} // namespace CatalogueKeys
