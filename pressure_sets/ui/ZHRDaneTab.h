#pragma once
// Tab "Dane": the installation's schematic with the geodetic heights, and
// the buttons that open the pipelines, the hourly editors and the working
// field.
#include "ZHRPkForm.h"
#include "ZHRPolePracyForm.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TZHRPkForm;
class TZHRPolePracyForm;
class TZHRSchematView;
class TZHRZadForm;

class TZHRDaneTab : public QWidget {
    Q_OBJECT
public:
    explicit TZHRDaneTab(TZHRZadForm* form);

    void Refresh();
    // Refreshes the open editors and the working field.
    void RefreshEditors();
    // The editor of that caption's button, opened once and kept.
    TZHRPkForm* OpenEditor(const QString& button);
    TZHRPolePracyForm* OpenPolePracy();

    QLineEdit* HzsEd;
    QLineEdit* HztEd;
    QLineEdit* HzMaxEd;
    QLabel* PoziomLab;
    TZHRSchematView* Schemat;
    QList<QPointer<TZHRPkForm>> Editors;   // one per editor button, in button order
    QPointer<TZHRPolePracyForm> PolePracy;

private:
    QPushButton* Button(const QString& caption, const std::function<void()>& action);
    void OpenKop(bool suction);
    void HeightEdited(QLineEdit* edit, bool suction);

    TZHRZadForm* form_;
};
