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
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFilter = QStringLiteral("Lista pomp (*.lpm);;Wszystkie (*.*)");

// Enter opens the card and is consumed; Delete removes the pump.
class TListKeys : public QObject {
public:
    TListKeys(TPmpListViewForm* form) : QObject(form), form_(form) {}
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
    ListView = new TPumpListWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->installEventFilter(new TListKeys(this));
    ListView->OnPumpDrop = [this](TPompaDragObject* drag, QPoint pos) { ListViewDragDrop(drag, pos); };
    connect(ListView, &QTreeWidget::itemDoubleClicked, this, [this] { ShowSelectedPompa(); });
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
    CreateToolBar();
    CreatePopup();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    layout->addWidget(ListView);
    resize(420, 300);
}

TPmpListViewForm::~TPmpListViewForm()
{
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
        connect(b, &QToolButton::clicked, this, [this, style] { SetViewStyle(style); });
        ToolBar->addWidget(b);
        return b;
    };
    ViewIconBtn = button("ViewIconBtn", QStringLiteral("Duże"), 0);
    ViewSmallBtn = button("ViewSmallBtn", QStringLiteral("Małe"), 1);
    ViewListBtn = button("ViewListBtn", QStringLiteral("Lista"), 2);
    ViewRepBtn = button("ViewRepBtn", QStringLiteral("Raport"), 3);
}

void TPmpListViewForm::CreatePopup()
{
    ListViewPopup = new QMenu(this);
    ListViewPopup->addAction(DisplayAction);
    ListViewPopup->addAction(DeleteAction);
    ListView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        ListViewPopupPopup();
        ListViewPopup->popup(ListView->viewport()->mapToGlobal(pos));
    });
}

// The list view's styles on a tree: icons of 32 or 16 pixels, a plain list,
// or the report with its column headers.
void TPmpListViewForm::SetViewStyle(int style)
{
    ListView->setIconSize(style == 0 ? QSize(32, 32) : QSize(16, 16));
    ListView->header()->setVisible(style == 3);
    for (int c = 1; c < ListView->columnCount(); ++c)
        ListView->setColumnHidden(c, style != 3);
}

void TPmpListViewForm::SetBufor(TPumpList* list)
{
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

void TPmpListViewForm::ListViewDragDrop(TPompaDragObject*, QPoint) {}

bool TPmpListViewForm::OpenFile(const QString& fileName)
{
    if (!list_)
        return false;
    try {
        list_->LoadFromFile(fileName);
        return true;
    } catch (const std::exception& e) {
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
    if (OnError)
        OnError(text);
    else
        QMessageBox::warning(this, windowTitle(), text);
}

void TPmpListViewForm::OpenActionExecute()
{
    const QString name = QFileDialog::getOpenFileName(this, OpenAction->text(), {}, kFilter);
    if (!name.isEmpty())
        OpenFile(name);
}

void TPmpListViewForm::SaveActionExecute()
{
    QFileDialog dialog(this, SaveAction->text(), {}, kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("lpm"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveFile(dialog.selectedFiles().constFirst());
}

void TPmpListViewForm::FormClose(QObject*, TCloseAction& action)
{
    action = caFree;
}
