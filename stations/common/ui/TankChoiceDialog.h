#pragma once
// The tank choice of the Sedv-family stations ("Wybór zbiornika"): group
// boxes of tank kinds with a picture and one radio button per diameter,
// and the number of pumps in the tank. The station passes its tank code and
// pump count in and takes them out on OK; a code not offered selects no
// button and comes back unchanged.
#include <QDialog>
#include <QString>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

struct TTankChoiceGroup {
    QString name;     // object name of the group box
    QString caption;
    QString picture;  // file in the program's picture folder
    std::vector<std::pair<QString, QString>> tanks; // caption, code
    QString producerKey; // the maker whose picture folder holds picture; none: the program's
};

class TTankChoiceDialog : public QDialog {
    Q_OBJECT
public:
    TTankChoiceDialog(const std::vector<TTankChoiceGroup>& groups, int maxPumps, QWidget* parent = nullptr);

    QString KodZbior() const { return kod_; }
    void SetKodZbior(const QString& kod);
    int PumpCount() const;
    void SetPumpCount(int n);
    // The radio button of a code, nullptr for a code not offered.
    QRadioButton* RadioOf(const QString& kod) const;

    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    QGroupBox* PumpCountBox() const { return count_; }
    QButtonGroup* PumpGroup() const { return pumps_; }
    const std::vector<std::pair<QRadioButton*, QString>>& Radios() const { return radios_; }

private:
    void SyncRadios();

    QString kod_;
    std::vector<std::pair<QRadioButton*, QString>> radios_;
    QButtonGroup* pumps_;
    QGroupBox* count_;
};
