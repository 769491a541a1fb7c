#pragma once
// The start-up window: lists the makers while they load, with the total of
// their pumps and the program's version; waits for "Ok" when asked to.
#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TProducent;

class TInitForm : public QDialog {
    Q_OBJECT
public:
    explicit TInitForm(QWidget* parent = nullptr);
    // Keeps the choice of waiting for "Ok" in the per-user settings.
    ~TInitForm() override;

    // Adds the maker's line, lets pending events run; the number of lines.
    int AddProducer(TProducent* maker);
    // The screen cursor: Qt::WaitCursor while loading, Qt::ArrowCursor after.
    void SetCursor(Qt::CursorShape cursor);
    int PumpTotal() const { return pumpTotal_; }

    // Refreshes the texts from the language table; nothing to refresh yet.
    virtual void UpdateTexts();

    QLabel* LogoImage;
    QLabel* Label1;
    QListWidget* ProdListBox;
    QLabel* IlPompLabel;
    QLabel* IlPompNrLabel;
    QLabel* WersjaLab;
    QLabel* WerValLab;
    QCheckBox* WaitCheck;
    QPushButton* OKBtn;

protected:
    bool event(QEvent* e) override;

private:
    void LoadLogo();
    void LoadWaitChoice();

    int pumpTotal_ = 0;
    bool waitCursor_ = false;
};

// The start-up window's line of a maker: short name in 15 columns, pump
// count in 5, " pomp"; "złe dane" for a description without Ident.
QString ProducerLine(const TProducent& maker);
