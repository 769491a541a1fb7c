#pragma once
// The numeric edits of a station window bound to their task values: the
// refresh writes each value in its format and remembers the text; leaving
// an edit commits only a text the user changed since the refresh and only
// when its value differs from the task's at 5 decimals, then runs the
// edit's follow-up. Colours: aqua for a computed or locked value, the
// window colour for an editable one, red for a value outside its range.
#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QLineEdit;

struct TBoundEdit {
    QLineEdit* edit = nullptr;
    std::function<double()> get;
    std::function<void(double)> set;   // empty: display only
    QString format = QStringLiteral("0.00");
    std::function<void()> followUp;    // after set, before the refresh
    std::function<bool()> editable;    // empty: always, when set exists
    std::function<bool()> warning;     // red when true
    QString lastText;
};

class TStationEditBinder : public QObject {
public:
    explicit TStationEditBinder(QObject* parent = nullptr) : QObject(parent) {}

    // Binds the edit; its editingFinished commits it.
    TBoundEdit& Bind(TBoundEdit bound);
    // Fills every edit from the task, with its enabling and colour.
    void Refresh();
    // The edit's commit; true when the task was changed.
    bool Commit(QLineEdit* edit);
    TBoundEdit* Find(QLineEdit* edit);

    // After a committed change: the window refreshes and marks itself modified.
    std::function<void()> OnCommitted;
    // While true (the window refreshes), edits commit nothing.
    std::function<bool()> Locked;

    static const QColor Aqua;

private:
    std::vector<TBoundEdit> edits_;
};
