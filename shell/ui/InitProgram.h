#pragma once
// The start-up sequence: shows the start-up window, loads the language,
// the units and the makers, then waits for "Ok" when asked to.
#include <QString>
#include <functional>

class TInitForm;

// The application's own help file, set by the start-up sequence.
extern QString ApplicationHelpFile;

// Qt's own dialogs (files, printing, messages) in the interface language:
// Qt's translations for the language code ("PL" takes "qtbase_pl"), in
// place of those loaded before; false when Qt has none for it.
bool LoadQtTranslations(const QString& languageCode);

// Any failure of a step closes the start-up window and ends the sequence;
// the steps after it are skipped.
void InitProgram(TInitForm& initForm);

// Reads the settings of the program folder; a missing JVW.INI is reported
// through report ("Aplikacja źle zainstalowana"), one that cannot be read
// with its error, and both answer false.
bool StartSettings(const QString& programDir, const std::function<void(const QString&)>& report);
