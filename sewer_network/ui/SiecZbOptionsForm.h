#pragma once
// The network's options: plan and sizes, grid, colours, the background map
// (a picture or a DXF drawing) and the origin of the plan's local
// coordinates in that map. The dialog works on copies; StoreToTask writes
// them back.
#include "SiecZbZad.h"
#include "ZadOptionsForm.h"

#include <QImage>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TDXFDrawing;
class TSiecZbField;

class TSiecZbOptionsForm : public TZadOptionsForm {
    Q_OBJECT
public:
    explicit TSiecZbOptionsForm(QWidget* parent = nullptr);
    ~TSiecZbOptionsForm() override;

    void LoadFromTask(TSiecZbZad* task);
    void StoreToTask(TSiecZbZad* task);
    // A picture file, or a ".dxf" file read as the DXF map; the UCS dialog
    // opens at once for a DXF map. Anything else is not loaded.
    void LoadMap(const QString& fileName);
    void ClearMap();
    const TDXFDrawing* MapDrawing() const { return dxf_.get(); }
    double OriginX() const { return originX_; }
    double OriginY() const { return originY_; }

    // Replaceable by tests: the file to load, the UCS dialog (true on OK
    // with the origin set), the local-or-global question, the colour.
    std::function<QString()> AskMapFile;
    std::function<bool(const TDXFDrawing*, double& x, double& y)> AskOrigin;
    std::function<bool()> AskKeepLocal;

    TSiecZbField *EditLewa, *EditPrawa, *EditGora, *EditDol, *EditPmpwSzer, *EditPmpwWys, *EditWezR,
        *EditMaxGr, *EditFontWys, *EditSiatX, *EditSiatY;
    QCheckBox *RysSiat, *SiatRown;
    QListWidget* Kolory;
    QLabel* KolorPanel;
    QPushButton *ZmienKolorBtn, *WczytajBtn, *WyczyscBtn, *ZmienUcsBtn;
    QLabel* Podglad;
    TSiecZbField *EditExtLewa, *EditExtPrawa, *EditExtGora, *EditExtDol, *EditDlugosc, *EditSzerokosc, *EditUcsX,
        *EditUcsY;

private:
    QWidget* CreatePlanPage();
    QWidget* CreateColoursPage();
    QWidget* CreateMapPage();
    QWidget* CreateDxfPage();
    void ShowMap();
    void ChangeOrigin();

    TSiecZbColours colours_;
    QImage picture_;
    QString dxfText_;
    std::unique_ptr<TDXFDrawing> dxf_;
    double originX_ = 0, originY_ = 0;
};
