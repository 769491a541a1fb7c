#pragma once
// Numeric edits of the station windows bound to task values: filled with
// their format by the window's refresh (ShowNumber: an edit nobody typed
// into holds the whole value), and committed when the user leaves them only
// when their text was changed since that refresh and the number typed
// differs from the task's (DiffersFromHeld); a value that does not shows
// the task's again. What was typed is read through the
// edit's number field (NumberEdit.h): a value the field cannot take is
// refused and stores nothing; a value the task's own rule leaves unstored
// (the task's value the same after setting it) shows the stored one again,
// with no follow-up and no refresh.
#include "NumberEdit.h"

#include <QString>
#include <functional>
#include <vector>

class QLineEdit;

class TStationEdits {
public:
    struct TBinding {
        QLineEdit* edit = nullptr;
        std::function<double()> get;
        std::function<void(double)> set;
        int decimals = 2;
        std::function<void()> followUp; // after a changed value was stored
        QString shown;                   // the text the refresh put there
        std::function<QString(double)> text; // the value as the edit shows it (none: `decimals` fixed)
    };

    // Binds the edit; leaving it (or Enter) commits and then runs
    // afterCommit (the window's refresh) when a value was stored.
    void Bind(QLineEdit* edit, std::function<double()> get, std::function<void(double)> set, int decimals,
              std::function<void()> followUp, std::function<void()> afterCommit);
    // The edit's value is a flow in the user's unit: shown with the digits
    // that tell flows apart in that unit (FlowResultText).
    void ShowAsFlow(QLineEdit* edit);
    // Fills every edit from its value.
    void Fill();
    // Whether the edit's value was stored.
    bool Commit(QLineEdit* edit);

private:
    TBinding* Find(QLineEdit* edit);
    static void Fill(TBinding& binding);
    std::vector<TBinding> bindings_;
};
