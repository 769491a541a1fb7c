/*
 * Shows one maker's pump table in a grid and turns its current row into a pump object, which goes
 * to a card on a double click or Enter and to another window on a drag. Opening a maker builds a
 * database and binds its two tables to the data sources; closing unbinds them before the database
 * is freed. Presses, moves and releases of the mouse share one armed flag that decides when a drag
 * starts. A unit change reloads the grid model, and the model's reset then renews the flow title.
 */
#include "PompPrzeglForm.h"

#include "MdiContents.h"
#include "databases/DBPompy.h"
#include "DataSource.h"
#include "DbgEx.h"
#include "FlowUnits.h"
#include "MessageEvent.h"
#include "PompaDragObject.h"
#include "pump/Pompa.h"
#include "PumpFormRegistry.h"
#include "UpdateTextsMsg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QVBoxLayout>

TPompPrzeglForm::TPompPrzeglForm(QWidget* parent)
    : QWidget(parent), components_(std::make_unique<TComponent>())
{
    setWindowTitle(QStringLiteral("Przegląd Bazy"));
    QueryDataSource = new TDataSource(components_.get());
    G_DataSource = new TDataSource(components_.get());

    DBGrid1 = new TDBGridEx(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setTabKeyNavigation(true);
    DBGrid1->setShowGrid(true);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    DBGrid1->SetDataSource(QueryDataSource);
    DBGrid1->OnKeyPress = [this](QObject*, QChar& key) { DBGrid1KeyPress(key); };
    DBGrid1->OnDblClick = [this](QObject*) { DBGrid1DblClick(); };
    DBGrid1->OnMouseDown = [this](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        DBGrid1MouseDown(button, x, y);
    };
    DBGrid1->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        dragArmed_ = false;
    };
    // The grid's move hook does not tell which buttons are held.
    DBGrid1->viewport()->installEventFilter(this);
    // Whenever the flows are read (a unit changed in any window), their
    // title names the unit they are read in.
    connect(DBGrid1->GridModel(), &QAbstractItemModel::modelReset, this, [this] {
        // Until ShowTitledColumns has run the grid shows the fields under their own names, and
        // this title must not be forced onto them.
        if (titled_)
            DBGrid1->GridModel()->SetFieldTitle(QStringLiteral("QnJedn"), FlowTitle());
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGrid1);
    // Called from a constructor, this reaches the empty version of this class, not an override in
    // a subclass.
    UpdateTexts();
}

QString TPompPrzeglForm::FlowTitle() { return QStringLiteral("Qn ") + GetFlowUnitLabel(); }

void TPompPrzeglForm::ShowTitledColumns()
{
    // From now on each reset of the model may rewrite the flow title.
    titled_ = true;
    const auto column = [](const char* field, const QString& title, bool visible) {
        TDBGridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = title;
        c.Visible = visible;
        return c;
    };
    TDBGridColumn name = column("NAZWA", QStringLiteral("Nazwa"), true);
    name.Width = 150; // whole names, not "ZCP ..."
    DBGrid1->SetColumns({
        name,
        column("QnJedn", FlowTitle(), true),
        column("HnJedn", QStringLiteral("Hn [m]"), true),
        column("Pn", QStringLiteral("Pn [kW]"), true),
        column("N", QStringLiteral("Obroty"), true),
        column("cena", QStringLiteral("Cena"), false),
        column("PRODUCTNO", QStringLiteral("Nr katalogowy"), false),
        column("MASA", QStringLiteral("Masa [kg]"), true),
        column("Przel", QStringLiteral("Wolny przelot [mm]"), false),
        column("WYL", QStringLiteral("Średnica tłoczenia [mm]"), false),
        column("P1", QStringLiteral("P1 [kW]"), true),
        column("P2", QStringLiteral("P2 [kW]"), true),
        column("U", QStringLiteral("U [V]"), true),
        column("I", QStringLiteral("I [A]"), true),
        column("WIR", QStringLiteral("Typ wirnika"), false),
    });
}

TPompPrzeglForm::~TPompPrzeglForm()
{
    // The grid is a child widget and outlives this body, while its data source is freed with
    // components_ below, so the two are parted first.
    DBGrid1->SetDataSource(nullptr);
    // The cards of the pumps close as their pumps go; the database after them.
    components_.reset();
    db_.reset();
}

void TPompPrzeglForm::SetProducent(TProducent* producent)
{
    // Makers are compared by pointer. CloseDB clears producent_, so the same maker can be opened
    // again after a close.
    if (producent != producent_)
        OpenProducent(producent);
}

void TPompPrzeglForm::OpenProducent(TProducent* producent)
{
    // The old database goes first. If building the new one throws, producent_ is still null, and a
    // later SetProducent with the same maker tries again instead of returning early.
    CloseDB();
    db_ = std::make_unique<TDBPompy>(nullptr, producent);
    producent_ = producent;
    a_ = db_->GetA();
    g_ = db_->GetG();
    // The handler is put on the table before the data sources get it, so a scroll raised while
    // they bind is already reported.
    ApplyAfterScroll();
    G_DataSource->SetDataSet(g_);
    QueryDataSource->SetDataSet(a_);
}

void TPompPrzeglForm::CloseDB()
{
    producent_ = nullptr;
    // Both data sources let go of their tables before db_ frees the database the tables came from.
    QueryDataSource->SetDataSet(nullptr);
    G_DataSource->SetDataSet(nullptr);
    a_ = nullptr;
    g_ = nullptr;
    db_.reset();
}

void TPompPrzeglForm::SetOnAfterScroll(TDataSetNotifyEvent handler)
{
    afterScroll_ = std::move(handler);
    ApplyAfterScroll();
}

void TPompPrzeglForm::ApplyAfterScroll()
{
    if (a_)
        a_->AfterScroll = afterScroll_;
}

TPompa* TPompPrzeglForm::PumpOfCurrentRow(TComponent* owner)
{
    if (!db_ || !a_ || a_->IsEmpty())
        return nullptr;
    TPompa* pump = CreatePumpFromDB(owner, db_.get());
    if (!pump)
        return nullptr;
    try {
        // A pump that could not get its own copy of the rows is deleted here, since the caller
        // sees only the exception and has no pointer to free.
        pump->AttachDBCopy(db_.get());
    } catch (...) {
        delete pump;
        throw;
    }
    return pump;
}

void TPompPrzeglForm::DBGrid1DblClick()
{
    // components_ owns the pump, so it lives as long as the browser unless it is deleted earlier.
    TPompa* pump = PumpOfCurrentRow(components_.get());
    if (!pump)
        return;
    // A pump that no card shows would only wait for the browser to close.
    if (!CreatePumpForm(pump, this, 1))
        delete pump;
}

void TPompPrzeglForm::DBGrid1KeyPress(QChar& key)
{
    // The key is passed by reference, so the caller gets back a null character for Enter and Esc.
    // Enter goes through the OnDblClick hook, so a handler put there from outside serves both.
    if (key == QChar('\r')) {
        key = QChar();
        if (DBGrid1->OnDblClick)
            DBGrid1->OnDblClick(DBGrid1);
    } else if (key == QChar(27)) {
        key = QChar();
        close();
    }
}

void TPompPrzeglForm::DBGrid1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    dragStart_ = QPoint(x, y);
    dragArmed_ = true;
}

void TPompPrzeglForm::DBGrid1MouseMove(int x, int y)
{
    if (!dragArmed_)
        return;
    // Moves come pixel by pixel: a small one keeps the drag armed, or a
    // drag would hardly ever start.
    const int threshold = QApplication::startDragDistance();
    // The distance is tested on each axis alone. With a threshold of 10, a move from (100, 50) to
    // (106, 57) differs by 6 and 7 and keeps waiting, while one to (110, 50) starts the drag.
    if (qAbs(x - dragStart_.x()) < threshold && qAbs(y - dragStart_.y()) < threshold)
        return;
    // Disarmed before the drag starts, so that a move arriving while it runs cannot start a second
    // one.
    dragArmed_ = false;
    dragging_ = true;
    DBGrid1StartDrag();
    dragging_ = false;
}

void TPompPrzeglForm::DBGrid1StartDrag()
{
    // No owner is given, so closing the browser does not free the pump through components_ while a
    // drag object holds it.
    TPompa* pump = PumpOfCurrentRow(nullptr);
    if (!pump)
        return;
    TPompaDragObject::DragPump(pump, DBGrid1);
}

bool TPompPrzeglForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == DBGrid1->viewport() && e->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(e);
        if (move->buttons() & Qt::LeftButton) {
            // The filter sees viewport coordinates; they are turned into the grid's own before
            // being compared with the press point.
            const QPoint p = DBGrid1->viewport()->mapTo(DBGrid1, move->position().toPoint());
            DBGrid1MouseMove(p.x(), p.y());
        } else {
            // A move without the left button means the press is over, even if its release never
            // reached the grid.
            dragArmed_ = false;
        }
    }
    return QWidget::eventFilter(watched, e);
}

bool TPompPrzeglForm::event(QEvent* e)
{
    if (HandleUpdateTexts(e, [this] { UpdateTexts(); }))
        return true;
    // The flows are read again in the new unit; their title follows them.
    if (e->type() == TMessageEvent::TypeOf(WM_UNITSCHANGED))
        DBGrid1->GridModel()->Reload();
    return QWidget::event(e);
}

void TPompPrzeglForm::closeEvent(QCloseEvent* e)
{
    // Closed is freed, with the MDI frame around it.
    e->accept();
    // Hidden at once, because deleteLater frees only after control is back in the event loop. That
    // lets a caller such as the Esc key handler finish on a live object.
    hide();
    auto* frame = MdiFrameOf(this);
    (frame ? static_cast<QWidget*>(frame) : this)->deleteLater();
}
