/*
 * Loads the dimension drawings of the card's current record and paints, copies, saves, zooms and
 * prints the selected one. LoadDrawings fills drawings_ either from the variant rows or from the
 * record's own two fields. In variant mode tabs, bookmarks_ and drawings_ share one index, so an
 * entry must be added to the three together. A tab change goes back the other way: RysTabsChange
 * moves the variants table to the bookmark of that tab. The output methods start from
 * CurrentDrawing and do nothing when it is null.
 */
#include "card/CardRysunek.h"
#include "QRPrinter.h"

#include "card/CardData.h"
#include "ChartExport.h"
#include "card/FormPompy.h"
#include "databases/DBPompy.h"
#include "Exception.h"
#include "makers/Producent.h"
#include "PaintBox.h"
#include "PathResolver.h"
#include "PompDXF.h"
#include "pump/Pompa.h"
#include "RysFrm.h"
#include "SpecDrawData.h"
#include "SysUtils.h"
#include "Table.h"
#include "zx_sys.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Width of the picture the drawing is copied and saved as [px].
constexpr int kPictureWidth = 640;

QToolButton* NewButton(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// The file name inside folder, "" when it does not exist or leads out of it.
QString ExistingFileIn(const QString& folder, const QString& name)
{
    // Turns the EInOutError of ResolvePath into an empty string, so callers have a single failure
    // value to test; isFile also turns down a folder of that name.
    try {
        const QString path = ResolvePath(folder, name);
        return QFileInfo(path).isFile() ? path : QString();
    } catch (const EInOutError&) {
        return {};
    }
}

QSize PictureSize(const TPompDXFDrawing& drawing)
{
    // The height follows the proportions of the drawing: extents of 200 by 100 give 640 x 320. A
    // drawing without width would divide by zero and gets a square instead, and a flat one still
    // gets a height of 1, since an image of height 0 cannot be painted on.
    const double w = drawing.ExtMaxX - drawing.ExtMinX, h = drawing.ExtMaxY - drawing.ExtMinY;
    const int height = w == 0 ? kPictureWidth : int(std::lround(kPictureWidth * std::fabs(h / w)));
    return {kPictureWidth, qMax(1, height)};
}

} // namespace

void PaintDrawingFitted(QPainter& canvas, const TPompDXFDrawing& drawing, const QRect& area)
{
    // Leaves a margin of 3 % on the four sides: an area starting at 0 and 1000 wide is painted
    // from 30 to 970.
    const QRect device(QPoint(area.left() + int(std::lround(0.03 * area.width())),
                              area.top() + int(std::lround(0.03 * area.height()))),
                       QPoint(area.left() + int(std::lround(0.97 * area.width())),
                              area.top() + int(std::lround(0.97 * area.height()))));
    drawing.PaintTo(canvas, device, true, true);
}

TCardRysunek::TCardRysunek(TFormPompy& card, QWidget* page) : QObject(page), card_(card)
{
    RysLabel = new QLabel(card.PumpName(), page);
    RysLabel->setObjectName(QStringLiteral("RysLabel"));
    RysTabs = new QTabBar(page);
    RysTabs->setObjectName(QStringLiteral("RysTabs"));
    Rysunek = new TPaintBox(page);
    Rysunek->setObjectName(QStringLiteral("Rysunek"));
    Rysunek->setAutoFillBackground(true);
    Rysunek->setStyleSheet(QStringLiteral("background: white"));
    // The lambda holds this, and both this object and the paint box are children of page.
    Rysunek->OnPaint = [this](QPainter& canvas) { RysunekPaint(canvas); };
    CopyRysBtn = NewButton(page, "CopyRysBtn", QStringLiteral("Do schowka"), QStringLiteral("Kopiuj rysunek do schowka"));
    ZoomBtn = NewButton(page, "ZoomBtn", QStringLiteral("Powiększ"), QString());
    sbtnRysInfo = NewButton(page, "sbtnRysInfo", QStringLiteral("PDF"), QString());
    RysSaveAsBtn = NewButton(page, "RysSaveAsBtn", QStringLiteral("Zapisz jako..."), QStringLiteral("Zapisz rysunek na dysk"));
    connect(CopyRysBtn, &QToolButton::clicked, this, [this] { CopyRysBtnClick(); });
    connect(ZoomBtn, &QToolButton::clicked, this, [this] { ZoomBtnClick(); });
    connect(sbtnRysInfo, &QToolButton::clicked, this, [this] { sbtnRysInfoClick(); });
    connect(RysSaveAsBtn, &QToolButton::clicked, this, [this] { RysSaveAsBtnClick(); });
    connect(RysTabs, &QTabBar::currentChanged, this, [this] { RysTabsChange(); });

    auto* left = new QVBoxLayout;
    left->addWidget(RysLabel);
    left->addWidget(RysTabs);
    left->addWidget(Rysunek, 1);
    auto* right = new QVBoxLayout;
    for (QToolButton* b : {CopyRysBtn, ZoomBtn, sbtnRysInfo, RysSaveAsBtn})
        right->addWidget(b);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    // Needs RysTabs and Rysunek, so it runs after the widgets are created.
    LoadDrawings();
    sbtnRysInfo->setVisible(!CardFieldText(card_.DB(), QStringLiteral("G.PDF")).isEmpty());
}

TCardRysunek::~TCardRysunek() = default;

QString TCardRysunek::DrawingPath(const QString& name) const
{
    // The maker comes from the pump, so without a pump or a maker no folder is known and the
    // result is empty.
    TPompa* pump = card_.Pompa();
    const TProducent* maker = pump ? pump->Producent() : nullptr;
    if (!maker || name.isEmpty())
        return {};
    const QString schematy = maker->GetDir() + QStringLiteral("/schematy");
    // A name without a dot is tried in three forms in this order: "abc" gives "abc.dxf", then
    // "abc", then "r_", the maker's ident, a dot and "abc". The first existing file wins.
    const QString file = name.contains(u'.') ? name : name + QStringLiteral(".dxf");
    for (const QString& candidate : {file, name, QStringLiteral("r_") + maker->GetIdent() + u'.' + name})
        if (const QString path = ExistingFileIn(schematy, candidate); !path.isEmpty())
            return path;
    return {};
}

bool TCardRysunek::LoadOne(const QString& name)
{
    const QString path = DrawingPath(name);
    if (path.isEmpty())
        return false;
    auto drawing = std::make_unique<TPompDXFDrawing>();
    try {
        // The dimension fields are read from the record during loading, so the table must already
        // stand on the row this drawing belongs to.
        drawing->LoadFromFileWithData(path, card_.DB()->GetG());
    } catch (const Exception&) {
        return false;   // a damaged drawing is left out like a missing one
    }
    // Appended only after a successful load; on failure the list is unchanged and the caller adds
    // no tab, which keeps the indexes equal.
    drawings_.push_back(std::move(drawing));
    return true;
}

void TCardRysunek::LoadDrawings()
{
    // Pointers obtained from CurrentDrawing before this call are invalid afterwards.
    drawings_.clear();
    bookmarks_.clear();
    // Removing and adding tabs emits currentChanged, which would run RysTabsChange in the middle
    // of loading, move the variants table and drop the report.
    const QSignalBlocker block(RysTabs);
    while (RysTabs->count() > 0)
        RysTabs->removeTab(0);
    TDBPompy* db = card_.DB();
    // Also decides later whether RysTabsChange may move the variants table.
    fromVariants_ = db && db->GetG() && db->DrawingVariants();
    if (fromVariants_)
        LoadVariantDrawings();
    else if (db && db->GetG())
        LoadOwnDrawings();
    RysTabs->setVisible(RysTabs->count() > 1);
    Rysunek->update();
}

// Every variant row's pump drawing and, when it names one, its unit drawing;
// the variants return to the row they were on, and its tab is selected.
void TCardRysunek::LoadVariantDrawings()
{
    TDBPompy* db = card_.DB();
    TTable* variants = db->DrawingVariants();
    // The loop below moves the table that the rest of the card reads from, so its position is kept
    // for the way back.
    const TBookmark current = variants->GetBookmark();
    for (variants->First(); !variants->Eof(); variants->Next()) {
        const QString opis = CardFieldText(db, QStringLiteral("G.OPIS"));
        const QString unit = CardFieldText(db, QStringLiteral("G.G_AGR"));
        // Called right after a successful LoadOne, so the bookmark and the tab get the index of
        // the drawing just appended.
        const auto addTab = [&](const char* plain, const char* withOpis) {
            bookmarks_ << variants->GetBookmark();
            RysTabs->addTab(opis.isEmpty() ? QString::fromUtf8(plain) : Format(withOpis, opis));
        };
        // With the description "X" and a unit drawing named, the tabs read "X - pompa" and "X -
        // agregat"; without a unit the single tab is just "X". An empty description gives "Pompa"
        // and "Agregat".
        if (LoadOne(CardFieldText(db, QStringLiteral("G.G_Met"))))
            addTab("Pompa", unit.isEmpty() ? "%s" : "%s - pompa");
        if (!unit.isEmpty() && LoadOne(unit))
            addTab("Agregat", "%s - agregat");
    }
    if (!current.isEmpty()) {
        variants->GotoBookmark(current);
        // A row with two drawings has its bookmark in the list twice, and indexOf finds the first,
        // the pump drawing. A row that gave no drawing yields -1, which becomes tab 0.
        RysTabs->setCurrentIndex(qMax(0, int(bookmarks_.indexOf(current))));
    }
}

void TCardRysunek::LoadOwnDrawings()
{
    LoadOne(CardFieldText(card_.DB(), QStringLiteral("G.G_Met")));
    LoadOne(CardFieldText(card_.DB(), QStringLiteral("G.G_AGR")));
    // A single drawing gets no tab. bookmarks_ stays empty here, so changing these tabs moves no
    // table row.
    if (drawings_.size() == 2) {
        RysTabs->addTab(QStringLiteral("Pompa"));
        RysTabs->addTab(QStringLiteral("Agregat"));
    }
}

TPompDXFDrawing* TCardRysunek::CurrentDrawing() const
{
    if (drawings_.empty())
        return nullptr;
    const int index = RysTabs->currentIndex();
    // Without tabs currentIndex is -1 and the first drawing is taken; an index past the end is
    // held at the last one.
    return drawings_[size_t(index <= 0 ? 0 : qMin(index, int(drawings_.size()) - 1))].get();
}

void TCardRysunek::RysunekPaint(QPainter& canvas)
{
    if (const TPompDXFDrawing* drawing = CurrentDrawing())
        PaintDrawingFitted(canvas, *drawing, Rysunek->rect());
}

void TCardRysunek::RysTabsChange()
{
    Rysunek->update();
    TDBPompy* db = card_.DB();
    const int tab = RysTabs->currentIndex();
    // The row is moved before G.PDF is read below, so that the PDF button follows the variant of
    // the new tab.
    if (TTable* variants = fromVariants_ && db ? db->DrawingVariants() : nullptr; variants && tab >= 0
        && tab < bookmarks_.size())
        variants->GotoBookmark(bookmarks_[tab]);
    sbtnRysInfo->setVisible(db && db->GetG() && !CardFieldText(db, QStringLiteral("G.PDF")).isEmpty());
    card_.DropReport();
}

void TCardRysunek::CopyRysBtnClick()
{
    const TPompDXFDrawing* drawing = CurrentDrawing();
    if (!drawing)
        return;
    QImage image(PictureSize(*drawing), QImage::Format_RGB32);
    // A new QImage has undefined contents, and PaintTo need not cover the whole of it.
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing->PaintTo(painter, image.rect(), true, true);
    // The painter must let go of the image before the clipboard takes it.
    painter.end();
    QApplication::clipboard()->setImage(image);
}

void TCardRysunek::RysSaveAsBtnClick()
{
    const TPompDXFDrawing* drawing = CurrentDrawing();
    if (!drawing)
        return;
    const QString file = card_.AskSaveFileName(SafeFileName(card_.PumpName()) + QStringLiteral(".dxf"),
                                               QStringLiteral("Rysunki (*.dxf);;Rysunek SVG (*.svg)"));
    // The suffix picks the format regardless of case, so "a.dxf" and "a.DXF" are both written by
    // the drawing itself, while SVG is painted at the size of PictureSize. An empty name has no
    // suffix and writes nothing.
    const QString ext = QFileInfo(file).suffix().toUpper();
    if (ext == u"DXF") {
        drawing->SaveToFile(file);
    } else if (ext == u"SVG") {
        const QSize size = PictureSize(*drawing);
        SaveChartAsSvg(file, size, [&](QPainter& painter) { drawing->PaintTo(painter, QRect(QPoint(), size), true, true); });
    }
}

QWidget* TCardRysunek::ZoomBtnClick()
{
    // The drawing stays owned by drawings_, so the pointer handed on is good until the next
    // LoadDrawings.
    TPompDXFDrawing* drawing = CurrentDrawing();
    return drawing ? ShowRysForm(&card_, drawing, card_.PumpName()) : nullptr;
}

QString TCardRysunek::PdfPath() const
{
    // The field holds a bare name: "abc" stands for pdf/abc.pdf in the description folder. Whether
    // the file exists is checked here, not when the button is shown.
    const QString pdf = CardFieldText(card_.DB(), QStringLiteral("G.PDF"));
    const QString folder = CardDescriptionDir(card_.DB());
    if (pdf.isEmpty() || folder.isEmpty())
        return {};
    return ExistingFileIn(folder, QStringLiteral("pdf/") + pdf + QStringLiteral(".pdf"));
}

void TCardRysunek::sbtnRysInfoClick()
{
    // Only a file inside the maker's folder is opened, and only with the
    // desktop's viewer: nothing named by the data is run.
    if (const QString path = PdfPath(); !path.isEmpty())
        card_.OpenDocument(path);
}

void TCardRysunek::Print()
{
    TPompDXFDrawing* drawing = CurrentDrawing();
    if (!drawing)
        return;
    const TQRPrintJob job(Format("Rysunek wymiarowy: %s", card_.PumpName()));
    // Set before Begin, because QPrinter applies a page orientation to pages started after the
    // call.
    job.Printer().setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    job.Begin(painter);
    const QRect page = painter.viewport();
    QFont font(QStringLiteral("Arial"), 12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // On a page 1000 high the baseline is at 950, below the drawing area, which ends at 934.
    painter.drawText(QPoint(int(0.05 * page.width()), int(0.95 * page.height())), card_.PumpName());
    QRect area = page;
    // Each margin is 7 % of what is left at that moment: for a page 1000 wide the left edge moves
    // to 70, the width falls to 930, and the right edge moves from 999 by 65 to 934.
    area.setLeft(area.left() + int(0.07 * area.width()));
    area.setRight(area.right() - int(0.07 * area.width()));
    area.setTop(area.top() + int(0.07 * area.height()));
    area.setBottom(area.bottom() - int(0.07 * area.height()));
    drawing->PaintTo(painter, area, true, true);
}
