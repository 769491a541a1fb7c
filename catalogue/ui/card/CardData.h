#pragma once
// What the pump card pages read from the pump's tables: a field by
// "letter.FIELD" as text or number, and the maker's description options.
#include <QString>

class QWidget;
class TDBPompy;
class TPompa;

// The field's text, empty when the table or the field is missing.
QString CardFieldText(TDBPompy* db, const QString& name);
// The field's value, 0 when missing or unreadable.
double CardFieldNumber(TDBPompy* db, const QString& name);
// A boolean of section "OPTIONS" of the maker's pump database description.
bool CardOption(TDBPompy* db, const QString& key, bool def = true);
// A key of another section of that description ("" when missing).
QString CardDescriptionValue(TDBPompy* db, const QString& section, const QString& key);
// The folder of the maker's pump database description.
QString CardDescriptionDir(TDBPompy* db);

// What a link of the data may open: an http(s) address as it is, or an
// existing file inside makerDir; "" for anything else (nothing named by the
// data is ever run).
QString SafeDocumentTarget(const QString& target, const QString& makerDir);

// Shows form as a child of the main window's MDI area when the program has
// one, else as a window of its own.
void ShowAsMdiChild(QWidget* form);
