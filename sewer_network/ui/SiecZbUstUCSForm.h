#pragma once
// "Zmiana ustawień lokalnego układu współrzędnych": the DXF map with the
// origin of the plan's local coordinates as a blinking cross that follows
// the typed X and Y.
#include "ZadOptionsForm.h"

#include <QTimer>

class QLabel;
class TDXFDrawing;
class TSiecZbField;

class TSiecZbUstUCSForm : public TZadOptionsForm {
    Q_OBJECT
public:
    explicit TSiecZbUstUCSForm(QWidget* parent = nullptr);

    // The drawing is shown, not kept.
    void SetDrawing(const TDXFDrawing* drawing);
    double X() const;
    double Y() const;
    void SetOrigin(double x, double y);
    bool CrossShown() const { return crossShown_; }
    // One blink of the cross (the timer's tick).
    void Tick();

    QWidget* Box;
    TSiecZbField *EditX, *EditY;
    TSiecZbField *EditLewa, *EditPrawa, *EditGora, *EditDol, *EditDlugosc, *EditSzerokosc;
    QTimer Blink;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The field's typed number, or its value while the text is none.
    static double Typed(const TSiecZbField* field);

    const TDXFDrawing* drawing_ = nullptr;
    bool crossShown_ = false;
    double crossX_ = 0, crossY_ = 0; // where the shown cross stands
};

// "Wybierz": after the origin changed, keep the plan's local coordinates
// (true) or the elements' places in the map (false).
bool AskKeepLocalCoordinates(QWidget* parent);
