#pragma once
// The heat-demand dialog: a house's heat demand from its type, the class of
// its walls, the design indoor and outdoor temperatures and the heated
// area; the two temperature dialogs help with the temperatures.
#include <QDialog>
#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TCoZorvZad;

class TPiecForm : public QDialog {
    Q_OBJECT
public:
    explicit TPiecForm(QWidget* parent = nullptr);

    // Takes the values from the task and recomputes.
    void Fill(const TCoZorvZad& task);
    // Writes the values back and the estimate as the boiler's output (a
    // negative one shows as 0 and means none); nothing when the values are
    // the task's, so an output the user typed stays.
    void Store(TCoZorvZad& task) const;
    void Recompute();
    // The temperature dialogs; on OK their value is taken.
    void BtnTwewClick();
    void BtnTzewClick();

    // Runs a temperature dialog; tests replace it. True on OK.
    std::function<bool(QDialog& dialog)> ExecDialog;

    int TypDomu = 0, TypScian = 0;
    double A = 0, Twew = 0, Tzew = 0;
    double Pk = 0;  // the estimate, kW (may be negative)

    QButtonGroup* rgDom;
    QButtonGroup* rgSciana;
    QLabel* imgDom;
    QLabel* imgSciana;
    QPlainTextEdit* memoDom;
    QPlainTextEdit* memoSciana;
    QLineEdit* edTwew;
    QLineEdit* edTzew;
    QLineEdit* edA;
    QPushButton* btnTwew;
    QPushButton* btnTzew;
    QLabel* labK;
    QLabel* labPk;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* CreateChoices();
    QWidget* CreateValues();
    void EditExit(QLineEdit* edit, double& value);
    void ShowPictures();
    void ShowEdits();
};
