/*
 * Shows the tank of the bound task and turns the user's changes to its stack and pipe sizes into
 * changes of that task. The page is built once; each connection column leaves an entry in
 * connections_ that says how to reach its fields, and later fills walk that list. The stack itself
 * is reached through virtual calls the station's class supplies. After a change RefreshZbiornikTab
 * reloads the lists, refits the levels and asks the host for a refresh. FillZbiornikTab copies the
 * task into the controls and needs a bound task.
 */
#include "SedvTankTab.h"
#include "ListSelection.h"

#include "StationFormParts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

QWidget* TSedvTankTab::BuildZbiornikPage()
{
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    auto* left = new QWidget;
    auto* g = new QGridLayout(left);
    TypZbiornika = StationForm::Value(g, 0, 0, QStringLiteral("TypZbiornika"));
    // The three arrays are paired by index and the loop's 8 is their common length, so a new value
    // needs an entry at the same place in each.
    const char* captions[] = {"Liczba pomp [szt.]", "Objętość retencyjna [m3]", "Wysokość dopływu [m]",
                              "Wysokość alarmowa [m]", "Wysokość retencyjna [m]", "Minimalny poziom cieczy [m]",
                              "Wysokość zbiornika", "Masa zbiornika [kg]"};
    QLabel** labels[] = {&LabLiPomp, &LabVRet, &LabZbHdopl, &LabZbHalarm, &LabZbHret, &LabZbHmin, &LabZbHZb,
                         &LabMasaZb};
    const char* names[] = {"Li_Pomp", "LabVRet", "LabZbHdopl", "LabZbHalarm", "LabZbHret", "LabZbHmin",
                           "LabZbHZb", "LabMasaZb"};
    for (int i = 0; i < 8; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(captions[i])), i + 1, 0);
        *labels[i] = StationForm::Value(g, i + 1, 1, QLatin1String(names[i]));
    }
    LKomunikatHZB = new QLabel(QStringLiteral(" Przekroczona max. wysokości"));
    LKolizja1 = new QLabel(QStringLiteral(" Kolizja rurociągu dopływowego 1 "));
    LKolizja2 = new QLabel(QStringLiteral(" Kolizja rurociągu dopływowego 2 "));
    LKolizjaT = new QLabel(QStringLiteral(" Kolizja rurociągu tłocznego"));
    // The type takes row 0 and the eight values rows 1 to 8, so the warnings start at 9. They end
    // at 12, which puts the two panels in rows 13 and 14 and the stretch in 15.
    int row = 9;
    for (QLabel* l : {LKomunikatHZB, LKolizja1, LKolizja2, LKolizjaT}) {
        l->setStyleSheet(QStringLiteral("color: red;"));
        g->addWidget(l, row++, 0, 1, 2);
    }
    g->addWidget(BuildPrzejscia(), row++, 0, 1, 2);
    g->addWidget(BuildElementEditor(), row++, 0, 1, 2);
    g->setRowStretch(row, 1);
    h->addWidget(left);
    PaintBoxZbiornik = StationForm::TankDrawingBox([this](const TReadableBox& box) { return ReadableTankDrawing(box); });
    h->addWidget(PaintBoxZbiornik, 1);
    return page;
}

QWidget* TSedvTankTab::BuildPrzejscia()
{
    using Zad = TPPS_SedvFamilyZad;
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("PanelPrzejscia"));
    box->setFrameShape(QFrame::StyledPanel);
    // Set before the connections are added, because AddConnectionColumn puts its widgets into this
    // grid.
    PanelPrzejscia = new QGridLayout(box);
    PanelPrzejscia->addWidget(new QLabel(QStringLiteral("Poziom [mm]")), 1, 0);
    PanelPrzejscia->addWidget(new QLabel(QStringLiteral("Średnica [mm]")), 2, 0);
    std::tie(EditZbHtlocz, ComboZbDrt) =
        AddConnection<Zad>("Tłoczenie", "EditZbHtlocz", "ComboZbDrt", StationForm::kDrt, &Zad::TypDrt,
                           [](const Zad& t) { return t.GetHTlocznego(); });
    std::tie(EditZbHdop1, ComboZbDrd1) =
        AddConnection<Zad>("Dopływ 1", "EditZbHdop1", "ComboZbDrd1", StationForm::kDrd, &Zad::TypDrd,
                           [](const Zad& t) { return t.GetHDoplywu1(); });
    // The only connection with a presence test: its combo is disabled while CzyDopl2 is false.
    std::tie(EditZbHdop2, ComboZbDrd2) = AddConnection<Zad>(
        "Dopływ 2", "EditZbHdop2", "ComboZbDrd2", StationForm::kDrd, &Zad::TypDrd2,
        [](const Zad& t) { return t.GetHDoplywu2(); }, [](const Zad& t) { return t.CzyDopl2; });
    return box;
}

std::pair<QLineEdit*, QComboBox*> TSedvTankTab::AddConnectionColumn(const char* caption, const char* levelName,
                                                                    const char* comboName, const QStringList& items,
                                                                    TConnection connection)
{
    // The next free column: with the row captions in column 0 the first pipe gets column 1, then 2
    // and 3.
    const int col = PanelPrzejscia->columnCount();
    auto* head = new QLabel(QString::fromUtf8(caption));
    head->setAlignment(Qt::AlignCenter);
    PanelPrzejscia->addWidget(head, 0, col);
    auto* level = new QLineEdit;
    level->setObjectName(QLatin1String(levelName));
    level->setReadOnly(true);
    level->setAlignment(Qt::AlignRight);
    StationForm::Colour(level, StationForm::Aqua());
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(comboName));
    combo->addItems(items);
    PanelPrzejscia->addWidget(level, 1, col);
    PanelPrzejscia->addWidget(combo, 2, col);
    // The type accessor is copied here because connection is moved into the list further down. An
    // index equal to the stored size counts as no change, which also ends the signal that
    // FillPrzejscia causes when it sets the combo.
    const auto chosen = [this, combo, type = connection.type] {
        TPPS_SedvFamilyZad* t = host_.FamilyTask();
        if (!t || host_.FillingTabs() || combo->currentIndex() < 0 || combo->currentIndex() == type(*t))
            return;
        // The accessor returns a reference into the task, so this assignment stores the new size.
        type(*t) = combo->currentIndex();
        host_.ValueAccepted();
        RefreshZbiornikTab();
    };
    // Connected after addItems, since filling an empty combo moves its index to 0 and emits this
    // same signal.
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), host_.TabWindow(), chosen);
    connection.level = level;
    connection.combo = combo;
    connections_.push_back(std::move(connection));
    return {level, combo};
}

void TSedvTankTab::FillPrzejscia()
{
    TPPS_SedvFamilyZad& t = *host_.FamilyTask();
    for (const TConnection& c : connections_) {
        // The height is held in metres and shown in whole millimetres: 1.25 m appears as 1250.
        c.level->setText(StationForm::Fixed(c.height(t) * 1000, 0, ""));
        c.combo->setCurrentIndex(c.type(t));
        // A connection without a presence test counts as always there.
        c.combo->setEnabled(!c.present || c.present(t));
    }
}

QWidget* TSedvTankTab::BuildElementEditor()
{
    auto* box = new QWidget;
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Zbiornik")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Dostępne elementy")), 0, 1);
    ElemListBox = new QListWidget;
    ElemListBox->setObjectName(QStringLiteral("ElemListBox"));
    DostElemListBox = new QListWidget;
    DostElemListBox->setObjectName(QStringLiteral("DostElemListBox"));
    g->addWidget(ElemListBox, 1, 0);
    g->addWidget(DostElemListBox, 1, 1);
    auto* buttons = new QHBoxLayout;
    BtnDodaj = new QPushButton(QStringLiteral("Dodaj"));
    BtnUsun = new QPushButton(QStringLiteral("Usuń"));
    BtnGora = new QPushButton(QStringLiteral("Góra"));
    BtnDol = new QPushButton(QStringLiteral("Dół"));
    for (QPushButton* b : {BtnDodaj, BtnUsun, BtnGora, BtnDol})
        buttons->addWidget(b);
    g->addLayout(buttons, 2, 0, 1, 2);
    QWidget* window = host_.TabWindow();
    QObject::connect(ElemListBox, &QListWidget::itemSelectionChanged, window, [this] { UpdateElemButtons(); });
    QObject::connect(BtnGora, &QPushButton::clicked, window, [this] { MoveElem(-1); });
    QObject::connect(BtnDol, &QPushButton::clicked, window, [this] { MoveElem(+1); });
    QObject::connect(BtnUsun, &QPushButton::clicked, window, [this] {
        const int index = SelectedElemIndex();
        if (index < 0)
            return;
        StackDelete(index);
        RefreshZbiornikTab();
        // Copied after the refresh, because the refresh calls FitHdopToZbiornik; an earlier copy
        // would miss what that does to Hdop.
        host_.FamilyTask()->HdopRecz = host_.FamilyTask()->Hdop;
    });
    QObject::connect(BtnDodaj, &QPushButton::clicked, window, [this] {
        if (!DostElemListBox->currentItem())
            return;
        const int index = SelectedElemIndex();
        // Place 0 is the bottom, so with no selection (-1) or the bottom selected (0) the ring
        // goes in at 1, directly above it.
        if (!StackInsert(DostElemListBox->currentItem()->text(), index > 0 ? index : 1))
            return;
        RefreshZbiornikTab();
        host_.FamilyTask()->HdopRecz = host_.FamilyTask()->Hdop;
    });
    // Shown by its parent; showing it before it has one would open it as a window of its own.
    if (!EditableStack())
        box->hide();
    return box;
}

int TSedvTankTab::SelectedElemIndex() const
{
    const int row = SelectedRow(ElemListBox);
    // The list shows the stack upside down: with 5 sections row 0 is index 4 and row 4 is index 0.
    return row < 0 ? -1 : int(StackSections().size()) - row - 1;
}

// A negative rows means up, towards row 0 and a higher stack index. There is no range check here;
// the buttons that call this are disabled where the part has no room to move.
void TSedvTankTab::MoveElem(int rows)
{
    const int row = SelectedRow(ElemListBox), index = SelectedElemIndex();
    if (index < 0)
        return;
    StackMove(index, rows < 0);
    // The selection goes to the target row before the refresh, which notes the selected row and
    // restores it after refilling the list. Done in this order, the highlight follows the moved
    // part.
    SelectRow(ElemListBox, row + rows);
    RefreshZbiornikTab();
}

// With 5 parts the rows run 0 to 4 and the inner ones are 1 to 3, so up works on rows 2 and 3 and
// down on 1 and 2. With no selection the row is negative and all but "Dodaj" go off. Adding and
// removing also need the automatic tank choice switched off; moving does not.
void TSedvTankTab::UpdateElemButtons()
{
    const bool manual = !host_.FamilyTask()->AutomatycznyDoborZbiornika;
    const int row = SelectedRow(ElemListBox), last = ElemListBox->count() - 1;
    BtnDodaj->setEnabled(manual && DostElemListBox->count() > 0);
    const bool inner = row > 0 && row < last; // neither the cover nor the bottom
    BtnUsun->setEnabled(manual && inner);
    BtnGora->setEnabled(inner && row > 1);
    BtnDol->setEnabled(inner && row < last - 1);
}

void TSedvTankTab::RefreshZbiornikTab()
{
    TPPS_SedvFamilyZad* t = host_.FamilyTask();
    // A stack that follows its type is rebuilt before anything below reads it.
    if (!EditableStack())
        t->RebuildZbiornik();
    DostElemListBox->clear();
    DostElemListBox->addItems(RingSections());
    // Keeps a ring selected after the refill, as "Dodaj" does nothing without a current item.
    if (DostElemListBox->count() > 0 && !DostElemListBox->currentItem())
        DostElemListBox->setCurrentRow(0);
    // Clearing the list loses the selection, so the row is kept by number. After a removal the
    // same row holds the part that was below the removed one.
    const int row = SelectedRow(ElemListBox);
    ElemListBox->clear();
    const QStringList stacked = StackSections();
    // StackSections runs from the bottom up, so walking it backwards puts the cover in row 0, as
    // SelectedElemIndex expects.
    for (auto it = stacked.crbegin(); it != stacked.crend(); ++it)
        ElemListBox->addItem(*it);
    SelectRow(ElemListBox, row);
    t->FitHdopToZbiornik();
    t->FitLevelsToZbiornik();
    // Clearing and reselecting can trigger this update while the list is only partly filled; this
    // call settles the buttons on the finished list.
    UpdateElemButtons();
    host_.RefreshTabs();
}

void TSedvTankTab::FillZbiornikTab()
{
    using StationForm::Fixed;
    TPPS_SedvFamilyZad* t = host_.FamilyTask();
    TypZbiornika->setText(t->GetNazwaZbiornika() + QLatin1Char(' '));
    LabLiPomp->setText(QString::number(t->Li_Pomp) + QStringLiteral("  "));
    LabVRet->setText(Fixed(t->GetVRet(), 2, "  "));
    LabZbHdopl->setText(Fixed(t->Hdop, 2, "  "));
    LabZbHalarm->setText(Fixed(t->Halarm, 2, "  "));
    LabZbHret->setText(Fixed(t->HRet, 2, "  "));
    LabZbHmin->setText(Fixed(t->GetHmin(), 2, "  "));
    LabZbHZb->setText(Fixed(t->Hzb, 2, "  "));
    LabMasaZb->setText(Fixed(TankMass(), 0, "  "));
    // The values outside their limits red, as their edits on "Dane".
    const TSedvLevelWarnings levels = host_.LevelWarnings();
    const QColor red(255, 0, 0);
    const std::pair<QLabel*, bool> warned[] = {
        {LabZbHdopl, levels.hdop}, {LabZbHalarm, levels.halarm}, {LabZbHret, levels.hret}, {LabZbHZb, levels.hzb}};
    // Both cases set a colour, so a label that was red returns to aqua once its value is within
    // limits.
    for (const auto& [label, bad] : warned)
        StationForm::Colour(label, bad ? red : StationForm::Aqua());
    // Only a tank that is too high gets this message; a negative Hzb turns the label red without
    // it.
    LKomunikatHZB->setVisible(t->HzbMax < t->Hzb);
    const TSedvFamilyKolizje kolizje = TankCollisions();
    LKolizja1->setVisible(kolizje.doplyw1);
    LKolizja2->setVisible(kolizje.doplyw2);
    LKolizjaT->setVisible(kolizje.tlocz);
    FillPrzejscia();
    // Only schedules a repaint.
    PaintBoxZbiornik->update();
}
