/*
 * Builds the pump filter's window and ties its widgets to the handlers that run the passes. The
 * constructor makes the criteria column, the tabs with picture and area diagram, the hint memo and
 * the status row, then the diagram items and the panel hints, and last the area list, as these
 * need the widgets made before them. An accepted number reaches its handler through the edit's
 * OnAccept, a choice through its button's click. The handlers share these widgets and rewrite
 * their texts. On destruction the task's callback is cut first, and the areas go before the
 * diagram items.
 */
#include "filters/FiltZadFrmU.h"

#include "areas/ObszCharMgrU.h"
#include "DiagDescr.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "EditN.h"
#include "filters/FiltOptForm.h"
#include "filters/KonstrForm.h"
#include "filters/TypyForm.h"
#include "filters/ZastosForm.h"
#include "FlowUnits.h"
#include "NumberEdit.h"
#include "ObjView.h"
#include "ProgramTitle.h"
#include "search/PmpZnalFrm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// No other code here names this object: its construction during static initialisation is what
// counts, so it must not be dropped as unused.
const TZadFormRegistration<TFiltrPompZad, TFiltrPompForm> FiltrPompFormRegistration;

// How often the counters are refreshed during a pass; RunFilter refreshes them once more at its
// end, so a longer interval would not leave old figures behind.
constexpr int kTimerMs = 500;

QLabel* YellowLabel(const QString& text, QWidget* parent, int pointSize)
{
    auto* label = new QLabel(text, parent);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(pal);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

} // namespace

// The flow factor and decimals are remembered from the start, as ShowFlowInTheUnit needs to know
// in which unit the flow edit was last written. items_ is made before the body runs, since
// CreateDiagramItems hands it to the diagram items as their owner.
TFiltrPompForm::TFiltrPompForm(QWidget* parent) : TZadForm(parent), items_(std::make_unique<TComponent>()), flowPerM3h_(M3hToFlowUnit(1)), flowDecimals_(FlowResultDecimals())
{
    setObjectName(QStringLiteral("FiltrPompForm"));
    // Messages and dialogs go through these two members, so the handlers never call QMessageBox or
    // exec themselves and either can be replaced by assigning another function.
    ShowMessage = [this](const QString& text) { QMessageBox::warning(this, ProgramTitle(), text); };
    ExecDialog = [](QDialog* dialog) { return dialog->exec() == QDialog::Accepted; };
    ZastosForm = new TZastosForm(this);
    KonstrForm = new TKonstrForm(this);
    TypyForm = new TTypyForm(this);
    FiltOptForm = new TFiltOptForm(this);

    auto* top = new QHBoxLayout;
    top->addWidget(CreateCriteriaColumn());
    // The stretch of 1 gives spare width to the tabs; the criteria column keeps the width its
    // contents ask for.
    top->addWidget(CreateRightPart(), 1);
    auto* hintPanel = new QWidget(this);
    auto* hintLayout = new QVBoxLayout(hintPanel);
    hintLayout->setContentsMargins(2, 0, 2, 0);
    HintMemo = new QPlainTextEdit(hintPanel);
    HintMemo->setObjectName(QStringLiteral("HintMemo"));
    HintMemo->setReadOnly(true);
    // Four lines (the longest hint's three and one more where the window's
    // width wraps it), with the half line the memo keeps below its last.
    HintMemo->setFixedHeight(int(std::ceil(4.5 * HintMemo->fontMetrics().lineSpacing() +
                                           2 * HintMemo->document()->documentMargin())) +
                             2 * HintMemo->frameWidth());
    hintLayout->addWidget(HintMemo);
    auto* statusPanel = new QWidget(this);
    auto* status = new QHBoxLayout(statusPanel);
    status->setContentsMargins(2, 0, 2, 2);
    Postep = new QProgressBar(statusPanel);
    Postep->setObjectName(QStringLiteral("Postep"));
    Postep->setTextVisible(false);
    Postep->setMaximumWidth(200);
    MsgPanel = new QLabel(statusPanel);
    MsgPanel->setObjectName(QStringLiteral("MsgPanel"));
    status->addWidget(Postep);
    status->addWidget(MsgPanel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top, 1);
    layout->addWidget(hintPanel);
    layout->addWidget(statusPanel);

    // Only created here; RunFilter starts it for a pass and stops it afterwards.
    Timer = new QTimer(this);
    Timer->setInterval(kTimerMs);
    connect(Timer, &QTimer::timeout, this, &TFiltrPompForm::TimerTimer);
    resize(760, 560);
    CreateDiagramItems();
    FormCreate();
    SetPanelHints();
    // Needs both the diagram and the scale function, so it comes after CreateRightPart and
    // CreateDiagramItems.
    Areas = std::make_unique<TObszarCharList>(diagObszary, dfunObszScale);
}

TFiltrPompForm::~TFiltrPompForm()
{
    // The callback holds this window's pointer, and the task still exists at this point, so it
    // must not be able to call back into a window that is going.
    if (TFiltrPompZad* task = GetTask())
        task->OnPompaAdded = nullptr;
    // The areas and the diagram items go before the diagram they are on.
    Areas.reset();
    items_.reset();
    // Created without a parent in PokazBtnClick, so it is deleted here; where there is none,
    // deleting null does nothing.
    delete ZnalezForm.data();
}

// Null when no task is bound or when it is of another class, so callers that can run without one
// have to test it.
TFiltrPompZad* TFiltrPompForm::GetTask() const { return qobject_cast<TFiltrPompZad*>(Zadanie()); }

QWidget* TFiltrPompForm::CreateCriteriaColumn()
{
    auto* column = LeftPanel = new QWidget(this);
    column->setObjectName(QStringLiteral("LeftPanel"));
    // Without this the column would not paint the palette colour set below.
    column->setAutoFillBackground(true);
    QPalette pal = column->palette();
    pal.setColor(QPalette::Window, QColor(0x24, 0x99, 0xB4));
    column->setPalette(pal);
    // At least 250 px, wider where a choice's caption needs it.
    column->setMinimumWidth(250);
    // Fixed across: the layout gives the column its size hint, bounded by the minimum above.
    // KeepRoomBesideTheCriteria relies on this when it compares the hint with the present width.
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* v = new QVBoxLayout(column);
    PokazBtn = new QPushButton(QStringLiteral("Pokaż"), column);
    PokazBtn->setObjectName(QStringLiteral("PokazBtn"));
    // Nothing is found yet; RunFilter enables the button when the count allows the list.
    PokazBtn->setEnabled(false);
    connect(PokazBtn, &QPushButton::clicked, this, &TFiltrPompForm::PokazBtnClick);
    v->addWidget(PokazBtn);
    v->addWidget(YellowLabel(QStringLiteral("F I L T R Y"), column, 14), 0, Qt::AlignHCenter);
    LicznikLab = YellowLabel(QStringLiteral("      0"), column, 12);
    LicznikLab->setObjectName(QStringLiteral("LicznikLab"));
    auto* counter = new QHBoxLayout;
    counter->addWidget(LicznikLab);
    counter->addWidget(new QLabel(QStringLiteral("Liczba dostępnych pomp"), column), 1);
    v->addLayout(counter);
    sbtnZakres = new QToolButton(column);
    sbtnZakres->setObjectName(QStringLiteral("sbtnZakres"));
    sbtnZakres->setText(QStringLiteral("Tolerancja"));
    connect(sbtnZakres, &QToolButton::clicked, this, &TFiltrPompForm::sbtnZakresClick);
    v->addWidget(sbtnZakres, 0, Qt::AlignLeft);
    // The two range texts are placeholders until TimerTimer writes the found ranges and the flow
    // unit in use.
    ZakrQLab = new QLabel(QStringLiteral("(0..200)  [ m3/h ]"), column);
    ZakrQLab->setObjectName(QStringLiteral("ZakrQLab"));
    ZakrTempLab = new QLabel(QStringLiteral("(0..200) [ °C ]"), column);
    ZakrTempLab->setObjectName(QStringLiteral("ZakrTempLab"));
    // The panels create the edits and buttons and hand them back through reference parameters, so
    // names, fields and handlers can be set only after these calls.
    QPanel = CreateNumberPanel(column, "QPanel", "&Q wydajność", Q_Edit, ZakrQLab);
    HPanel = CreateNumberPanel(column, "HPanel", "&H wysokość podn.", H_Edit, nullptr);
    TempPanel = CreateNumberPanel(column, "TempPanel", "&T temperatura", TempEdit, ZakrTempLab);
    ZastPanel = CreateChoicePanel(column, "ZastPanel", "Przewidywane zastosowania", ZastBtn);
    KonstrPanel = CreateChoicePanel(column, "KonstrPanel", "Konstrukcja pompy", KonstrBtn);
    TypPanel = CreateChoicePanel(column, "TypPanel", "Typ (oznaczenie handlowe)", TypyBtn);
    Q_Edit->setObjectName(QStringLiteral("Q_Edit"));
    H_Edit->setObjectName(QStringLiteral("H_Edit"));
    TempEdit->setObjectName(QStringLiteral("TempEdit"));
    // An empty edit sets no criterion; the ranges the kept pumps allow are
    // checked on accepting, with their own words.
    SetNumberField(Q_Edit, [] {
        TNumberField field = FlowField(QStringLiteral("Q"));
        field.emptyIsZero = true;
        return field;
    });
    SetNumberField(H_Edit, {QStringLiteral("H [m]"), 0, FieldRange::kHeight, false, {}, true});
    SetNumberField(TempEdit, {QStringLiteral("T [°C]"), FieldRange::kLiquidTemperatureMin,
                              FieldRange::kLiquidTemperatureMax, false, {}, true});
    ZastBtn->setObjectName(QStringLiteral("ZastBtn"));
    KonstrBtn->setObjectName(QStringLiteral("KonstrBtn"));
    TypyBtn->setObjectName(QStringLiteral("TypyBtn"));
    // An edit reports through OnAccept, and the handler answers through accept whether the value
    // may stand. The pass itself starts later, from the event loop.
    Q_Edit->OnAccept = [this](QObject*, bool& accept) { Q_EditAccept(accept); };
    H_Edit->OnAccept = [this](QObject*, bool& accept) { H_EditAccept(accept); };
    TempEdit->OnAccept = [this](QObject*, bool& accept) { TempEditAccept(accept); };
    connect(ZastBtn, &QPushButton::clicked, this, &TFiltrPompForm::ZastBtnClick);
    connect(KonstrBtn, &QPushButton::clicked, this, &TFiltrPompForm::KonstrBtnClick);
    connect(TypyBtn, &QPushButton::clicked, this, &TFiltrPompForm::TypyBtnClick);
    for (QWidget* panel : {QPanel, HPanel, TempPanel, ZastPanel, KonstrPanel, TypPanel})
        v->addWidget(panel);
    // Takes up the spare height, so the panels stay together at the top.
    v->addStretch(1);
    return column;
}

QWidget* TFiltrPompForm::CreateNumberPanel(QWidget* parent, const char* name, const char* caption, TEditN*& edit,
                                           QLabel* range)
{
    // The edit is returned through the reference, while the result is the whole panel. Object
    // names are plain ASCII, but captions hold Polish letters and so are read as UTF-8.
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QString::fromUtf8(caption), panel);
    edit = new TEditN(panel);
    edit->SetEditType(TEditN::etFloat);
    edit->SetFloatFormat(TEditN::ffFixed);
    edit->SetDigits(2);
    edit->setMaximumWidth(70);
    // Lets the letter marked with & in the caption work as a shortcut into the edit: Alt+Q goes to
    // the flow.
    label->setBuddy(edit);
    row->addWidget(label, 1);
    row->addWidget(edit);
    v->addLayout(row);
    // The range label comes from the caller with the column as its parent; adding it to this
    // layout moves it into the panel. H passes null and gets no such line.
    if (range)
        v->addWidget(range);
    return panel;
}

QWidget* TFiltrPompForm::CreateChoicePanel(QWidget* parent, const char* name, const char* caption,
                                           QPushButton*& button)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 4, 0, 0);
    v->addWidget(new QLabel(QString::fromUtf8(caption), panel));
    // The same text that ChoiceCaption gives for an empty choice, so a button reads alike before
    // the first choice and after one is cleared.
    button = new QPushButton(QStringLiteral("..."), panel);
    // Stays off until RefreshView finds a bound task that is not searching.
    button->setEnabled(false);
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 2px;"));
    v->addWidget(button);
    return panel;
}

QWidget* TFiltrPompForm::CreateRightPart()
{
    // Makes the diagram that CreateDiagramItems and the area list work on, so it must run before
    // both. The tab widget owns the pages, and with them the picture view and the diagram.
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TabZdjecie = new QWidget(PageControl);
    auto* photo = new QVBoxLayout(TabZdjecie);
    Rys = new TObjectView(TabZdjecie);
    Rys->setObjectName(QStringLiteral("Rys"));
    photo->addWidget(Rys);
    TabObszar = new QWidget(PageControl);
    auto* area = new QVBoxLayout(TabObszar);
    diagObszary = new TDiagram(TabObszar);
    diagObszary->setObjectName(QStringLiteral("diagObszary"));
    diagObszary->SetXCells(5);
    diagObszary->SetYCells(5);
    diagObszary->SetDoubleBuffered(true);
    diagObszary->SetBackColor(Qt::white);
    diagObszary->SetGridType(dgtDotGrSolidFr);
    area->addWidget(diagObszary);
    PageControl->addTab(TabZdjecie, QStringLiteral("Zdjęcie"));
    PageControl->addTab(TabObszar, QStringLiteral("Obszar pracy"));
    return PageControl;
}

void TFiltrPompForm::CreateDiagramItems()
{
    // Owned by items_ and not by the diagram, which is why the destructor releases the items
    // itself while the diagram is still there.
    dfunObszScale = new TDiagFunction(items_.get());
    dfunObszScale->SetDiagram(diagObszary);
    // Switched off, yet still handed to the area list by the constructor, so it must not be
    // removed as unused.
    dfunObszScale->SetIsOn(false);
    const auto label = [this](const QString& text, double x, double y, double direction) {
        auto* d = new TDiagDescr(items_.get());
        d->SetDiagram(diagObszary);
        d->SetText(text);
        d->SetX(x);
        d->SetY(y);
        d->SetDirection(direction);
        return d;
    };
    // Only this label is kept in a member, because UpdateAreaDiagram rewrites it when the flow
    // unit changes. The H label has a fixed text and is left to its owner.
    QLabelDescr = label(QStringLiteral("Q [m3/h]"), 85, 4, 0);
    // Level above the scale: upright beside it, it ran over the scale's numbers on a narrow chart.
    label(QStringLiteral("H [m]"), 2, 99, 0);
}

void TFiltrPompForm::SetPanelHints()
{
    // Each text is "short|long". From "Q wymagane|Wymagana wydajność pompy" the first part becomes
    // the tooltip and the rest the long hint; a text that starts with the bar has an empty first
    // part and sets no tooltip.
    const std::pair<QWidget*, const char*> hints[] = {
        {QPanel, "Q wymagane|Wymagana wydajność pompy"},
        {HPanel, "H wymagane|Wymagana wysokość podnoszenia pompy"},
        {TempPanel, "Temp. cieczy|Temperatura czynnika tłocznego"},
        {ZastPanel, "|Przewidywane zastosowania pompy\r\nPrzy wybraniu więcej niż jednego zastosowania\r\n"
                    "filtr ogranicza listę do pomp spełniających wszystkie wymagania"},
        {KonstrPanel, "|Pożądany typ konstrukcyjny pompy\r\nPrzy wybraniu więcej niż jednego typu\r\n"
                      "filtr ogranicza listę do pomp spełniających wszystkie wymagania"},
        {TypPanel, "|Pożądany typoszereg pompy\r\nPrzy wybraniu więcej niż jednego typoszeregu\r\n"
                   "filtr dopuszcza pompy należące dowolnego z wybranych typoszeregów"},
    };
    for (const auto& [panel, hint] : hints) {
        const QString text = QString::fromUtf8(hint);
        const QString shortPart = text.section(QLatin1Char('|'), 0, 0);
        if (!shortPart.isEmpty())
            panel->setToolTip(shortPart);
        // Kept as a property of the panel, so eventFilter needs no table of its own to find the
        // text. The line ends become plain \n for the memo.
        panel->setProperty("longHint", text.section(QLatin1Char('|'), 1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        panel->installEventFilter(this);
    }
}

// While the mouse is over a panel of this window its long hint is shown.
bool TFiltrPompForm::eventFilter(QObject* watched, QEvent* e)
{
    // Only entering a panel changes the memo, so the last hint stays when the mouse leaves. The
    // event is passed on to the base in either case and not swallowed.
    if (e->type() == QEvent::Enter && watched->property("longHint").isValid())
        HintMemo->setPlainText(watched->property("longHint").toString());
    return TZadForm::eventFilter(watched, e);
}
