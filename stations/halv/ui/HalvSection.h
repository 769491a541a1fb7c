#pragma once
// The background of the Halv data tab: the station's section built from
// the maker's pictures, with the level and dimension lines painted over
// them; the data edits stand on it beside the levels they set.
#include <QWidget>

class QLabel;
class TPPS_HalvZad;

// What the section's lines depend on.
struct THalvSectionShape {
    bool polyethylene = false; // "PE", "PEL": no cover edit
    bool outsideRoad = true;
    bool foundation = false;   // "Bet", "Pol": a bottom slab
    bool siphon = false;
    bool toPipeline = false;
    static THalvSectionShape Of(const TPPS_HalvZad& z);
};

void PaintHalvSection(QPainter& p, const THalvSectionShape& shape);

// The section's top and bottom pictures for a tank type, the road position
// and the pump count ("" where there is none).
struct THalvSectionPictures {
    QString top, bottom;
};
THalvSectionPictures HalvSectionPictures(const QString& typZbStr, bool outsideRoad, int pumps);

class THalvSection : public QWidget {
    Q_OBJECT
public:
    explicit THalvSection(QWidget* parent);

    // The pictures that follow the task: section top and bottom, the
    // discharge end, the riser shape, the house and the valve well.
    void Refresh(const TPPS_HalvZad& z);
    QLabel* Picture(const QString& name) const;

    QLabel *ImageGrunt, *ImagSzosa, *ZbiornikImage, *Image_Studnia, *Image_kolT, *Image_Lewar, *Image_Prost,
        *ImagStudZawory, *ImageDomek;
    QWidget* TloTabDane; // the lines, over the pictures and under the edits

private:
    QLabel* AddPicture(const char* name, const QRect& place, const char* file);
    THalvSectionShape shape_;
    bool live_ = false;
};
