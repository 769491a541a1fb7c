#pragma once
// Page "Rysunek" of the pump card: the pump's dimension drawings from the
// maker's "schematy" folder with the pump's dimension fields filled in,
// the drawing viewer, the PDF drawing, copying and saving.
#include <QObject>
#include <memory>
#include <vector>

class QLabel;
class QPainter;
class QTabBar;
class QToolButton;
class QWidget;
class TFormPompy;
class TPaintBox;
class TPompDXFDrawing;

class TCardRysunek : public QObject {
    Q_OBJECT
public:
    TCardRysunek(TFormPompy& card, QWidget* page);
    ~TCardRysunek() override;

    // Frees the drawings and loads them again for the current row.
    void LoadDrawings();
    // The drawing of the selected tab (the first without tabs); nullptr without drawings.
    TPompDXFDrawing* CurrentDrawing() const;
    int DrawingCount() const { return int(drawings_.size()); }
    // The file a drawing name of the data stands for, "" when none exists.
    QString DrawingPath(const QString& name) const;
    // The pump's PDF drawing inside the maker's folder, "" when there is none.
    QString PdfPath() const;

    void RysTabsChange();
    void CopyRysBtnClick();
    void RysSaveAsBtnClick();
    QWidget* ZoomBtnClick();
    void sbtnRysInfoClick();
    void Print();

    QLabel* RysLabel;
    QTabBar* RysTabs;
    TPaintBox* Rysunek;
    QToolButton* CopyRysBtn;
    QToolButton* ZoomBtn;
    QToolButton* sbtnRysInfo;
    QToolButton* RysSaveAsBtn;

private:
    void LoadOne(const QString& name);
    void RysunekPaint(QPainter& canvas);

    TFormPompy& card_;
    std::vector<std::unique_ptr<TPompDXFDrawing>> drawings_;
};

// Paints drawing into area with its proportions kept, from 3 % to 97 % of the area.
void PaintDrawingFitted(QPainter& canvas, const TPompDXFDrawing& drawing, const QRect& area);
