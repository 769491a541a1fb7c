// The base window's outputs: the "Dane" tab as a picture (reports, print,
// clipboard), the "Raport" tab, the pipeline window and closing.
#include "StudZbiorVelmAbstrForm.h"
#include "FitPicture.h"

#include "ChartExport.h"
#include "PipelineWindow.h"
#include "PodgladRaportU.h"
#include "QRPrinter.h"
#include "StationUiRoutines.h"
#include "StudZbiorVelmAbstrZad.h"
#include "VelmRaport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A caption without its mnemonic marks ("Rz &terenu" -> "Rz terenu").
QString PlainCaption(QString text)
{
    // A doubled && stands for a real ampersand, so it is parked on a control character while the
    // single marks go: "A && &B" becomes "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// A field as it shows: its background, a frame and its text.
void PaintField(QPainter& p, const QRect& r, const QPalette& palette, const QString& text, Qt::Alignment align)
{
    p.fillRect(r, palette.color(QPalette::Base));
    p.setPen(Qt::gray);
    // A rectangle drawn with a pen reaches one pixel past its width and height, so the frame is
    // pulled in to stay within r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette.color(QPalette::Text));
    // Only the horizontal part of the caller's alignment counts; the text is always centred
    // vertically and may run past the frame rather than be cut.
    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::TextDontClip | (align & Qt::AlignHorizontal_Mask), text);
}

void PaintCheck(QPainter& p, const QRect& r, const QCheckBox& check)
{
    // The 12 pixel box is centred on the row: for a row 20 high starting at 0 the centre is 9, so
    // the box starts at 3. The caption begins 18 pixels in, clear of the box.
    const QRect box(r.left(), r.center().y() - 6, 12, 12);
    p.setPen(Qt::black);
    p.fillRect(box, Qt::white);
    p.drawRect(box);
    if (check.isChecked()) {
        p.drawLine(box.topLeft() + QPoint(2, 2), box.bottomRight() - QPoint(2, 2));
        p.drawLine(box.topRight() + QPoint(-2, 2), box.bottomLeft() + QPoint(2, -2));
    }
    p.drawText(r.adjusted(18, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextDontClip, PlainCaption(check.text()));
}

// A push button as it shows: its raised face and its caption.
void PaintButton(QPainter& p, const QRect& r, const QPushButton& button)
{
    const QPalette& palette = button.palette();
    p.fillRect(r, palette.color(QPalette::Button));
    p.setPen(palette.color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette.color(QPalette::Dark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(palette.color(QPalette::ButtonText));
    p.drawText(r, Qt::AlignCenter | Qt::TextDontClip, PlainCaption(button.text()));
}

// A caption filled with a colour of its own (the yellow ones): from its
// palette, or from a style sheet, which the style puts into its palette.
bool ShowsOwnBackground(const QWidget& w)
{
    return w.autoFillBackground() || w.styleSheet().contains(QLatin1String("background"));
}

// One shown widget of the tab as the tab paints it.
void PaintWidget(QPainter& p, QWidget& w, const QRect& r)
{
    // Fonts sized in pixels scale with the picture wherever it is played.
    QFont font = w.font();
    // QFontInfo gives the pixel size really in use; the font's own pixelSize() is -1 when it was
    // set in points.
    font.setPixelSize(QFontInfo(w.font()).pixelSize());
    p.setFont(font);
    // Fields and buttons fill their own faces below, so only labels and check boxes need their
    // background laid first.
    if (ShowsOwnBackground(w) && (qobject_cast<QLabel*>(&w) || qobject_cast<QCheckBox*>(&w)))
        p.fillRect(r, w.palette().color(w.backgroundRole()));
    // The class decides how a widget is drawn. One that matches no branch, such as a plain
    // container, draws nothing itself, but its children come through DanePicture's search on their
    // own.
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        if (dynamic_cast<const TFitPicture*>(label) && !label->pixmap().isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(r, label->pixmap());
        } else if (!label->pixmap().isNull()) {
            // Unlike the scaled picture above, a plain label's pixmap keeps its size and is cut at
            // the right and bottom edges of r.
            p.drawPixmap(r.topLeft(), label->pixmap(), QRect(QPoint(0, 0), r.size()));
        }
        p.setPen(label->palette().color(QPalette::WindowText));
        p.drawText(r, int(label->alignment()) | Qt::TextDontClip, PlainCaption(label->text()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
        PaintField(p, r, edit->palette(), edit->text(), edit->alignment());
    } else if (auto* combo = qobject_cast<QComboBox*>(&w)) {
        PaintField(p, r, combo->palette(), combo->currentText(), Qt::AlignLeft);
    } else if (auto* check = qobject_cast<QCheckBox*>(&w)) {
        PaintCheck(p, r, *check);
    } else if (auto* button = qobject_cast<QPushButton*>(&w)) {
        PaintButton(p, r, *button);
    } else if (auto* group = qobject_cast<QGroupBox*>(&w)) {
        const int titleH = p.fontMetrics().height();
        p.setPen(Qt::gray);
        // The frame starts half a title's height down, so the title sits across its top line: with
        // a height of 16 the line is at 8.
        p.drawRect(r.adjusted(0, titleH / 2, -1, -1));
        p.setPen(Qt::black);
        p.drawText(r.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, PlainCaption(group->title()));
    }
}

} // namespace

// Makes only an empty panel for the report. The report itself waits for the first showing of the
// tab, as ShowRaport returns at once when one already exists.
void TStudZbiorVelmAbstrForm::CreateRaportTab()
{
    auto* layout = new QVBoxLayout(RaportTab);
    layout->setContentsMargins(0, 0, 0, 0);
    RaportPanel = new QWidget(RaportTab);
    RaportPanel->setObjectName(QStringLiteral("RaportPanel"));
    layout->addWidget(RaportPanel);
    connect(this, &TStudZbiorVelmAbstrForm::PageShown, this, [this] {
        if (PageControl->currentWidget() == RaportTab)
            ShowRaport();
    });
    auto* copy = new QAction(QStringLiteral("Kopiuj do schowka"), DaneTab);
    connect(copy, &QAction::triggered, this, &TStudZbiorVelmAbstrForm::CopyDaneToClipboard);
    DaneTab->addAction(copy);
    // With this policy Qt builds the context menu from the tab's own actions, so the action must
    // be added to DaneTab itself.
    DaneTab->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TStudZbiorVelmAbstrForm::LoadDaneImage(const QString& fileName)
{
    LoadProducerImage(DaneImg, fileName, QStringLiteral("VELMR"));
}

// Records the tab's shown widgets one by one into a picture, in the tab's coordinates, while
// collecting the rectangle they cover. It doesn't need the tab to be on screen, so the report can
// ask for it from another tab.
QPicture TStudZbiorVelmAbstrForm::DanePicture()
{
    // Applies any pending layout first, as the positions read below would otherwise be out of
    // date.
    if (DaneTab->layout())
        DaneTab->layout()->activate();
    QPicture picture;
    QPainter p(&picture);
    QRect used;
    for (QWidget* w : DaneTab->findChildren<QWidget*>()) {
        // Asks whether the widget would show if the tab did. A plain isVisible() is false for
        // everything while another tab is in front.
        if (!w->isVisibleTo(DaneTab))
            continue;
        // Widgets may sit several containers deep, so each position is mapped to the tab rather
        // than taken from the direct parent.
        QRect r(w->mapTo(DaneTab, QPoint(0, 0)), w->size());
        if (const auto* fit = dynamic_cast<const TFitPicture*>(w); fit && !fit->pixmap().isNull())
            r = fit->PictureRect().translated(r.topLeft()); // drawn as it shows, maybe smaller
        else if (auto* image = qobject_cast<QLabel*>(w); image && !image->pixmap().isNull())
            r.setSize(image->pixmap().size().boundedTo(r.size())); // shown from its top left
        PaintWidget(p, *w, r);
        used |= r;
    }
    // Recording has to end before the picture is handed on. With no shown widget the used
    // rectangle stays null, and the 8 pixel margins make a blank 16 by 16 picture.
    p.end();
    // The picture is what the tab shows, without its empty margins.
    picture.setBoundingRect(used.adjusted(-8, -8, 8, 8));
    return picture;
}

void TStudZbiorVelmAbstrForm::CopyDaneToClipboard()
{
    const QPicture picture = DanePicture();
    CopyChartToClipboard(picture.boundingRect().size(), [&picture](QPainter& p) { p.drawPicture(0, 0, picture); });
}

bool TStudZbiorVelmAbstrForm::CanPrint()
{
    return PageControl->currentWidget() == DaneTab || TZadForm::CanPrint();
}

void TStudZbiorVelmAbstrForm::PrintView()
{
    if (PageControl->currentWidget() != DaneTab)
        return TZadForm::PrintView();
    const QPicture picture = DanePicture();
    const TQRPrintJob job(QStringLiteral("Dane"));
    // Set before Begin starts the painting, so the viewport read below already has landscape
    // proportions.
    job.Printer().setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    job.Begin(painter);
    // Stretched over the whole page.
    PaintPictureInto(picture, painter.viewport(), painter);
}

// Does nothing without a task. If CreateRaport gives null, raport_ stays null and the next showing
// of the tab tries again.
void TStudZbiorVelmAbstrForm::ShowRaport()
{
    if (raport_ || !GetVelmZad())
        return;
    raport_ = CreateRaport();
    if (!raport_)
        return;
    raport_->SetZadanie(GetVelmZad());
    // Passed as a callback, so the report gets the tab as it looks when it asks, not as it looked
    // when the report was made.
    raport_->ObrazDanych = [this] { return DanePicture(); };
    EmbedRaportPreview(this, raport_, RaportPanel, podglad_);
}

// Drops the report and its preview, after which ShowRaport can build new ones. raport_ stays set
// until the drop returns, so the flag stops a nested call from dropping the same report twice.
void TStudZbiorVelmAbstrForm::ClearRaport()
{
    if (clearingRaport_ || !raport_)
        return;
    clearingRaport_ = true;
    DropEmbeddedRaport(raport_, podglad_);
    raport_ = nullptr;
    podglad_ = nullptr;
    clearingRaport_ = false;
}

void TStudZbiorVelmAbstrForm::FormClose(QObject* sender, TCloseAction& action)
{
    // The windows come in a list of their own, so closing one can't upset the loop. They and the
    // report, which refers to the task and this window, go before the base closes.
    for (TZadForm* pipeline : PipelineWindows())
        pipeline->Frame()->close();
    ClearRaport();
    TZadForm::FormClose(sender, action);
}

void TStudZbiorVelmAbstrForm::KopBtnClick()
{
    if (TStudZbiorVelmAbstrZad* task = GetVelmZad())
        OpenPipeline(*task->GetKopT(), QStringLiteral("Velm_KopTForm"));
}

// Needs a task: GetVelmZad() is used unchecked here, so callers test it first, as KopBtnClick
// does.
void TStudZbiorVelmAbstrForm::OpenPipeline(TKopZad& kop, const QString& saverKey)
{
    OpenPipelineWindow(this, kop, GetVelmZad()->Qw, {saverKey, Saver->ParentSaver(), false, {}, WhosePipeline(kop)});
    RefreshView(); // the loss of a pipeline made just now
}

QString TStudZbiorVelmAbstrForm::WhosePipeline(const TKopZad& kop) const
{
    const TStudZbiorVelmAbstrZad* task = GetVelmZad();
    // Told apart by address, the pipeline behind the tank first. Any other pipeline is named by
    // whether the set has a pressure tank.
    const QString which = &kop == task->Kop_ZaZbIfAny() ? QStringLiteral("za hydroforem")
                          : task->IsZbCisn()            ? QStringLiteral("przed hydroforem")
                                                        : QStringLiteral("tłocznym");
    return which + QStringLiteral(" - ") + windowTitle();
}

// The names end with this window's title, so windows already open keep the old one until this
// runs.
void TStudZbiorVelmAbstrForm::NamePipelineWindows()
{
    for (TZadForm* pipeline : PipelineWindows())
        if (const auto* kop = qobject_cast<const TKopZad*>(pipeline->Zadanie()))
            NamePipelineWindow(*pipeline, WhosePipeline(*kop));
}

// Takes only pipelines that exist and have a window now, so the list holds none, one or two.
QList<TZadForm*> TStudZbiorVelmAbstrForm::PipelineWindows() const
{
    QList<TZadForm*> windows;
    if (const TStudZbiorVelmAbstrZad* task = GetVelmZad())
        for (const TKopZad* kop : {task->KopTIfAny(), task->Kop_ZaZbIfAny()})
            if (auto* form = kop ? qobject_cast<TZadForm*>(kop->Form()) : nullptr)
                windows << form;
    return windows;
}
