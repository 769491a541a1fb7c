#pragma once
// A window that shows a pump list: large or small icons, a list or a
// report; it opens the card of a pump, deletes pumps, reads and writes the
// whole list as a pump-list file ("*.lpm") and lets its pumps be dragged
// away. The pump buffer window is this window bound to the buffer.
#include "VuxFormU.h"

#include <functional>

class QAction;
class QMenu;
class QStackedWidget;
class QToolBar;
class QToolButton;
class TPompaDragObject;
class TPumpList;
class TPumpIconView;
class TPumpListViewBinding;
class TPumpListWidget;

class TPmpListViewForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TPmpListViewForm(QWidget* parent = nullptr);
    ~TPmpListViewForm() override;

    // Binds the window to list, which fills the list view.
    void SetBufor(TPumpList* list);
    TPumpList* Bufor() const { return list_; }

    // Opens the card of the selected pump (owned by the pump).
    virtual void ShowSelectedPompa();
    // Removes the selected pump from the list.
    virtual void DeleteSelected();
    // Reads the list from fileName; a clear message and the list as it was
    // when the file cannot be read. Answers whether it was read.
    bool OpenFile(const QString& fileName);
    // Writes the list to fileName; a clear message when it cannot.
    bool SaveFile(const QString& fileName);

    // Shows a failure to the user (a message box unless replaced).
    std::function<void(const QString& text)> OnError;
    // The question before a changed list is replaced (Yes / No / Cancel).
    std::function<int(const QString& text, const QString& caption)> AskYesNoCancel;

    // The list view's styles, in the order of the view buttons.
    enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
    void SetViewStyle(TViewStyle style);
    TViewStyle ViewStyle() const { return viewStyle_; }

    // The report view; it holds the items that the icon view shows too.
    TPumpListWidget* ListView = nullptr;
    TPumpIconView* IconView = nullptr;
    QStackedWidget* Views = nullptr;
    QToolBar* ToolBar = nullptr;
    QToolButton* ViewIconBtn = nullptr;
    QToolButton* ViewSmallBtn = nullptr;
    QToolButton* ViewListBtn = nullptr;
    QToolButton* ViewRepBtn = nullptr;
    QMenu* ListViewPopup = nullptr;
    QAction* DeleteAction = nullptr;
    QAction* DisplayAction = nullptr;
    QAction* OpenAction = nullptr;
    QAction* SaveAction = nullptr;

protected:
    void FormClose(QObject* sender, TCloseAction& action) override;
    // A pump drag dropped on the list view at pos: a drag from this same
    // view places its item 16 pixels left of and above pos in the icon
    // views (the list keeps its order).
    virtual void ListViewDragDrop(TPompaDragObject* drag, QPoint pos);
    void ListViewPopupPopup();

private:
    void CreateToolBar();
    void CreatePopup();
    void ReportError(const QString& text);
    // Before "Otwórz": a changed list is saved, given up or kept.
    bool MayReplaceList();
    void OpenActionExecute();
    void SaveActionExecute();

    TPumpList* list_ = nullptr;
    TPumpListViewBinding* binding_ = nullptr;
    TViewStyle viewStyle_ = vsReport;
};
