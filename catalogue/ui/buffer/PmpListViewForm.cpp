/*
 * Shows one pump list through two views, a report and an icon view built on the same list widget,
 * stacked so that one is visible at a time. SetBufor ties the list to the widget through a binding
 * object. Keys, double clicks, the popup and the tool bar lead to the same few methods, which take
 * the selected pump from ListView whichever view is showing. Opening a file first passes through
 * MayReplaceList, which may run a save; read and write failures end in ReportError.
 */
#include "buffer/PmpListViewForm.h"

#include "buffer/PumpListWidget.h"
#include "PompaDragObject.h"
#include "pump/Pompa.h"
#include "pump/PumpList.h"
#include "PumpFormRegistry.h"
#include "PumpListViewBinding.h"

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFilter = QStringLiteral("Lista pomp (*.lpm);;Wszystkie (*.*)");

// Enter opens the card and is consumed; Delete removes the pump.
class TListKeys : public QObject {
public:
    // The form is the filter's parent as well, so the filter is freed with it.
    TListKeys(TPmpListViewForm* form) : QObject(form), form_(form) {}
    // Answering true keeps the key from the view, even when no pump is selected and the called
    // method does nothing. Other keys and events pass through.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            form_->ShowSelectedPompa();
            return true;
        }
        if (key == Qt::Key_Delete) {
            form_->DeleteSelected();
            return true;
        }
        return false;
    }

private:
    TPmpListViewForm* form_;
};

} // namespace

TPmpListViewForm::TPmpListViewForm(QWidget* parent) : TVuxForm(parent)
{
    setWindowTitle(QStringLiteral("PmpListViewForm"));
    // A default that can be replaced: it returns the standard button code that MayReplaceList
    // switches on.
    AskYesNoCancel = [this](const QString& text, const QString& caption) {
        return QMessageBox(QMessageBox::Question, caption, text,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this)
            .exec();
    };
    // ListView has to come first, because IconView is constructed from it.
    ListView = new TPumpListWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->OnPumpDrop = [this](TPompaDragObject* drag, QPoint pos) { ListViewDragDrop(drag, pos); };
    IconView = new TPumpIconView(ListView, this);
    IconView->setObjectName(QStringLiteral("IconView"));
    Views = new QStackedWidget(this);
    Views->addWidget(IconView);
    Views->addWidget(ListView);
    auto* keys = new TListKeys(this);
    // Both views share one key filter and one double-click handler, so they behave alike. The
    // casts give the braced list a single element type.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(ListView), static_cast<QAbstractItemView*>(IconView)}) {
        view->installEventFilter(keys);
        connect(view, &QAbstractItemView::doubleClicked, this, [this] { ShowSelectedPompa(); });
    }
    DeleteAction = new QAction(QStringLiteral("Usuń"), this);
    DisplayAction = new QAction(QStringLiteral("Wyświetl"), this);
    OpenAction = new QAction(QStringLiteral("Wczytaj..."), this);
    OpenAction->setToolTip(QStringLiteral("Wczytaj listę z pliku"));
    OpenAction->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    SaveAction = new QAction(QStringLiteral("Zapisz..."), this);
    SaveAction->setToolTip(QStringLiteral("Zapisz listę pomp do pliku"));
    SaveAction->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(DeleteAction, &QAction::triggered, this, [this] { DeleteSelected(); });
    connect(DisplayAction, &QAction::triggered, this, [this] { ShowSelectedPompa(); });
    connect(OpenAction, &QAction::triggered, this, &TPmpListViewForm::OpenActionExecute);
    connect(SaveAction, &QAction::triggered, this, &TPmpListViewForm::SaveActionExecute);
    // The popup uses the actions made above, and the layout below needs ToolBar, so these calls
    // stand between them.
    CreateToolBar();
    CreatePopup();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    layout->addWidget(Views);
    SetViewStyle(vsReport);
    resize(420, 300);
}

TPmpListViewForm::~TPmpListViewForm()
{
    // Deleted here, while ListView is still alive: the child widgets go only later, in the QWidget
    // base destructor.
    delete binding_;
}

void TPmpListViewForm::CreateToolBar()
{
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    const auto button = [this](const char* name, const QString& caption, int style) {
        auto* b = new QToolButton(ToolBar);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        // The style is captured by value, because the parameter is gone by the time a button is
        // clicked.
        connect(b, &QToolButton::clicked, this, [this, style] { SetViewStyle(TViewStyle(style)); });
        ToolBar->addWidget(b);
        return b;
    };
    ViewIconBtn = button("ViewIconBtn", QStringLiteral("Duże"), vsIcon);
    ViewSmallBtn = button("ViewSmallBtn", QStringLiteral("Małe"), vsSmallIcon);
    ViewListBtn = button("ViewListBtn", QStringLiteral("Lista"), vsList);
    ViewRepBtn = button("ViewRepBtn", QStringLiteral("Raport"), vsReport);
}

void TPmpListViewForm::CreatePopup()
{
    ListViewPopup = new QMenu(this);
    ListViewPopup->addAction(DisplayAction);
    ListViewPopup->addAction(DeleteAction);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(ListView), static_cast<QAbstractItemView*>(IconView)}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](QPoint pos) {
            // The actions are enabled or disabled for the current selection before the menu
            // appears. The position of this signal is relative to the viewport in a scroll area,
            // so the viewport maps it to the screen.
            ListViewPopupPopup();
            ListViewPopup->popup(view->viewport()->mapToGlobal(pos));
        });
    }
}

// Large icons: 32-pixel pictures over their names, in rows, each where the
// user puts it. Small icons: 16-pixel pictures beside their names, in rows,
// also placed by the user. List: the same in columns, top to bottom.
// Report: the pumps under the column headers.
void TPmpListViewForm::SetViewStyle(TViewStyle style)
{
    viewStyle_ = style;
    // The report has its own widget, so the icon view keeps its settings while it is hidden.
    if (style == vsReport) {
        Views->setCurrentWidget(ListView);
        return;
    }
    // Every property below is set for each icon style, so nothing lingers from the previous one.
    // For example, vsSmallIcon gives 16-pixel icons, left to right, freely movable, without word
    // wrap and with a spacing of 2.
    IconView->setViewMode(style == vsList ? QListView::ListMode : QListView::IconMode);
    IconView->setIconSize(style == vsIcon ? QSize(32, 32) : QSize(16, 16));
    IconView->setFlow(style == vsList ? QListView::TopToBottom : QListView::LeftToRight);
    IconView->setMovement(style == vsList ? QListView::Static : QListView::Free);
    IconView->setWrapping(true);
    IconView->setWordWrap(style == vsIcon);
    IconView->setSpacing(style == vsIcon ? 6 : 2);
    Views->setCurrentWidget(IconView);
}

void TPmpListViewForm::SetBufor(TPumpList* list)
{
    // The old binding goes before the new one is made, so two never serve ListView together.
    // Clearing the pointer matters when list is null: the destructor would otherwise delete the
    // binding twice.
    delete binding_;
    binding_ = nullptr;
    list_ = list;
    if (list_)
        binding_ = new TPumpListViewBinding(list_, ListView);
}

void TPmpListViewForm::ShowSelectedPompa()
{
    TPompa* pump = ListView->SelectedPompa();
    if (!pump)
        return;
    if (QWidget* card = CreatePumpForm(pump, pump, 1))
        card->show();
}

void TPmpListViewForm::DeleteSelected()
{
    TPompa* pump = ListView->SelectedPompa();
    if (!pump || !list_)
        return;
    // Delete takes an index, so the pump is looked up by pointer. The loop ends right after the
    // deletion, since pump may no longer exist and later indexes have shifted.
    for (int i = 0; i < list_->Count(); ++i)
        if (list_->GetPompa(i) == pump) {
            list_->Delete(i);
            return;
        }
}

void TPmpListViewForm::ListViewPopupPopup()
{
    const bool selected = ListView->SelectedPompa() != nullptr;
    DeleteAction->setEnabled(selected);
    DisplayAction->setEnabled(selected);
}

void TPmpListViewForm::ListViewDragDrop(TPompaDragObject* drag, QPoint pos)
{
    // Only a drag from this window's own list is handled here; others are ignored. A drop at (100,
    // 80) places the item at (84, 64).
    if (drag->Control() == ListView)
        IconView->PlaceItem(drag->Pompa(), pos - QPoint(16, 16));
}

bool TPmpListViewForm::OpenFile(const QString& fileName)
{
    if (!list_)
        return false;
    // A std::exception from the list becomes a message and a false answer, so it does not escape
    // into the event loop.
    try {
        list_->LoadFromFile(fileName);
        return true;
    } catch (const std::exception& e) {
        // Both values go into a single arg() call, which replaces them in one pass: a file name
        // that contains "%2" is left as it is.
        ReportError(QStringLiteral("Nie można wczytać listy pomp z pliku %1.\n%2")
                        .arg(fileName, QString::fromUtf8(e.what())));
        return false;
    }
}

bool TPmpListViewForm::SaveFile(const QString& fileName)
{
    if (!list_)
        return false;
    try {
        list_->SaveToFile(fileName);
        return true;
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("Nie można zapisać listy pomp do pliku %1.\n%2")
                        .arg(fileName, QString::fromUtf8(e.what())));
        return false;
    }
}

void TPmpListViewForm::ReportError(const QString& text)
{
    // With OnError set, no message box opens, so a caller can take failures without a dialog.
    if (OnError)
        OnError(text);
    else
        QMessageBox::warning(this, windowTitle(), text);
}

bool TPmpListViewForm::MayReplaceList()
{
    // Nothing is asked when there is no list, no change or no pump left, so a list emptied by
    // deletions is replaced without a question even though it counts as changed.
    if (!list_ || !list_->Changed() || list_->Count() == 0)
        return true;
    switch (AskYesNoCancel(QStringLiteral("Zachować zmiany?"), windowTitle())) {
    case QMessageBox::No:
        return true;
    case QMessageBox::Yes:
        SaveActionExecute();
        return !list_->Changed(); // a cancelled or failed save keeps the list
    // Cancel, and any other answer, keeps the list.
    default:
        return false;
    }
}

void TPmpListViewForm::OpenActionExecute()
{
    // The file replaces the pumps shown: changes are asked about first, as
    // a task window's close does.
    if (!MayReplaceList())
        return;
    const QString name = QFileDialog::getOpenFileName(this, OpenAction->text(), {}, kFilter);
    // An empty name means that the dialog was cancelled.
    if (!name.isEmpty())
        OpenFile(name);
}

void TPmpListViewForm::SaveActionExecute()
{
    // A dialog object is used because the default suffix has to be set on it: "pumps" typed
    // without an extension is saved as "pumps.lpm".
    QFileDialog dialog(this, SaveAction->text(), {}, kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("lpm"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveFile(dialog.selectedFiles().constFirst());
}

void TPmpListViewForm::FormClose(QObject*, TCloseAction& action)
{
    // A plain list window is freed when it closes; a derived window can call this and then choose
    // another action.
    action = caFree;
}
