#pragma once
// Page "Rysunek" of the pump card: the pump's dimension drawings from the
// maker's "schematy" folder with the pump's dimension fields filled in,
// the drawing viewer, the PDF drawing, copying and saving.
#include "DbTypes.h"

#include <QList>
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

    // Frees the drawings and loads them again for the current row: with
    // dimension variants, the drawings of every variant row, a tab each.
    void LoadDrawings();
    // The drawing of the selected tab (the first without tabs); nullptr without drawings.
    TPompDXFDrawing* CurrentDrawing() const;
    int DrawingCount() const { return int(drawings_.size()); }
    // Whether the drawings come from the rows of a dimension variant group.
    bool FromVariants() const { return fromVariants_; }
    // The file a drawing name of the data stands for, "" when none exists.
    QString DrawingPath(const QString& name) const;
    // The pump's PDF drawing inside the maker's folder, "" when there is none.
    QString PdfPath() const;

    void RysTabsChange();
    void CopyRysBtnClick();
    void RysSaveAsBtnClick();
    QWidget* ZoomBtnClick();
    void sbtnRysInfoClick();
    // Whether Print prints: there is a drawing.
    bool CanPrint() const { return CurrentDrawing() != nullptr; }
    void Print();

    QLabel* RysLabel;
    QTabBar* RysTabs;
    TPaintBox* Rysunek;
    QToolButton* CopyRysBtn;
    QToolButton* ZoomBtn;
    QToolButton* sbtnRysInfo;
    QToolButton* RysSaveAsBtn;

private:
    bool LoadOne(const QString& name);
    void LoadVariantDrawings();
    void LoadOwnDrawings();
    void RysunekPaint(QPainter& canvas);

    TFormPompy& card_;
    std::vector<std::unique_ptr<TPompDXFDrawing>> drawings_;
    bool fromVariants_ = false;
    QList<TBookmark> bookmarks_; // the variant row of each tab
};

// Paints drawing into area with its proportions kept, from 3 % to 97 % of the area.
void PaintDrawingFitted(QPainter& canvas, const TPompDXFDrawing& drawing, const QRect& area);
