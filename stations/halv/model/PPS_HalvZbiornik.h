#pragma once
// The Halv station tank: the element stack of TPPS_Zbiornik with a section
// drawing that adds the levels and their dimension chains.
#include "PP_ZadU.h"
#include "TextPlaces.h"

#include <vector>

class TPPS_HalvZad;

class TPPS_HalvZbiornik : public TPPS_Zbiornik {
    Q_OBJECT
public:
    TPPS_HalvZbiornik(TPPS_HalvZad* task, const QString& elemTablePath);

    void BuildDrawing() override;
    TPPS_HalvZad* GetTask() const;

private:
    // Draws the levels and their dimensions and places all the names.
    void DrawLevels(const std::vector<TFreeText>& elementNames);
};
