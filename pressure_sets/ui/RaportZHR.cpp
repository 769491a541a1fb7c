#include "ProjectName.h"
#include "RaportZHR.h"

#include "QRBand.h"
#include "QRLabel.h"
#include "QRMemo.h"
#include "QRPaintBox.h"
#include "QRPrintable.h"
#include "ZHRPompa.h"
#include "ZHRSzafa.h"
#include "ZHRUi.h"
#include "ZHRZad.h"
#include "ZxMath.h"

#include <QFileInfo>
#include <QPainter>

namespace {

constexpr int kLine = 16;          // px per memo line
constexpr int kHeader = 20;
constexpr int kSchematicH = 330;

// Column captions with their widths in design pixels.
const QList<QPair<QString, int>> kHourColumns{
    {"Godz.", 50},     {"Pks [MPa]", 82}, {"Pkt [MPa]", 82}, {"Q [m3/h]", 82}, {"Hss [m]", 82},
    {"Hw [m]", 82},    {"Hs [m]", 82},    {"Hst [m]", 82},   {"Ht [m]", 82}};
const QList<QPair<QString, int>> kSetColumns{
    {"Nazwa", 160},  {"N", 30},       {"Sterowanie", 78}, {"Pd[MPa]", 58},    {"Pg[MPa]", 58},
    {"U [m*h]", 62}, {"Ep[kWh]", 66}, {"Eh[kWh]", 66},    {"e [kWh/m3]", 72}, {"ETAśr [%]", 66}};

QList<TQRMemo*> Columns(TQRBand* band, const QList<QPair<QString, int>>& columns, int rows, Qt::Alignment align)
{
    QList<TQRMemo*> memos;
    int x = 0;
    for (const auto& c : columns) {
        auto* head = new TQRLabel(band, c.first);
        head->SetBounds(x, 0, c.second, kHeader);
        head->SetAlignment(Qt::AlignHCenter);
        auto* memo = new TQRMemo(band);
        memo->SetBounds(x, kHeader, c.second, rows * kLine + 4);
        memo->SetAlignment(align);
        memos << memo;
        x += c.second;
    }
    return memos;
}

} // namespace

TRaportZHR::TRaportZHR(QObject* owner, TZHRZad* task, const QString& title,
                       std::function<void(QPainter&, const QRect&)> schematic)
    : TRaportPusty(owner), task_(task), schematic_(std::move(schematic))
{
    TytulNaPustym->SetHeight(50);
    Tytul = new TQRLabel(TytulNaPustym, title);
    Tytul->SetBounds(0, 0, 700, 22);
    QFont bold = Font();
    bold.setBold(true);
    Tytul->SetFont(bold);
    Projekt = new TQRLabel(TytulNaPustym);
    Projekt->SetBounds(0, 24, 700, 20);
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

    Godziny = new TQRBand(this, rbChild, kHeader + 24 * kLine + 10);
    Godziny->SetParentBand(dane);
    HourColumns = Columns(Godziny, kHourColumns, 24, Qt::AlignRight);

    Zestawy = new TQRBand(this, rbChild, 40);
    Zestawy->SetParentBand(Godziny);
    auto* zestawyLab = new TQRLabel(Zestawy, QStringLiteral("Dobrane zestawy hydroforowe"));
    zestawyLab->SetBounds(0, 0, 400, 20);
    zestawyLab->SetFont(bold);
    // The columns below the caption, as tall as the list.
    ZestawyTab = new TQRBand(this, rbChild, kHeader + kLine);
    ZestawyTab->SetParentBand(Zestawy);
    SetColumns = Columns(ZestawyTab, kSetColumns, 1, Qt::AlignRight);
    // The count stands centred, clear of the control text that follows it.
    SetColumns[0]->SetAlignment(Qt::AlignLeft);
    SetColumns[1]->SetAlignment(Qt::AlignHCenter);
    SetColumns[2]->SetAlignment(Qt::AlignLeft);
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
    QList<QStringList> cols(HourColumns.size());
    for (int h = 1; h <= 24; ++h) {
        const double q = task_->Qs(h);
        cols[0] << QString::number(h);
        cols[1] << ZHRText(" 0.000", HeadToMPa(task_->Pks(h)));
        cols[2] << ZHRText(" 0.000", HeadToMPa(task_->Pkt(h)));
        cols[3] << ZHRText(" 0.000", q);
        cols[4] << ZHRText(" 0.000", task_->SuctionLoss(q));
        cols[5] << ZHRText(" 0.000", task_->GetHw(h));
        cols[6] << ZHRText(" 0.000", task_->GetHs(h));
        cols[7] << ZHRText(" 0.000", task_->DischargeLoss(q));
        cols[8] << ZHRText(" 0.000", task_->GetHt(h));
    }
    for (int c = 0; c < HourColumns.size(); ++c)
        HourColumns[c]->SetLines(cols[c]);
}

void TRaportZHR::FillSets()
{
    const int count = task_->GetPompaCount();
    Zestawy->SetEnabled(count > 0);
    ZestawyTab->SetEnabled(count > 0);
    ZestawyTab->SetHeight(kHeader + count * kLine + 10);
    QList<QStringList> cols(SetColumns.size());
    for (int k = 0; k < count; ++k) {
        TZHRPompa* set = task_->GetZHRPompa(k);
        if (!set)
            continue;
        const TZHRZadWorkParam* wp = ZHRWorkParam(set);
        const auto indicator = [&](int col, const char* mask, double v) { cols[col] << (wp ? ZHRText(mask, v) : QString()); };
        cols[0] << set->GetNazwa().trimmed();
        cols[1] << QString::number(set->PumpCount);
        cols[2] << (set->GetKaskada() ? QStringLiteral("Kaskada") : QStringLiteral("Falownik"));
        cols[3] << ZHRText("0.000", HeadToMPa(set->Nastawy->Pd));
        cols[4] << ZHRText("0.000", HeadToMPa(set->Nastawy->Pg));
        indicator(5, "0.000", wp ? wp->Uchyb : 0);
        indicator(6, "0.000", wp ? wp->EnergPmp : 0);
        indicator(7, "0.000", wp ? wp->EnergHydr : 0);
        indicator(8, "0.000", wp ? wp->JednZuzEnerg : 0);
        indicator(9, "0.0", wp ? wp->EtaSrednia * 100 : 0);
    }
    for (int c = 0; c < SetColumns.size(); ++c) {
        SetColumns[c]->SetLines(cols[c]);
        SetColumns[c]->SetHeight(count * kLine + 4);
    }
}
