/*
 * Builds and drives the tank page of a station window: a left column with title, value rows,
 * element lists and warnings, and the tank drawing beside it. What it shows is read afresh from
 * the task and the tank through the callbacks in host_, so a rebound task needs only a refresh.
 * Show builds the drawing and calls Refresh, which fills the values and ends in
 * RefreshElementList, and that ends in UpdateElementButtons. An edit runs the other way: a button
 * changes the tank's stack, the task is rebuilt, and host_.stackChanged hands over to the window.
 */
#include "TwinTankTab.h"

#include "ListSelection.h"

#include "PPS_TwinZad.h"
#include "SysUtils.h"
#include "TankDrawingView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Caption, value label and unit of a row of the tank's values.
const struct {
    // Rows are matched by position with the texts array in Refresh: row 4, LabLi_Pomp, takes
    // texts[4], the pump count. Insert or move a row in both places.
    const char* caption;
    // Becomes the label's object name, which is the key Value searches by, so it must be unique
    // here.
    const char* name;
    const char* unit;
} kRows[] = {{"Oznaczenie zbiornika", "LabTypZbiornika", ""},
             {"Wysokość zbiornika", "LabHZb", "[ m ]"},
             {"Wysokość zapasowa (Hdop)", "LabZbVarHdop", "[ m ]"},
             {"Objętość retencyjna", "LabVRet", "[ m3 ]"},
             {"Liczba pomp", "LabLi_Pomp", "[ szt. ]"},
             {"Masa zbiornika", "LabZbMasa", "[ kg ]"},
             {"Minimalny poziom cieczy", "LabZHMin", "[ m ]"},
             {"Wysokość retencyjna", "LabZHRet", "[ m ]"},
             {"Wysokość alarmowa", "LabZHAlarm", "[ m ]"},
             {"Położenie rurociągu dopływowego", "LabZPDopl", "[ m ]"},
             {"Położenie rurociągu tłocznego", "LabZPtlocz", "[ m ]"}};

QLabel* ListCaption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    // Yellow on navy: readable on the sky-blue panel.
    l->setStyleSheet(QStringLiteral("QLabel { color: yellow; background: navy; font-weight: bold; padding: 1px 3px; }"));
    return l;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// The page is the tab's QObject parent and the widgets hang below it, so the page's destruction
// cleans up everything and nothing is deleted by hand.
TTwinTankTab::TTwinTankTab(TTwinTankHost host, QWidget* page) : QObject(page), host_(std::move(host))
{
    auto* layout = new QHBoxLayout(page);
    auto* left = new QWidget(page);
    left->setObjectName(QStringLiteral("PanelZbiornikDane"));
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // sky blue set below would not show.
    left->setAutoFillBackground(true);
    QPalette sky = left->palette();
    sky.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));
    left->setPalette(sky);
    // Must be set before the first call of Warning, which appends its label to this column itself.
    LeftColumn = new QVBoxLayout(left);
    LOznaczenieZbiornika = new QLabel(left);
    LOznaczenieZbiornika->setObjectName(QStringLiteral("LOznaczenieZbiornika"));
    LOznaczenieZbiornika->setAlignment(Qt::AlignCenter);
    LOznaczenieZbiornika->setWordWrap(true);
    LOznaczenieZbiornika->setStyleSheet(QStringLiteral("QLabel { color: blue; font-family: Arial; }"));
    LeftColumn->addWidget(LOznaczenieZbiornika);
    LeftColumn->addWidget(BuildValues(left));
    // The stretch of 1 hands spare height to the lists, while the title, the values and the
    // warnings keep their own.
    LeftColumn->addWidget(BuildLists(left), 1);
    LabKomunikatHZB = Warning(left, "Przekroczona maksymalna wysokość zbiornika");
    LabKolizjaDop1 = Warning(left, "Kolizja doprowadzenia 1");
    LabKolizjaDop2 = Warning(left, "Kolizja doprowadzenia 2");
    LabKolizjaOdp = Warning(left, "Kolizja odprowadzenia");
    // At least 350 wide, wider where its texts need it: squeezed by a
    // small window, the page scrolls instead.
    left->setMinimumWidth(std::max(350, left->minimumSizeHint().width()));
    layout->addWidget(left);
    // The view gets a callback and not a drawing, so each call looks up the tank of that moment.
    // The task is tested before tank() is asked, and nullptr is returned when either is missing.
    PaintBoxWynikiZbiornik = new TTankDrawingView(
        [this](const TReadableBox& box) -> TDXFDrawing* {
            TPPS_Zbiornik* tank = host_.task() ? host_.tank() : nullptr;
            return tank ? ReadableDrawing(*tank, box) : nullptr;
        },
        page);
    PaintBoxWynikiZbiornik->AddViewerButton();
    layout->addWidget(PaintBoxWynikiZbiornik, 1);
}

// Makes one grid row for each entry of kRows and appends its value label to values_ in the same
// order. Refresh depends on that order when it hands out its texts by index.
QWidget* TTwinTankTab::BuildValues(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    int row = 0;
    for (const auto& r : kRows) {
        auto* value = new QLabel(box);
        value->setObjectName(QLatin1String(r.name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumSize(87, 17);
        value->setAutoFillBackground(true);
        value->setStyleSheet(QStringLiteral("QLabel { background: white; color: black; }"));
        if (row == 0) {
            QFont bold = value->font();
            bold.setBold(true);
            value->setFont(bold);
        }
        grid->addWidget(new QLabel(QString::fromUtf8(r.caption), box), row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(r.unit), box), row, 2);
        values_ << value;
        ++row;
    }
    return box;
}

QWidget* TTwinTankTab::BuildLists(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    ElemListBox = new QListWidget(box);
    ElemListBox->setObjectName(QStringLiteral("ElemListBox"));
    DostElemListBox = new QListWidget(box);
    DostElemListBox->setObjectName(QStringLiteral("DostElemListBox"));
    BtnDodaj = Button(QStringLiteral("Dodaj"), "BtnDodaj", box);
    BtnUsun = Button(QStringLiteral("Usuń"), "BtnUsun", box);
    BtnGora = Button(QStringLiteral("Góra"), "BtnGora", box);
    BtnDol = Button(QStringLiteral("Dół"), "BtnDol", box);
    // The tank's list, "Dodaj" and "Usuń" between the lists, the available
    // elements; "Góra" and "Dół" under the tank's list.
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(BtnDodaj);
    middle->addWidget(BtnUsun);
    middle->addStretch();
    auto* moves = new QHBoxLayout;
    moves->addWidget(BtnGora);
    moves->addWidget(BtnDol);
    grid->addWidget(ListCaption(QStringLiteral("Zbiornik"), box), 0, 0);
    grid->addWidget(ListCaption(QStringLiteral("Dostępne elementy"), box), 0, 2);
    grid->addWidget(ElemListBox, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(DostElemListBox, 1, 2);
    grid->addLayout(moves, 2, 0);
    // "Dodaj" depends on the selection of the available elements, the other buttons on that of the
    // tank's list, so both lists report their changes to the same method.
    connect(ElemListBox, &QListWidget::itemSelectionChanged, this, [this] { UpdateElementButtons(); });
    connect(DostElemListBox, &QListWidget::itemSelectionChanged, this, [this] { UpdateElementButtons(); });
    connect(BtnDodaj, &QPushButton::clicked, this, [this] { Dodaj(); });
    connect(BtnUsun, &QPushButton::clicked, this, [this] { Usun(); });
    connect(BtnGora, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(BtnDol, &QPushButton::clicked, this, [this] { Move(1); });
    return box;
}

// The label starts hidden, so a page not yet refreshed warns of nothing; Refresh decides from then
// on. It goes to the end of LeftColumn, which makes the order of the calls the order on screen.
QLabel* TTwinTankTab::Warning(QWidget* parent, const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(290);
    l->setStyleSheet(QStringLiteral("QLabel { color: red; background: white; }"));
    l->hide();
    LeftColumn->addWidget(l, 0, Qt::AlignHCenter);
    return l;
}

// Linear search by object name. A name that is not in kRows gives nullptr, so the caller has to
// check.
QLabel* TTwinTankTab::Value(const QString& name) const
{
    for (QLabel* l : values_)
        if (l->objectName() == name)
            return l;
    return nullptr;
}

// Decides by the prefix of the type code: "Bet1200" matches, "Pol1200" does not. It reads the task
// without a check, so call it only while task() gives one.
bool TTwinTankTab::IsBet() const
{
    return host_.task()->TypZbStr.startsWith(QLatin1String("Bet"));
}

void TTwinTankTab::Show()
{
    if (TPPS_TwinZad* z = host_.task()) {
        z->BuildTankDrawing();
        Refresh();
    }
}

// Without a task the page keeps what it last showed, as nothing is cleared.
void TTwinTankTab::Refresh()
{
    TPPS_TwinZad* z = host_.task();
    if (!z)
        return;
    // The first match wins, so a longer prefix must stand before a shorter one it begins with:
    // after "Bet", an entry "Bet1000" would never be reached.
    for (const auto& [prefix, text] : host_.descriptions)
        if (z->TypZbStr.startsWith(QLatin1String(prefix))) {
            LOznaczenieZbiornika->setText(QString::fromUtf8(text));
            break;
        }
    const TPPS_Zbiornik* tank = host_.tank();
    const QString texts[] = {host_.tankName() + u' ',
                             FormatFloat("0.00 ", z->Hzb),
                             FormatFloat("0.00 ", z->Hdop),
                             FormatFloat("0.00 ", host_.retentionVolume()),
                             QString::number(z->Li_Pomp) + u' ',
                             FormatFloat("000 ", tank ? tank->Masa : 0),
                             FormatFloat("0.00 ", z->GetHmin()),
                             FormatFloat("0.00 ", z->HRet),
                             FormatFloat("0.00 ", z->HAlarm),
                             FormatFloat("0.00 ", z->GetPoz_doplywu1()),
                             FormatFloat("0.00 ", z->GetPoz_tlocz())};
    // The loop is bounded by the labels, not by texts. Both have 11 entries; a row added only to
    // kRows would read past the end of the array.
    for (int i = 0; i < values_.size(); ++i)
        values_[i]->setText(texts[i]);
    // Strictly greater: a tank exactly as high as the standard one raises no warning.
    LabKomunikatHZB->setVisible(z->Hzb > host_.stdTankHeight());
    LabKolizjaDop1->setVisible(z->KolizjaDop1);
    LabKolizjaDop2->setVisible(z->KolizjaDop2);
    LabKolizjaOdp->setVisible(z->KolizjaOdp);
    // Cleared for every tank type, so the list stays empty unless the tank is a stacked one. Its
    // selection is lost here, which leaves "Dodaj" disabled until an element is picked again.
    DostElemListBox->clear();
    if (tank && IsBet())
        DostElemListBox->addItems(tank->GetElementNames());
    RefreshElementList();
}

// Rebuilds the tank's list from the stack. The selected row is noted first, because clearing the
// list drops it.
void TTwinTankTab::RefreshElementList()
{
    const int selected = SelectedRow(ElemListBox);
    ElemListBox->clear();
    const TPPS_Zbiornik* tank = host_.tank();
    // The stack is read from its last index down, so the top element lands in row 0. An empty
    // place still gets a row with no text, since SelectedStackIndex counts rows to find the index.
    if (tank && IsBet())
        for (int i = tank->StackedCount() - 1; i >= 0; --i)
            ElemListBox->addItem(tank->GetStacked(i) ? tank->GetStacked(i)->Nazwa() : QString());
    // The row number is kept, not the element. With 5 elements and row 1 selected, an insertion at
    // index 3 makes 6, and row 1 is then index 4, the element just lifted.
    SelectRow(ElemListBox, selected);
    UpdateElementButtons();
    PaintBoxWynikiZbiornik->update();
}

// Turns a row into a stack index: of 5 rows, row 0 gives 4 and row 4 gives 0. Without a selection
// it gives 5, one past the last index, which suits an insertion but not a removal or a move; those
// check the selection first.
int TTwinTankTab::SelectedStackIndex() const
{
    const int sel = SelectedRow(ElemListBox);
    return sel < 0 ? ElemListBox->count() : ElemListBox->count() - sel - 1;
}

// Adding and removing are blocked without a task and while the tank is chosen automatically.
// Moving needs only a neighbour on that side, so a single row leaves both move buttons off.
void TTwinTankTab::UpdateElementButtons()
{
    const TPPS_TwinZad* z = host_.task();
    const bool manual = z && !z->AutomatycznyDoborZbiornika;
    const int sel = SelectedRow(ElemListBox);
    BtnUsun->setEnabled(manual && sel >= 0);
    BtnDodaj->setEnabled(manual && SelectedRow(DostElemListBox) >= 0);
    BtnGora->setEnabled(sel > 0);
    BtnDol->setEnabled(sel >= 0 && sel < ElemListBox->count() - 1);
}

// The new element takes the selected element's place and lifts it and
// those above; without a selection it goes on top.
void TTwinTankTab::Dodaj()
{
    const int available = SelectedRow(DostElemListBox);
    if (!host_.task() || available < 0)
        return;
    // The index is worked out while the list still mirrors the old stack; after the insertion the
    // row count would no longer match.
    host_.tank()->InsertStackedByName(DostElemListBox->item(available)->text(), SelectedStackIndex());
    StackChanged();
}

void TTwinTankTab::Usun()
{
    if (!host_.task() || SelectedRow(ElemListBox) < 0)
        return;
    host_.tank()->RemoveStacked(SelectedStackIndex(), true);
    StackChanged();
}

// step -1: one place up the list ("Góra"), 1: one down ("Dół").
void TTwinTankTab::Move(int step)
{
    TPPS_TwinZad* z = host_.task();
    const int row = SelectedRow(ElemListBox);
    if (!z || row < 0 || row + step < 0 || row + step >= ElemListBox->count())
        return;
    // The list runs top-down, so a step up the list is a step up the stack.
    if (step < 0)
        host_.tank()->MoveStackedUp(SelectedStackIndex());
    else
        host_.tank()->MoveStackedDown(SelectedStackIndex());
    // The selection follows the moved element. It changes only after the move, which takes its
    // index from the old selection, and before stackChanged, so that a refresh restores the new
    // row.
    SelectRow(ElemListBox, row + step);
    // The elements are the same and only their order differs, so the sums, height and levels that
    // StackChanged works out are not touched.
    z->RebuildTank();
    // The new order is the task's: it is saved with it, so the window asks before it is lost.
    host_.stackChanged();
}

// Follows an insertion or a removal. The tank's sums are renewed before the task takes its height
// from the tank, and the window is told last, when everything is up to date. Both callers have
// checked the task.
void TTwinTankTab::StackChanged()
{
    TPPS_TwinZad* z = host_.task();
    host_.tank()->CalcSums();
    z->UpdateHzbFromTank();
    z->RecalcLevels();
    z->RebuildTank();
    host_.stackChanged();
}
