#pragma once
// "Przegląd produkcji pomp": one maker's catalogue as a tree (the catalogue
// structure or its groups), the photo and characteristic picture of the
// selected node, a diagram of the working areas of the pumps under it, and
// the pump table browser docked on the second page, filtered to the pumps
// of the node.
#include "DbTypes.h"
#include "makers/Outline.h"
#include "VuxFormU.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class TComponent;
class TDataSet;
class TDiagDescr;
class TDiagFunction;
class TDiagram;
class TFormSaver;
class TObjectView;
class TPompPrzeglForm;
class TProducent;
class TTable;
class TStructAreas;
struct TRealPointRec;
struct TRealRect;

class TStructForm : public TVuxForm {
    Q_OBJECT
    Q_PROPERTY(TPmpIconType IconType READ IconType WRITE SetIconType)
public:
    enum TPmpIconType { pitNone, pitSmall, pitLarge };
    Q_ENUM(TPmpIconType)

    explicit TStructForm(QWidget* parent = nullptr);
    ~TStructForm() override;

    virtual void UpdateTexts() {}

    // "STRUCTURE" or "GRUPY"; set before the maker.
    void SetMode(const QString& mode) { mode_ = mode; }
    const QString& Mode() const { return mode_; }
    void SetProducent(TProducent* producent);
    TProducent* Producent() const { return producent_; }

    // The browser: asked of OnBrowserRequest on the first call.
    TPompPrzeglForm* GetBrowser();
    std::function<TPompPrzeglForm*()> OnBrowserRequest;
    // Docks the browser as the second page; UndockBrowser floats it out.
    void DockBrowser();
    void UndockBrowser();
    bool BrowserDocked() const { return docked_; }

    // Evaluates the selected node: buttons, pages, browser, photos.
    void EvaluateSelection();
    // Filters the browser's pump table to the selected node and shows it.
    void FilterBrowser();
    void WyswButtonClick();
    // The record filter of the browser's pump table.
    bool RowPasses(TDataSet& a) const;

    const TOutline& Outline() const { return outline_; }
    int SelectedNode() const;
    void SelectNode(int index);
    // Selects the tree node of the first pump of an area and moves the
    // browser to that pump.
    void SelectByArea(int area);
    // The same for the pump of a row of the browser's table.
    void SelectByBookmark(const TBookmark& bookmark);
    TStructAreas* Areas() const { return areas_.get(); }

    TPmpIconType IconType() const;
    void SetIconType(TPmpIconType type);

    // Run as the window closes (the main window forgets it).
    std::function<void(TStructForm*)> OnClose;

    QSplitter* Splitter;
    QTreeWidget* TreeView;
    QToolButton* tbtnRodzajIkon;
    QMenu* pmnuDropIconType;
    QLabel* ProducentLab;
    QPushButton* CancelButton;
    QPushButton* WyswButton;
    QTabWidget* PageControl;
    QWidget* RysSheet;
    TObjectView* ZdjView;
    TObjectView* CharView;
    TDiagram* DiagramObsz;
    TDiagFunction* DF1;
    TDiagDescr* FlowUnitDescr;
    QLabel* labQVal;
    QLabel* labHVal;
    QAction* mnuDiagTylkoObwodki;
    QAction* mnuDiagPokazCharak;
    QTimer* Timer1;
    TTable* TypTable = nullptr;
    TTable* BinTable = nullptr;

protected:
    void FormClose(QObject* sender, TCloseAction& action) override;
    // First shown with its maker, the window shows what its selection asks
    // for; its frame maximised or restored hides and shows it again, which
    // changes nothing.
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // A flow unit chosen in any window: the diagram's flow axis follows.
    bool event(QEvent* e) override;

private:
    struct TWaitCursor {
        TWaitCursor();
        ~TWaitCursor();
    };

    void CreateLeftSide();
    void FitTreePane();
    void CreatePages();
    void CreateDiagram();
    void OpenTables();
    void PageControlChange();
    void Timer1Timer();
    void Outline1DblClick();
    void DiagramObszMouseMove(QPoint pos);
    void DiagramObszMouseDown(QPoint pos);
    void CharViewResize();
    // The diagram's world point under a device point.
    bool WorldAt(QPoint pos, TRealPointRec& p) const;
    bool WorldNear(QPoint pos, TRealRect& r) const;
    // Whether the pointer looks for the curves of the areas.
    bool AreaCurvesShown() const;
    void SelectPumpRow(const std::function<bool(TDataSet&)>& find);
    void ShowPhotos();
    bool ShowBinRecord(TObjectView* view, const QString& id);
    bool LoadPhotoFile(const QString& name);
    void ApplyIconType();
    void ShowTreeImages();

    TProducent* producent_ = nullptr;
    QString mode_ = QStringLiteral("STRUCTURE");
    QString dir_, ident_;
    TOutline outline_;
    QPointer<TPompPrzeglForm> browser_;
    bool docked_ = false;
    bool photosShown_ = false;
    bool selectionShown_ = false; // the maker's selection shown on a page
    std::unique_ptr<TComponent> components_;
    TFormSaver* saver_ = nullptr; // one of components_
    std::unique_ptr<TStructAreas> areas_;
};
