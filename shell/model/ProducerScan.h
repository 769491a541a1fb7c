#pragma once
// The start-up's scan of the data folder for maker description files, and
// the language written back when the program ends.
#include <QString>
#include <functional>

class TProducenci;
class TProducent;

// What the scan tells its window while it runs.
struct TScanFeedback {
    std::function<void(TProducent*)> Added; // a maker joined the list
    std::function<void()> ProcessMessages;  // let pending events run
};

// Whether the first line of the file begins with ";VUXNORM FILE" (case
// counts, no leading blanks).
bool HasVuxMarker(const QString& fileName);

// Adds a maker for every maker description file ("*.vux" whose [MAIN] Type
// is "PRODUCER" in any letter case) in the sub-folders of dir; "." and ".."
// count as sub-folders, so dir itself and its parent are searched too. A
// file that cannot be read or gives a broken maker is skipped and the scan
// goes on with the next one.
TProducenci& ScanProducers(const QString& dir, TProducenci& list, const TScanFeedback& feedback = {});

// The current language, in upper case, into JvwIni: [Opcje] Język.
void SaveLanguage();
