#pragma once
// The Kvz station tank: the element stack of TPPS_Zbiornik with a drawing
// that adds the dimensioned section of the wet well (level marks, inflows,
// discharge, tank height), the foundation slab of a steel tank and the
// plan angles of the inflows. Millimetres; Y = 0 under the tank bottom.
#include "PP_ZadU.h"

class TPPS_KvzZad;

class TPPS_KvzZbiornik : public TPPS_Zbiornik {
    Q_OBJECT
public:
    TPPS_KvzZbiornik(TPPS_KvzZad* task, const QString& elemTablePath);

    void BuildDrawing() override;
    TPPS_KvzZad* GetTask() const;

    // The drawing's arrow length and distance between dimension lines; its
    // text height is TextHeight.
    double ArrowL = 0, DimDist = 0;

private:
    void ChooseSizes(const TPPS_KvzZad& t, double d);
};
