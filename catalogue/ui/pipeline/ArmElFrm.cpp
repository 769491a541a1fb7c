/*
 * Shows one pipeline element on four tabs: data, loss curve, drawing and description. SetElement
 * takes the database from the element and calls RefreshView, which refills all the tabs;
 * SetCieczPlyw only redraws the curve. The loss curve needs both an element and a flow, so it
 * reads zero until both are set, in either order. Missing tables, drawings or descriptions leave
 * their place empty and raise no error.
 */
#include "pipeline/ArmElFrm.h"

#include "MdiContents.h"
#include "databases/DBArm.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/KopZadU.h"
#include "makers/Producent.h"
#include "ObjView.h"
#include "PaintBox.h"
#include "pipeline/PipelineUi.h"
#include "PompDXF.h"
#include "RysFrm.h"
#include "SpecDrawData.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPainter>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const TElemFormRegistration<TArmElemForm> ArmElemFormRegistration("TArmElemForm");

// Flow [m3/h] at 20 m/s in a pipe of diameter d [m]: d^2 * 3600 * 20 * pi / 4.
constexpr double kFlowAt20ms = 226194.67105846511318;
constexpr double kWorldW = 640, kWorldH = 480; // the drawing's world rectangle

// Gives an empty string for a null table or when the field cannot be read, so callers need no
// checks of their own.
QString FieldText(TDataSet* table, const char* field)
{
    try {
        return table ? table->FieldByName(QLatin1String(field))->AsString().trimmed() : QString();
    } catch (const EDatabaseError&) {
        return {};
    }
}

} // namespace

TArmElemForm::TArmElemForm(QWidget* parent) : TElemAbstPrzeplFrm(parent)
{
    setWindowTitle(QStringLiteral("Element"));
    Pakiet = new QTabWidget(this);
    Pakiet->setObjectName(QStringLiteral("Pakiet"));
    Pakiet->addTab(DanePage(), QStringLiteral("Dane"));
    Pakiet->addTab(CharPage(), QStringLiteral("Charakterystyka"));
    Pakiet->addTab(RysunekPage(), QStringLiteral("Rysunek"));
    Opis = new TObjectView(this);
    Opis->setObjectName(QStringLiteral("Opis"));
    Pakiet->addTab(Opis, QStringLiteral("Opis"));
    ZamknijBtn = new QPushButton(QStringLiteral("Zamknij"), this);
    ZamknijBtn->setObjectName(QStringLiteral("ZamknijBtn"));
    // Shown among the task windows, it closes its frame along with itself.
    connect(ZamknijBtn, &QPushButton::clicked, this, [this] {
        if (auto* frame = MdiFrameOf(this))
            frame->close();
        else
            accept();
    });
    OKBtn->hide();
    AnulujBtn->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pakiet, 1);
    layout->addWidget(ZamknijBtn, 0, Qt::AlignRight);
    setMinimumSize(400 + 8, 250 + 30);
    resize(560, 440);
}

TArmElemForm::~TArmElemForm() = default;

QWidget* TArmElemForm::DanePage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    NazwaEd = ShowRow(page, form, QStringLiteral("Nazwa"), QStringLiteral("NazwaEd"));
    SrednicaEd = ShowRow(page, form, QStringLiteral("Średnica"), QStringLiteral("SrednicaEd"));
    return page;
}

QWidget* TArmElemForm::CharPage()
{
    CharDiag = MakeDiagram(this, QStringLiteral("CharDiag"), 5, 5);
    FunDH = AddCurve(&items_, CharDiag, Qt::blue);
    FunDH->OnValue = [this](double x, double& y) { y = LossAt(x); };
    AddLabel(&items_, CharDiag, QStringLiteral("Przepływ [m3/h]"), 70, 4);
    AddLabel(&items_, CharDiag, QStringLiteral("Opór przepływu [m]"), 12, 98);
    return CharDiag;
}

QWidget* TArmElemForm::RysunekPage()
{
    auto* page = new QWidget(this);
    Rysunek = new TPaintBox(page);
    Rysunek->setObjectName(QStringLiteral("Rysunek"));
    Rysunek->OnPaint = [this](QPainter& painter) { PaintDrawing(painter); };
    ZoomBtn = new QToolButton(page);
    ZoomBtn->setObjectName(QStringLiteral("ZoomBtn"));
    ZoomBtn->setText(QStringLiteral("+"));
    connect(ZoomBtn, &QToolButton::clicked, this, [this] { ShowDrawing(); });
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(Rysunek, 1);
    layout->addWidget(ZoomBtn, 0, Qt::AlignTop);
    return page;
}

// Does nothing if no element can be made from the record. Ownership is set so that the base
// destructor deletes the element. The water is created with flow 0 because LossAt passes its own
// flow for each point, and ownFlow_ keeps it alive while the base class points to it.
void TArmElemForm::LoadCurrentElem(TDBArmatura* db)
{
    TElemAbstract* elem = CreateElemFromDB(db);
    if (!elem)
        return;
    elem->Setl(1);
    SetOwnsElement(true);
    SetElement(elem);
    ownFlow_ = std::make_unique<TComponent>();
    SetCieczPlyw(CreateCieczPlywH2O(ownFlow_.get(), 20, 0));
    RefreshView();
}

void TArmElemForm::SetElement(TElemAbstract* Element)
{
    TElemAbstPrzeplFrm::SetElement(Element);
    // Elements of other classes have no database; baza_ is then null and RefreshView falls back on
    // the element's own name. It must be set before RefreshView reads it.
    auto* element = qobject_cast<TElement*>(Element);
    baza_ = element ? element->Baza() : nullptr;
    RefreshView();
}

void TArmElemForm::SetCieczPlyw(TCieczPlyw* Flow)
{
    TElemAbstPrzeplFrm::SetCieczPlyw(Flow);
    UpdateChar();
}

void TArmElemForm::RefreshView()
{
    TElemAbstract* elem = Element();
    NazwaEd->setText(baza_ ? FieldText(baza_->GetA(), "ELEMENT") : elem ? elem->Nazwa() : QString());
    SrednicaEd->setText(baza_ ? FieldText(baza_->GetA(), "SREDNICA") : QString());
    LoadDrawing();
    UpdateChar();
    LoadOpis();
}

void TArmElemForm::LoadDrawing()
{
    // Dropped first, so an element without a drawing does not keep the previous one.
    drawing_.reset();
    if (!baza_ || !baza_->GetG() || !baza_->Producent())
        return;
    // Producer id "abc" and G_Met "7" give schematy/r_abc.7 under the producer's PIPES directory.
    // FieldText trims the field, as padding would spoil the file name.
    const QString name = QStringLiteral("r_") + baza_->GetProdId() + u'.' + FieldText(baza_->GetG(), "G_Met");
    const QString file = QDir(baza_->Producent()->GetBaseDir(QStringLiteral("PIPES")))
                             .filePath(QStringLiteral("schematy/") + name);
    if (!QFileInfo::exists(file))
        return;
    // Loaded into a local first: if loading throws, drawing_ stays null and no half-read drawing
    // is painted.
    auto drawing = std::make_unique<TPompDXFDrawing>();
    try {
        drawing->LoadFromFileWithData(file, baza_->GetG());
    } catch (const Exception&) {
        return; // a damaged drawing is not shown
    }
    drawing_ = std::move(drawing);
    Rysunek->update();
}

void TArmElemForm::PaintDrawing(QPainter& painter)
{
    if (!drawing_)
        return;
    TSpecDrawData context;
    context.Canvas = &painter;
    // The vertical range is given as 480 to 0, against the painter's downward y, so the drawing's
    // y grows upwards.
    context.SetMapping(TRealRect{0, kWorldH, kWorldW, 0}, Rysunek->rect());
    drawing_->Draw(context);
}

void TArmElemForm::ShowDrawing()
{
    if (!drawing_)
        return;
    auto* viewer = new TRysForm(this);
    viewer->SetDrawingName(QStringLiteral("Rysunek"));
    viewer->Drawing = drawing_.get();
    viewer->show();
}

double TArmElemForm::LossAt(double Qm3h)
{
    // Zero stands for "no loss known". Exceptions stop here because the diagram calls this through
    // OnValue, and they must not escape into Qt's event handling.
    if (!Element() || !CieczPlyw())
        return 0;
    try {
        return DHAtFlow(*Element(), *CieczPlyw(), Qm3h);
    } catch (const std::exception&) {
        return 0;
    }
}

void TArmElemForm::UpdateChar()
{
    TElemAbstract* elem = Element();
    if (!elem)
        return;
    // kFlowAt20ms holds 3600 * 20 * pi; the division by 4 is done here. A diameter of 0.1 m gives
    // 0.01 * 226194.67 / 4, about 565.5 m3/h. With a zero diameter the axis keeps the maximum of 1
    // set below.
    const double qMax = elem->d() * elem->d() * kFlowAt20ms / 4;
    CharDiag->SetMaxXR(1);
    if (qMax > 0)
        CharDiag->AdjustMaxXR(qMax);
    // Reads the axis end back after the adjustment, so the Y scale fits the loss at the right edge
    // actually shown. The X axis therefore has to be set first.
    if (CieczPlyw())
        FunDH->AdjustMaxYR(LossAt(CharDiag->GetMaxXR()));
    CharDiag->Repaint();
}

void TArmElemForm::LoadOpis()
{
    Opis->Clear();
    if (!baza_ || !baza_->GetT() || !baza_->GetB())
        return;
    // The OPIS field is the key into the description table. FindKey moves that table to the
    // matching record, which is the one then loaded; an empty key is not looked up.
    const QString key = FieldText(baza_->GetT(), "OPIS");
    try {
        if (!key.isEmpty() && baza_->GetB()->FindKey({key}))
            LoadObjectViewFromTable(Opis, baza_->GetB());
    } catch (const Exception&) {
        Opis->Clear(); // a damaged description is not shown
    }
}
