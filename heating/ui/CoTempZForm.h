#pragma once
// Design outdoor temperatures: a map of the climate zones, each painted in
// one flat colour; a click on a zone takes its temperature.
#include <QDialog>
#include <QImage>

class QLabel;
class QLineEdit;

class TCoTempZewForm : public QDialog {
    Q_OBJECT
public:
    explicit TCoTempZewForm(QWidget* parent = nullptr);

    double Temp() const { return temp_; }
    void SetTemp(double value);
    // A press on the map at p (map pixels): a zone's colour sets its
    // temperature; any other colour (a boundary, the background) nothing.
    void MapClick(const QPoint& p);

    QImage MapImage;
    QLabel* Mapa;
    QLineEdit* edTzew;
    QLabel* labStrefa;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    double temp_ = 0;
};
