#pragma once
// The files beside the program: JVW.INI, the language files, the
// translation table, the liquids table and the pictures.
#include <QString>
#include <QStringList>

namespace ProgramFiles {

// dataDir goes into [Producenci] DefaultPath; the translation table keeps
// the makers' names as they are.
void Write(const QString& appDir, const QString& dataDir, const QStringList& makerNames = {});

// The program's numbered texts: number, Polish, English.
struct LngText {
    int number;
    QString polish, english;
};
QList<LngText> LanguageTexts();

} // namespace ProgramFiles
