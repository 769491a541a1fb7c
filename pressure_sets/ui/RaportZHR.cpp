#include "ProjectName.h"
#include "RaportZHR.h"

#include "QRBand.h"
#include "QRLabel.h"
#include "QRPaintBox.h"
#include "QRPrintable.h"
#include "QRTable.h"
#include "ZHRPompa.h"
#include "ZHRSzafa.h"
#include "ZHRUi.h"
#include "ZHRZad.h"
#include "ZxMath.h"

#include <QFileInfo>
#include <QPainter>

namespace {

constexpr int kHeader = 20;
constexpr int kSchematicH = 330;

// Column captions with their widths in design pixels.
const QList<QPair<QString, int>> kHourColumns{
    {"Godz.", 50},     {"Pks [MPa]", 82}, {"Pkt [MPa]", 82}, {"Q [m3/h]", 82}, {"Hss [m]", 82},
    {"Hw [m]", 82},    {"Hs [m]", 82},    {"Hst [m]", 82},   {"Ht [m]", 82}};
const QList<QPair<QString, int>> kSetColumns{
    {"Nazwa", 160},  {"N", 30},       {"Sterowanie", 78}, {"Pd[MPa]", 58},    {"Pg[MPa]", 58},
    {"U [m*h]", 62}, {"Ep[kWh]", 66}, {"Eh[kWh]", 66},    {"e [kWh/m3]", 72}, {"ETAśr [%]", 66}};

// The column captions at top over a table of rows under them; each row as
// tall as its longest cell.
TQRTable* Table(TQRBand* band, const QList<QPair<QString, int>>& columns, Qt::Alignment align, int top = 0)
{
    std::vector<TQRColumn> cells;
    int x = 0;
    for (const auto& c : columns) {
        auto* head = new TQRLabel(band, c.first);
        head->SetBounds(x, top, c.second, kHeader);
        head->SetAlignment(Qt::AlignHCenter);
        cells.push_back({x, c.second - 2, align});
        x += c.second;
    }
    auto* table = new TQRTable(band);
    table->SetBounds(0, top + kHeader, x, 0);
    table->SetColumns(std::move(cells));
    return table;
}

// The band as tall as what it holds over its table and the table.
void FitBand(TQRBand* band, const TQRTable* table) { band->SetHeight(table->Top() + table->Height() + 10); }

} // namespace

TRaportZHR::TRaportZHR(QObject* owner, TZHRZad* task, const QString& title,
                       std::function<void(QPainter&, const QRect&)> schematic)
    : TRaportPusty(owner), task_(task), schematic_(std::move(schematic))
{
    // The title stands a little below the maker's logo, which fills the
    // page header to its foot.
    TytulNaPustym->SetHeight(56);
    Tytul = new TQRLabel(TytulNaPustym, title);
    Tytul->SetBounds(0, 6, 700, 22);
    QFont bold = Font();
    bold.setBold(true);
    Tytul->SetFont(bold);
    Projekt = new TQRLabel(TytulNaPustym);
    Projekt->SetBounds(0, 30, 700, 20);
    // Named as the title prints: the details are filled only after it, so a
    // first preview showed no project at all.
    TytulNaPustym->BeforePrint = [this](bool&) {
        Projekt->SetCaption(QStringLiteral("PROJEKT: ") + ProjectName(task_));
    };

    auto* dane = new TQRBand(this, rbDetail, 60 + kSchematicH);
    auto* daneLab = new TQRLabel(dane, QStringLiteral("Dane"));
    daneLab->SetBounds(0, 0, 200, 20);
    daneLab->SetFont(bold);
    const auto valueRow = [&](int y, const QString& caption) {
        (new TQRLabel(dane, caption))->SetBounds(0, y, 320, 18);
        auto* value = new TQRLabel(dane);
        value->SetBounds(330, y, 80, 18);
        value->SetAlignment(Qt::AlignRight);
        (new TQRLabel(dane, QStringLiteral("[m]")))->SetBounds(415, y, 40, 18);
        return value;
    };
    HzsLab = valueRow(20, QStringLiteral("Geometryczna wysokość ssania Hzs"));
    HztLab = valueRow(38, QStringLiteral("Geometryczna wysokość tłoczenia Hzt"));
    Zestaw = new TQRPaintBox(dane);
    Zestaw->SetBounds(0, 58, 700, kSchematicH);
    Zestaw->OnPrint = [this](const QRect& area, QPainter& canvas, double) {
        if (schematic_)
            schematic_(canvas, area);
    };

    Godziny = new TQRBand(this, rbChild, kHeader + 10);
    Godziny->SetParentBand(dane);
    Hours = Table(Godziny, kHourColumns, Qt::AlignRight);

    // The heading, the columns and the list in one band: the heading goes
    // to the page of the list.
    Zestawy = new TQRBand(this, rbChild, 20 + kHeader + 10);
    Zestawy->SetParentBand(Godziny);
    auto* zestawyLab = new TQRLabel(Zestawy, QStringLiteral("Dobrane zestawy hydroforowe"));
    zestawyLab->SetBounds(0, 0, 400, 20);
    zestawyLab->SetFont(bold);
    Sets = Table(Zestawy, kSetColumns, Qt::AlignRight, 20);
    // The count stands centred, clear of the control text that follows it.
    std::vector<TQRColumn> setCells = Sets->Columns();
    setCells[0].align = Qt::AlignLeft;
    setCells[1].align = Qt::AlignHCenter;
    setCells[2].align = Qt::AlignLeft;
    Sets->SetColumns(std::move(setCells));
    OnNeedData = [this](bool& moreData) { NeedData(moreData); };
}

void TRaportZHR::NeedData(bool& moreData)
{
    // One record: the first request fills it, the next ends the details.
    moreData = !recordGiven_;
    recordGiven_ = !recordGiven_;
    if (moreData)
        Fill();
}

void TRaportZHR::Fill()
{
    HzsLab->SetCaption(ZHRText("0.00", task_->GetHzs()));
    HztLab->SetCaption(ZHRText("0.00", task_->GetHzt()));
    FillHours();
    FillSets();
}

void TRaportZHR::FillHours()
{
    QList<QStringList> rows;
    for (int h = 1; h <= 24; ++h) {
        const double q = task_->Qs(h);
        rows << QStringList{QString::number(h),
                            ZHRText(" 0.000", HeadToMPa(task_->Pks(h))),
                            ZHRText(" 0.000", HeadToMPa(task_->Pkt(h))),
                            ZHRText(" 0.000", q),
                            ZHRText(" 0.000", task_->SuctionLoss(q)),
                            ZHRText(" 0.000", task_->GetHw(h)),
                            ZHRText(" 0.000", task_->GetHs(h)),
                            ZHRText(" 0.000", task_->DischargeLoss(q)),
                            ZHRText(" 0.000", task_->GetHt(h))};
    }
    Hours->SetRows(rows);
    FitBand(Godziny, Hours);
}

void TRaportZHR::FillSets()
{
    const int count = task_->GetPompaCount();
    Zestawy->SetEnabled(count > 0);
    QList<QStringList> rows;
    for (int k = 0; k < count; ++k) {
        TZHRPompa* set = task_->GetZHRPompa(k);
        if (!set)
            continue;
        const TZHRZadWorkParam* wp = ZHRWorkParam(set);
        const auto indicator = [wp](const char* mask, double v) { return wp ? ZHRText(mask, v) : QString(); };
        rows << QStringList{set->GetNazwa().trimmed(),
                            QString::number(set->PumpCount),
                            set->GetKaskada() ? QStringLiteral("Kaskada") : QStringLiteral("Falownik"),
                            Setpoint(*set, set->Nastawy->Pd),
                            Setpoint(*set, set->Nastawy->Pg),
                            indicator("0.000", wp ? wp->Uchyb : 0),
                            indicator("0.000", wp ? wp->EnergPmp : 0),
                            indicator("0.000", wp ? wp->EnergHydr : 0),
                            indicator("0.000", wp ? wp->JednZuzEnerg : 0),
                            indicator("0.0", wp ? wp->EtaSrednia * 100 : 0)};
    }
    Sets->SetRows(rows);
    FitBand(Zestawy, Sets);
}
