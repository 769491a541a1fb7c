#pragma once
// "Zapisz pompe pod nazwą": asks the name under which a converted pump goes
// into the user's own pump database.
#include <QDialog>

class QLineEdit;

class TSavePmpAsToUserFrm : public QDialog {
    Q_OBJECT
public:
    explicit TSavePmpAsToUserFrm(QWidget* parent = nullptr);

    // Shown modally; true when closed with OK.
    bool Execute();
    QString GetName() const;
    void SetName(const QString& name);

    QLineEdit* PompNameEdit;
};
