#pragma once
// The options window: whether the start-up window waits for "Ok", the
// English interface, and (hidden) the language and the deviation check.
#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class TInitForm;

class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    // initForm holds the start-up choice; mainWindow is what "Wersja
    // angielska" translates.
    TOptionsForm(TInitForm* initForm, QWidget* mainWindow, QWidget* parent = nullptr);

    QTabWidget* PageControl;
    QCheckBox* chkInitWaitOK;
    QPushButton* Button1;
    QLabel* JezykLabel;
    QListWidget* JezykListBox;
    QCheckBox* chkOvrOgr;
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void FillLanguages();
    void OKButtonClick();
    void Button1Click();

    TInitForm* initForm_;
    QWidget* mainWindow_;
};
