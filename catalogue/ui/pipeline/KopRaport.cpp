/*
 * Prints the calculation held in Kop: a title with the liquid's data and the total loss, then one
 * table row per element. Most labels hold functions instead of text, so Kop and Rura are read at
 * printing time and may be null, which leaves the values empty. Current links the bands: it starts
 * at -1, OnNeedData moves it forward, and the detail band prints the element it points at.
 */
#include "ProjectName.h"
#include "pipeline/KopRaport.h"

#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "opor.h"
#include "pipeline/PipelineUi.h"
#include "pipeline/r_opor.h"
#include "QRBand.h"
#include "QRLabel.h"
#include "QRSysData.h"
#include "QRTable.h"
#include "SysUtils.h"
#include "ZxMath.h"

#include <QFileInfo>
#include <algorithm>

namespace {

TQRLabel* Text(TQRBand* band, int left, int top, const QString& caption)
{
    auto* label = new TQRLabel(band, caption);
    label->SetBounds(left, top, 120, 17);
    return label;
}

} // namespace

TKopRaport::TKopRaport(QObject* owner) : TRaportPusty(owner)
{
    BuildPageHeader();
    BuildTitle();
    BuildColumnHeader();
    BuildDetail();
    // For three elements Current goes from -1 through 0, 1 and 2; the next request answers false
    // and leaves it at 2, so it does not run past the list.
    OnNeedData = [this](bool& more) {
        more = Kop && Current + 1 < Kop->ElList()->GetCount();
        if (more)
            ++Current;
    };
}

void TKopRaport::BuildPageHeader()
{
    KopNaglowek = new TQRBand(this, rbChild, 40);
    KopNaglowek->SetParentBand(Naglowek);
    Text(KopNaglowek, 0, 2, QStringLiteral("Projekt:"));
    ProjektLab = Value(KopNaglowek, 60, 2, 300, [this] { return ProjectName(Kop ? Kop->FileName() : QString()); }, Qt::AlignLeft);
    auto* page = new TQRSysData(KopNaglowek, qrsPageNumber, QStringLiteral("Strona "));
    page->SetBounds(560, 2, 130, 17);
    page->SetAlignment(Qt::AlignRight);
    auto* title = new TQRSysData(KopNaglowek, qrsReportTitle);
    title->SetBounds(0, 20, 690, 17);
    title->SetAlignment(Qt::AlignHCenter);
}

void TKopRaport::BuildTitle()
{
    TQRBand* band = TytulNaPustym;
    // Stays off until Prepare switches it on.
    band->SetEnabled(false);
    // A new generation; a line more for an incomplete total.
    band->BeforePrint = [this, band](bool&) {
        // Without this a second generation would begin at the last element and find no more rows
        // to print.
        Current = -1;
        // The six rows start at 4 and are 20 apart, so the last ends at 104 + 17 = 121 and fits in
        // 130. The extra line runs from 124 to 141 and needs the 150.
        band->SetHeight(Rura && !Rura->Failed().isEmpty() ? 150 : 130);
    };
    struct Row {
        const char* caption;
        std::function<QString()> value;
        const char* unit;
    };
    // Asks Kop at every call, so the report uses the flow that is current when it prints, not the
    // one present when it was built.
    const auto flow = [this]() -> TCieczPlyw* { return Kop ? Kop->Ciecz() : nullptr; };
    // The returned function outlives BuildTitle, so it holds flow and value by copy. The inner
    // lambda may capture by reference because it is used up within the same call.
    const auto number = [flow](const std::function<double(TCieczPlyw&)>& value) {
        return [flow, value] { return flow() ? FormatOrBrak([&] { return value(*flow()); }, "0.00") : QString(); };
    };
    // Viscosity is scaled from m2/s to mm2/s: 0.000001 prints as 1.00.
    const Row rows[] = {
        {"Ciecz:", [flow] { return flow() ? flow()->GetNazwa() : QString(); }, ""},
        {"Przepływ:", number([](TCieczPlyw& f) { return f.GetQm3h(); }), "[m3/h]"},
        {"Temperatura:", number([](TCieczPlyw& f) { return f.GetT(); }), "[°C]"},
        {"Gęstość:", number([](TCieczPlyw& f) { return f.GetRo(); }), "[kg/m3]"},
        {"Lepkość:", number([](TCieczPlyw& f) { return f.GetNi() * 1e6; }), "[mm2/s]"},
        {"Opór:", [this] { return Rura ? FormatFloat(QStringLiteral("0.00"), Rura->SumDH()) : QString(); }, "[m]"},
    };
    int top = 4;
    for (const Row& row : rows) {
        Text(band, 0, top, QString::fromUtf8(row.caption));
        Value(band, 110, top, 120, row.value);
        Text(band, 240, top, QString::fromUtf8(row.unit));
        top += 20;
    }
    // After the loop top is one row too far, so top - 20 puts the kPa figure on the line of the
    // loss in metres. A flow that is not null implies that Kop is not null either, so Kop needs no
    // test of its own.
    Value(band, 300, top - 20, 100, [this, flow] {
        return flow() ? FormatOrBrak([&] { return Kop->ElList()->dP(flow()) / 1000; }, "0.00") : QString();
    });
    Text(band, 410, top - 20, QStringLiteral("[kPa]"));
    // The total the window calls incomplete says so here too.
    Value(band, 0, top, 690, [this] { return Rura ? Rura->IncompleteSumText() : QString(); }, Qt::AlignLeft)
        ->SetTextColor(Qt::red);
}

void TKopRaport::BuildColumnHeader()
{
    NaglowekKolumn = new TQRBand(this, rbColumnHeader, 36);
    // The left positions repeat those of the columns in BuildDetail; change both together or the
    // headings no longer stand over their values.
    const struct {
        int left;
        const char* caption;
        const char* unit;
    } columns[] = {{0, "Lp.", ""},          {30, "Nazwa elementu", ""}, {250, "Ilość", ""},
                   {310, "Średnica", "[mm]"}, {380, "Opór", "[m]"},       {440, "V Przepływu", "[m/s]"},
                   {530, "Liczba Reynoldsa", ""}, {640, "Opór", "[kPa]"}};
    for (const auto& c : columns) {
        Text(NaglowekKolumn, c.left, 2, QString::fromUtf8(c.caption));
        Text(NaglowekKolumn, c.left, 18, QString::fromUtf8(c.unit));
    }
}

QString TKopRaport::ElemValue(const std::function<double()>& value, const QString& mask) const
{
    // The functions passed in use the element and the flow without testing them, so this check has
    // to come before value is called.
    if (!Kop || !Kop->Ciecz() || Current < 0 || Current >= Kop->ElList()->GetCount())
        return {};
    return FormatOrBrak(value, mask);
}

void TKopRaport::BuildDetail()
{
    Szczegoly = new TQRBand(this, rbDetail, 20);
    auto* row = new TQRTable(Szczegoly);
    row->SetBounds(0, 2, 690, 17);
    row->SetColumns({{0, 24, Qt::AlignRight},
                     {30, 215},
                     {250, 50, Qt::AlignRight},
                     {310, 60, Qt::AlignRight},
                     {380, 50, Qt::AlignRight},
                     {440, 80, Qt::AlignRight},
                     {530, 100, Qt::AlignRight},
                     {640, 50, Qt::AlignRight}});
    // One element per band: a long name wraps in its column and the band
    // grows with it, its values on the name's first line.
    Szczegoly->BeforePrint = [this, row](bool&) {
        row->SetRows({ElementRow()});
        Szczegoly->SetHeight(std::max(20, row->Top() + row->Height() + 1));
    };
}

QStringList TKopRaport::ElementRow() const
{
    if (!Kop || Current < 0 || Current >= Kop->ElList()->GetCount())
        return {};
    TElemAbstract* elem = Kop->ElList()->GetElem(Current);
    TCieczPlyw* flow = Kop->Ciecz();
    // Kept as a function, so nothing touches the flow until ElemValue has checked it, and an
    // exception from the division arises inside FormatOrBrak rather than here.
    const auto velocity = [elem, flow] { return CheckedDivide(flow->GetQ(), CircleArea(elem->d())); };
    return {QString::number(Current + 1),
            elem->Nazwa(),
            ElemValue([=] { return elem->l(); }, "0.0"),
            ElemValue([=] { return elem->d() * 1000; }, "0.0"),
            ElemValue([=] { return elem->dH(flow); }, "0.00"),
            ElemValue(velocity, "0.00"),
            ElemValue([=] { return Reynolds(elem->d(), velocity(), flow->GetNi()); }, "0.00"),
            ElemValue([=] { return elem->dP(flow) / 1000; }, "0.00")};
}

TQRLabel* TKopRaport::Value(TQRBand* band, int left, int top, int width, std::function<QString()> text,
                            Qt::Alignment align)
{
    auto* label = new TQRLabel(band);
    label->SetBounds(left, top, width, 17);
    label->SetAlignment(align);
    // The label keeps its own copy of the function and calls it at each printing, so anything the
    // function captures by reference or pointer must live as long as the report.
    label->OnPrint = [text = std::move(text)](QString& value) { value = text(); };
    return label;
}

void TKopRaport::Prepare()
{
    // The base prepares first; then the cursor goes back before the first element and the title
    // band, disabled since construction, is enabled.
    TRaportPusty::Prepare();
    Current = -1;
    TytulNaPustym->SetEnabled(true);
}

TKopReportForm::TKopReportForm(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Raport KOP"));
    QRep = new TKopRaport(this);
}
