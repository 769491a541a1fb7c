#pragma once
// String, switch and path helpers that the whole program repeats: trimming,
// padding and cutting, «/Name=value» switches of option strings, membership
// in delimited lists ("/PUMPS/PIPES/MOTORS/TANKS/"), «%Name%» placeholders,
// and a few file and version queries. Comparisons are exact (case-sensitive)
// unless a function says otherwise.
#include <QChar>
#include <QString>
#include <QStringList>

// Trimming, padding, cutting.
QString StrTrimSpaces(const QString& s); // blanks (32) only; tabs stay
// Pads to n characters, or cuts a longer s to its first n.
QString StrPadLeft(const QString& s, int n, QChar c);
QString StrPadRight(const QString& s, int n, QChar c);
QString StrRepeat(const QString& s, int count);
// A negative n counts from the end: -1 is all of s, -2 all but the last.
QString StrLeft(const QString& s, int n);
// n >= 0: the last n characters; negative: from position -n (1-based) on.
QString StrRight(const QString& s, int n);
QString StrCutRight(const QString& s, int n);
QString StrCutLeft(const QString& s, int n);
QString StrUpCase(const QString& s); // ASCII letters only

// Searching and testing.
QString StrBefore(const QString& sub, const QString& s); // all of s without sub
QString StrAfter(const QString& sub, const QString& s);  // empty without sub
bool StrStartsWith(const QString& prefix, const QString& s);
bool IsDigitChar(QChar c);
bool IsBlankChar(QChar c); // tab, line feed, carriage return, blank
bool StrIsDigits(const QString& s);
// sep + item + sep occurs in list.
bool StrInDelimList(const QString& item, const QString& list, const QString& sep);

// Switches "/Name=value" of option strings such as "Caption|/T=A /COLOR=255";
// the name is case-sensitive, a quoted value may hold blanks.
QString GetSwitchStr(const QString& params, const QString& name, const QString& def);
int GetSwitchInt(const QString& params, const QString& name, int def);

// Replaces each «%Name%» of the template by the value of that name (values
// may hold names themselves); an unknown name stays as its bare name.
QString ExpandPercentVars(const QString& tmpl, const QStringList& names, const QStringList& values);

// Files and system.
// The mount points of optical discs (iso9660, udf), joined by ";".
QString GetCDRomDrives();
// The version the program was built with.
void GetExeVersion(int& major, int& minor, int& release, int& build);
// The temporary folder, ending with a separator.
QString GetTempDir();
// A new unique empty file in dir (the temporary folder when empty).
QString CreateTempFileName(const QString& prefix, const QString& dir);
// name with " ' * , . / < > ? \ replaced by "_", fit to propose as a
// file's name (a pump's "KSA 50-160/2" would name a folder).
QString SafeFileName(const QString& name);
// Renames the file to the same name with extension newExt ("txt" or ".txt")
// and returns the new name; empty (and no rename) when the name has no base.
QString RenameFileExt(const QString& fileName, const QString& newExt);
