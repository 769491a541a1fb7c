#pragma once
// The tank of the Dorv station: the element tank of the task's type with
// the section drawing that carries the levels and their dimension chains.
#include "PP_ZadU.h"
#include "TextPlaces.h"

#include <vector>

class TPPS_DorvZad;

class TPPS_DorvZbiornik : public TPPS_Zbiornik {
    Q_OBJECT
public:
    TPPS_DorvZbiornik(TPPS_DorvZad* task, const QString& elemTablePath);

    void BuildDrawing() override;
    TPPS_DorvZad* GetTask() const;

private:
    // Draws the levels and their dimensions and places all the names.
    void DrawLevels(TDXFDrawing& d, const std::vector<TFreeText>& elementNames);
};
