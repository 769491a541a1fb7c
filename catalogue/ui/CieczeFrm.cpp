#include "CieczeFrm.h"

#include "hydraulics/Ciecze.h"
#include "CanvasRoutines.h"
#include "DbgEx.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "PathResolver.h"
#include "Settings.h"
#include "SpecDrawData.h"
#include "Table.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kTableName = QStringLiteral("ciecze.dbf");
constexpr double kGridRight = 90; // frame units
constexpr double kPvTitleX = 87;
constexpr double kTTitleX = 50; // the temperature axis' title, under its scale

// A length in frame units that never gets thinner than minPixels.
void SetPartUnit(TScalableDrawUnit& unit, double parts, double minPixels)
{
    unit.SetDefaultVal(parts);
    unit.SetDefUnit(duPart);
    unit.SetMin(minPixels);
    unit.SetMinUnit(duPixel);
    unit.SetCheckMin(true);
}

QFont DiagramFont()
{
    return QFont(QStringLiteral("Arial"));
}

// The width in pixels of the widest of texts written on the diagram in font
// at height.
int TextWidthOnDiagram(const TDiagram& diagram, const QFont& font, const TScalableDrawUnit& height,
                       const QStringList& texts)
{
    QImage probe(1, 1, QImage::Format_ARGB32);
    QPainter canvas(&probe);
    TSpecDrawData dd;
    dd.Canvas = &canvas;
    dd.SetMapping(TRealRect{0, 100, 100, 0}, diagram.rect());
    canvas.setFont(font);
    dd.SetFontHeight(height);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, CanvasTextWidth(canvas, text));
    return widest;
}

// The table's folder: the data folder when the file is there.
QString LiquidsFolder()
{
    if (!BaseDir.isEmpty() && QFileInfo::exists(ResolvePath(BaseDir, kTableName)))
        return BaseDir;
    return ProgramDir;
}

} // namespace

TCieczeForm::TCieczeForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ciecze"));
    resize(620, 401);
    CreateControls();
    CreateDiagramItems();
    OpenTable();
    FitListPane();
}

TCieczeForm::~TCieczeForm()
{
    // A window going away shows no further liquid.
    CieczeTab->AfterScroll = nullptr;
    CieczeTab->SetFiltered(false);
    CieczeTab->Close();
    DBGridEx1->SetDataSource(nullptr);
}

void TCieczeForm::CreateControls()
{
    CieczeTab = new TTable(&components_);
    CieczeDataSrc = new TDataSource(&components_);
    CieczeDataSrc->SetDataSet(CieczeTab);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);
    DBGridEx1 = new TDBGridEx(Splitter1);
    DBGridEx1->setObjectName(QStringLiteral("DBGridEx1"));
    DBGridEx1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEx1->SetColumns({{QStringLiteral("NAZWA"), QString(), 135}});
    DBGridEx1->SetDataSource(CieczeDataSrc);
    Diagram = new TDiagram(Splitter1);
    Diagram->setObjectName(QStringLiteral("Diagram"));
    Splitter1->addWidget(DBGridEx1);
    Splitter1->addWidget(Diagram);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({157, 620 - 157 - 96});

    Panel1 = new QWidget(this);
    Panel1->setFixedWidth(96);
    OKBtn = new QPushButton(QStringLiteral("OK"), Panel1);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Anuluj"), Panel1);
    auto* buttons = new QVBoxLayout(Panel1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(Panel1);
}

void TCieczeForm::CreateDiagramItems()
{
    Diagram->SetMaxXR(100);
    Diagram->SetMaxYR(1);
    Diagram->SetGridLeft(25);
    Diagram->SetGridRight(kGridRight);
    Diagram->SetGridBottom(10);
    Diagram->SetGridTop(90);
    Diagram->SetXCells(5);
    Diagram->SetYCells(5);
    Diagram->SetDecXScale(0);
    Diagram->SetGridType(dgtDotGrSolidFr);
    Diagram->SetBackColor(Qt::white);
    Diagram->SetGridColor(Qt::black);
    Diagram->SetFirstDescr(false);
    Diagram->SetLastDescr(false);
    Diagram->SetFont(DiagramFont());
    TScalableDrawUnit fontHeight;
    SetPartUnit(fontHeight, 4, 6);
    Diagram->SetFontHeight(&fontHeight);

    RoFun = AddCurve(Qt::magenta, 10, 5000);
    RoFun->OnValue = [this](double x, double& y) { RoFunValue(x, y); };
    NiFun = AddCurve(Qt::darkGreen, 23, 1000);
    NiFun->OnValue = [this](double x, double& y) { NiFunValue(x, y); };
    PvFun = AddCurve(Qt::blue, 98, 5000);
    PvFun->OnValue = [this](double x, double& y) { PvFunValue(x, y); };

    RoDiagDescr = AddLabel(QStringLiteral("Ro[kg/m3]"), 0.5, RoFun->GetColor());
    NiDiagDescr = AddLabel(QStringLiteral("Ni [cSt]"), 20, NiFun->GetColor());
    DiagDescr1 = AddLabel(QStringLiteral("Pv [kPa]"), kPvTitleX, PvFun->GetColor());
    AddLabel(QStringLiteral("T [°C]"), kTTitleX, Qt::black)->SetY(4);
    Diagram->installEventFilter(this);
}

bool TCieczeForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Diagram && e->type() == QEvent::Resize)
        FitRightMargin();
    return QDialog::eventFilter(watched, e);
}

// The vapour pressure scale stands right-aligned at its column and its
// title at a fixed place; on a diagram too narrow for them the frame's right
// edge moves left and the title in, so that the scale never overlaps the
// frame and the title is never cut.
void TCieczeForm::FitRightMargin()
{
    const double width = Diagram->width();
    if (width <= 0)
        return;
    const double gap = 4; // pixels
    const int scale = TextWidthOnDiagram(*Diagram, Diagram->GetFont(), *Diagram->GetFontHeight(), PvFun->YScaleTexts());
    const int title = TextWidthOnDiagram(*Diagram, DiagDescr1->Font(), *DiagDescr1->FontHeight(), {DiagDescr1->Text()});
    Diagram->SetGridRight(std::min(kGridRight, PvFun->GetYScaleCol() - (scale + gap) * 100 / width));
    DiagDescr1->SetX(std::min(kPvTitleX, 100 - (title + gap) * 100 / width));
}

TDiagFunction* TCieczeForm::AddCurve(const QColor& color, double yScaleCol, double maxYR)
{
    auto* curve = new TDiagFunction(&components_);
    curve->SetDiagram(Diagram);
    curve->SetWholeRng(false);
    curve->SetColor(color);
    TScalableDrawUnit width;
    SetPartUnit(width, 0.5, 1);
    curve->SetLineWidth(&width);
    curve->SetDecYScale(0);
    curve->SetFirstDescr(true);
    curve->SetLastDescr(true);
    curve->SetYScaleCol(yScaleCol);
    curve->SetMaxYR(maxYR);
    return curve;
}

TDiagDescr* TCieczeForm::AddLabel(const QString& text, double x, const QColor& color)
{
    auto* label = new TDiagDescr(&components_);
    label->SetFontColor(color);
    label->SetDiagram(Diagram);
    label->SetText(text);
    label->SetX(x);
    label->SetY(98);
    label->SetParentFont(false);
    label->SetFont(DiagramFont());
    TScalableDrawUnit height;
    SetPartUnit(height, 4, 6);
    label->SetFontHeight(&height);
    return label;
}

void TCieczeForm::OpenTable()
{
    CieczeTab->SetDatabaseName(LiquidsFolder());
    CieczeTab->SetTableName(kTableName);
    // Records without a point method are no liquids to show.
    CieczeTab->OnFilterRecord = [](TDataSet* table, bool& accept) {
        try {
            accept = !table->FieldByName(QStringLiteral("H_MET"))->AsString().trimmed().isEmpty();
        } catch (const std::exception&) {
            accept = false;
        }
    };
    CieczeTab->AfterScroll = [this](TDataSet*) { ShowCurrentLiquid(); };
    CieczeTab->SetFiltered(true);
    CieczeTab->Open();
}

// The list's pane is as wide as its row numbers, names and scroll bar need,
// so that no name is cut; the diagram gives up the rest.
void TCieczeForm::FitListPane()
{
    const int list = 2 * DBGridEx1->frameWidth() + DBGridEx1->verticalHeader()->sizeHint().width()
                     + DBGridEx1->columnWidth(0) + DBGridEx1->verticalScrollBar()->sizeHint().width();
    const QList<int> sizes = Splitter1->sizes();
    if (list > sizes[0])
        Splitter1->setSizes({list, sizes[1] - (list - sizes[0])});
}

TCieczRodzaj* TCieczeForm::CreateCiecz(TComponent* AOwner)
{
    return CreateCieczFromTable(CieczeTab, AOwner);
}

bool TCieczeForm::Execute()
{
    return exec() == QDialog::Accepted;
}

void TCieczeForm::ShowCurrentLiquid()
{
    ciecz_.reset();
    try {
        TakeLiquid(std::unique_ptr<TCieczRodzaj>(CreateCiecz(nullptr)));
    } catch (const std::exception&) {
        ciecz_.reset(); // no liquid for this record: the ranges stay
    }
    Diagram->Repaint();
}

void TCieczeForm::TakeLiquid(std::unique_ptr<TCieczRodzaj> kind)
{
    const double tMin = kind->GetTMin();
    const double tMax = kind->GetTMax();
    // Density and viscosity are largest at the lowest temperature, vapour
    // pressure at the highest. A liquid without property functions raises
    // here, before the diagram changes.
    const double ro = kind->RoAtT(tMin);
    const double ni = kind->NiAtT(tMin) * NiFactor;
    const double pv = kind->PvAtT(tMax) * PvFactor;
    ciecz_ = std::move(kind);
    FitXRange(tMin, tMax);
    for (TDiagFunction* curve : {RoFun, NiFun, PvFun}) {
        curve->SetMinXRDraw(tMin);
        curve->SetMaxXRDraw(tMax);
    }
    RoFun->AdjustMaxYR(ro);
    NiFun->AdjustMaxYR(ni);
    PvFun->AdjustMaxYR(pv);
    FitRightMargin();
}

// From 0 °C for liquids above freezing, otherwise symmetric about 0 °C (or
// up to 0 °C for liquids that exist only below it).
void TCieczeForm::FitXRange(double tMin, double tMax)
{
    if (tMax > 0 && tMin >= 0) {
        Diagram->SetMinXR(0);
        Diagram->AdjustMaxXR(tMax);
    } else if (tMax > 0) {
        Diagram->AdjustMaxXR(std::max(tMax, -tMin));
        Diagram->SetMinXR(-Diagram->GetMaxXR());
    } else {
        Diagram->AdjustMaxXR(-tMin);
        Diagram->SetMinXR(-Diagram->GetMaxXR());
        Diagram->SetMaxXR(0);
    }
}

void TCieczeForm::RoFunValue(double x, double& y) const
{
    if (ciecz_)
        y = ciecz_->RoAtT(x);
}

void TCieczeForm::NiFunValue(double x, double& y) const
{
    if (ciecz_)
        y = ciecz_->NiAtT(x) * NiFactor;
}

void TCieczeForm::PvFunValue(double x, double& y) const
{
    if (ciecz_)
        y = ciecz_->PvAtT(x) * PvFactor;
}
