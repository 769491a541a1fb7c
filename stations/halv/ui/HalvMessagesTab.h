#pragma once
// "Komunikaty": the messages of the task's data check, and the question the
// check asks before a search.
#include <QObject>

class QPlainTextEdit;
class QWidget;
class TPPS_HalvForm;

class THalvMessagesTab : public QObject {
    Q_OBJECT
public:
    THalvMessagesTab(TPPS_HalvForm* form, QWidget* page);

    // Runs the data check without a question and shows its messages.
    void Refresh();
    // Yes/No warning box; true for Yes.
    bool Ask(const QString& title, const QString& text);

    QPlainTextEdit* Memo;

private:
    TPPS_HalvForm* form_;
};
