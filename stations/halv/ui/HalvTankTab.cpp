#include "HalvTankTab.h"

#include "dxf/DXFDraws.h"
#include "HalvValueRows.h"
#include "PPS_HalvFormU.h"
#include "RysFrm.h"
#include "StationUiRoutines.h"
#include "PPS_HalvZad.h"
#include "PPS_HalvZbiornik.h"
#include "SysUtils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Z = TPPS_HalvZad;

const THalvValueRow kValues[] = {{"Oznaczenie zbiornika", "LabTypZbiornika", ""},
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

QString Description(const QString& typ)
{
    const struct {
        const char* prefix;
        const char* text;
    } kinds[] = {{"Lam", "Zbiornik z laminatów poliestrowoszklanych"},
                 {"PB", "Zbiornik z polimerobetonu"},
                 {"Bet", "Zbiornik segmentowy z betonu"},
                 {"PE", "Zbiornik z polietylenu"}};
    for (const auto& k : kinds)
        if (typ.startsWith(QLatin1String(k.prefix)))
            return QString::fromUtf8(k.text);
    return {};
}

} // namespace

THalvTankView::THalvTankView(TPPS_HalvForm* form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName(QStringLiteral("PaintBoxWynikiZbiornik"));
    setMinimumSize(300, 300);
    ViewerButton = new QToolButton(this);
    ViewerButton->setText(QStringLiteral("+"));
    ViewerButton->setToolTip(QStringLiteral("Rysunek"));
    ViewerButton->move(2, 2);
    connect(ViewerButton, &QToolButton::clicked, this, &THalvTankView::ShowDrawing);
}

void THalvTankView::mouseDoubleClickEvent(QMouseEvent*)
{
    ShowDrawing();
}

void THalvTankView::ShowDrawing()
{
    if (!form_->HasLiveTask() || !form_->GetHalvZad()->Zbiornik() || !form_->GetHalvZad()->Zbiornik()->Drawing())
        return;
    TRysForm viewer(form_);
    viewer.setWindowFlag(Qt::Window);
    viewer.SetDrawingName(QStringLiteral("Zbiornik"));
    viewer.Drawing = form_->GetHalvZad()->Zbiornik()->Drawing();
    if (BeforeViewer)
        BeforeViewer(viewer);
    ShowWindowModal(&viewer);
}

void THalvTankView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!form_->HasLiveTask() || !form_->GetHalvZad()->Zbiornik())
        return;
    if (const TDXFDrawing* d = form_->GetHalvZad()->Zbiornik()->Drawing())
        d->PaintTo(p, rect(), true, true);
}

THalvTankTab::THalvTankTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QHBoxLayout(page);
    auto* left = new QWidget(page);
    auto* grid = new QGridLayout(left);
    LOznaczenieZbiornika = new QLabel(left);
    LOznaczenieZbiornika->setObjectName(QStringLiteral("LOznaczenieZbiornika"));
    grid->addWidget(LOznaczenieZbiornika, 0, 0, 1, 3);
    int row = 1;
    for (const auto& v : kValues) {
        auto* value = new QLabel(left);
        value->setObjectName(QString::fromLatin1(v.name));
        grid->addWidget(new QLabel(QString::fromUtf8(v.caption), left), row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(v.unit), left), row, 2);
        values_ << value;
        ++row;
    }
    LabPrzekroczona = new QLabel(QStringLiteral("Przekroczona maksymalna wysokość zbiornika"), left);
    const char* collisions[] = {"Kolizja doprowadzenia 1", "Kolizja doprowadzenia 2", "Kolizja odprowadzenia"};
    grid->addWidget(LabPrzekroczona, row++, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        LabKolizja[i] = new QLabel(QString::fromLatin1(collisions[i]), left);
        LabKolizja[i]->setStyleSheet(QStringLiteral("color: red;"));
        grid->addWidget(LabKolizja[i], row++, 0, 1, 3);
    }
    LabPrzekroczona->setStyleSheet(QStringLiteral("color: red;"));
    ElemListBox = new QListWidget(left);
    ElemListBox->setObjectName(QStringLiteral("ElemListBox"));
    DostElemListBox = new QListWidget(left);
    DostElemListBox->setObjectName(QStringLiteral("DostElemListBox"));
    grid->addWidget(new QLabel(QStringLiteral("Zbiornik"), left), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("Dostępne elementy"), left), row++, 1);
    grid->addWidget(ElemListBox, row, 0);
    grid->addWidget(DostElemListBox, row++, 1);
    auto* buttons = new QHBoxLayout;
    BtnDodaj = new QPushButton(QStringLiteral("Dodaj"), left);
    BtnUsun = new QPushButton(QStringLiteral("Usuń"), left);
    BtnGora = new QPushButton(QStringLiteral("Góra"), left);
    BtnDol = new QPushButton(QStringLiteral("Dół"), left);
    BtnWybor = new QPushButton(QStringLiteral("Wybór zbiornika"), left);
    BtnWybor->setObjectName(QStringLiteral("BtnWyborZbiornika"));
    for (QPushButton* b : {BtnDodaj, BtnUsun, BtnGora, BtnDol, BtnWybor})
        buttons->addWidget(b);
    grid->addLayout(buttons, row, 0, 1, 3);
    layout->addWidget(left);
    PaintBoxWynikiZbiornik = new THalvTankView(form, page);
    layout->addWidget(PaintBoxWynikiZbiornik, 1);
    connect(ElemListBox, &QListWidget::currentRowChanged, this, [this] { UpdateElementButtons(); });
    connect(DostElemListBox, &QListWidget::currentRowChanged, this, [this] { UpdateElementButtons(); });
    connect(BtnDodaj, &QPushButton::clicked, this, [this] {
        const int at = ElemListBox->currentRow() < 0 ? -1 : SelectedStackIndex() + 1;
        TPPS_HalvZbiornik* tank = form_->GetHalvZad()->Zbiornik();
        tank->InsertStackedByName(DostElemListBox->currentItem()->text(), at < 0 ? tank->StackedCount() : at);
        StackChanged();
    });
    connect(BtnUsun, &QPushButton::clicked, this, [this] {
        form_->GetHalvZad()->Zbiornik()->RemoveStacked(SelectedStackIndex(), true);
        StackChanged();
    });
    connect(BtnGora, &QPushButton::clicked, this, [this] {
        form_->GetHalvZad()->Zbiornik()->MoveStackedUp(SelectedStackIndex());
        ElemListBox->setCurrentRow(ElemListBox->currentRow() - 1);
        StackChanged();
    });
    connect(BtnDol, &QPushButton::clicked, this, [this] {
        form_->GetHalvZad()->Zbiornik()->MoveStackedDown(SelectedStackIndex());
        ElemListBox->setCurrentRow(ElemListBox->currentRow() + 1);
        StackChanged();
    });
    connect(BtnWybor, &QPushButton::clicked, this, [this] {
        if (form_->HasLiveTask() && !form_->GetHalvZad()->AutomatycznyDoborZbiornika)
            form_->DialogZbiornik();
    });
}

QLabel* THalvTankTab::Value(const QString& name) const
{
    for (QLabel* l : values_)
        if (l->objectName() == name)
            return l;
    return nullptr;
}

void THalvTankTab::Show()
{
    if (!form_->HasLiveTask())
        return;
    form_->GetHalvZad()->BuildTankDrawing();
    Refresh();
}

void THalvTankTab::Refresh()
{
    Z& z = *form_->GetHalvZad();
    const QString d = Description(z.TypZbStr);
    if (!d.isEmpty())
        LOznaczenieZbiornika->setText(d);
    const TPPS_HalvZbiornik* tank = z.Zbiornik();
    const QString texts[] = {z.GetNazwaZbiornika() + u' ',
                             FormatFloat("0.00 ", z.Hzb),
                             FormatFloat("0.00 ", z.Hdop),
                             FormatFloat("0.00 ", z.GetVret1()),
                             QString::number(z.Li_Pomp) + u' ',
                             FormatFloat("000 ", tank ? tank->Masa : 0),
                             FormatFloat("0.00 ", z.GetHmin()),
                             FormatFloat("0.00 ", z.HRet),
                             FormatFloat("0.00 ", z.HAlarm),
                             FormatFloat("0.00 ", z.GetPoz_doplywu1()),
                             FormatFloat("0.00 ", z.GetPoz_tlocz())};
    for (int i = 0; i < values_.size(); ++i)
        values_[i]->setText(texts[i]);
    LabPrzekroczona->setVisible(z.Hzb > z.GetStdTankHeight());
    const bool flags[] = {z.KolizjaDop1, z.KolizjaDop2, z.KolizjaOdp};
    for (int i = 0; i < 3; ++i)
        LabKolizja[i]->setVisible(flags[i]);
    DostElemListBox->clear();
    if (tank && z.TypZbStr.startsWith(QLatin1String("Bet")))
        DostElemListBox->addItems(tank->GetElementNames());
    RefreshElementList();
}

void THalvTankTab::RefreshElementList()
{
    Z& z = *form_->GetHalvZad();
    const int selected = ElemListBox->currentRow();
    ElemListBox->clear();
    const TPPS_HalvZbiornik* tank = z.Zbiornik();
    if (tank && z.TypZbStr.startsWith(QLatin1String("Bet")))
        for (int i = tank->StackedCount() - 1; i >= 0; --i)
            ElemListBox->addItem(tank->GetStacked(i) ? tank->GetStacked(i)->Nazwa() : QString());
    ElemListBox->setCurrentRow(std::min(selected, ElemListBox->count() - 1));
    UpdateElementButtons();
    PaintBoxWynikiZbiornik->update();
}

int THalvTankTab::SelectedStackIndex() const
{
    const int sel = ElemListBox->currentRow();
    return sel < 0 ? ElemListBox->count() : ElemListBox->count() - sel - 1;
}

void THalvTankTab::UpdateElementButtons()
{
    const bool manual = form_->HasLiveTask() && !form_->GetHalvZad()->AutomatycznyDoborZbiornika;
    const int sel = ElemListBox->currentRow();
    BtnUsun->setEnabled(manual && sel >= 0);
    BtnDodaj->setEnabled(manual && DostElemListBox->currentRow() >= 0);
    BtnGora->setEnabled(sel > 0);
    BtnDol->setEnabled(sel >= 0 && sel < ElemListBox->count() - 1);
    BtnWybor->setEnabled(manual);
}

void THalvTankTab::StackChanged()
{
    Z& z = *form_->GetHalvZad();
    z.Zbiornik()->CalcSums();
    z.UpdateHzbFromTank();
    z.RecalcLevels();
    z.RebuildTank();
    form_->MarkModified();
    form_->RefreshView();
}
