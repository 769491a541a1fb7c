#include "StationUiRoutines.h"
#include "TankDrawingView.h"

#include "Exception.h"
#include "IniFile.h"
#include "Settings.h"
#include "JpegImage.h"
#include "Picture.h"
#include "QRPrinter.h"
#include "dxf/DXFDraws.h"
#include "search/PumpProbeBox.h"
#include "StationRoutines.h"
#include "SysUtils.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QToolButton>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <algorithm>

TNumKey NumKeyPress(QChar key)
{
    const char16_t c = key.unicode();
    if (c == u'\r')
        return {TNumKey::NextControl, {}};
    if (c == u',' || c == u'.')
        return {TNumKey::Replace, FormatSettings().DecimalSeparator};
    const bool printable = c >= 32 && c <= 127;
    if (printable && !key.isDigit() && c != u'-' && key != FormatSettings().DecimalSeparator)
        return {TNumKey::Drop, {}};
    return {};
}

namespace {

const char* const kNameEdit = "tarsilNameEdit";

// A number edit of the form itself, not of a dialog the form owns (the save
// dialog's file name takes letters), nor the rejection probe's pump name,
// nor an edit that holds a name.
bool IsFormsOwnEdit(const QWidget* form, const QWidget* edit)
{
    if (qobject_cast<const TPumpProbeBox*>(edit->parentWidget()) || edit->property(kNameEdit).toBool())
        return false;
    for (const QWidget* w = edit->parentWidget(); w && w != form; w = w->parentWidget())
        if (w->isWindow())
            return false;
    return true;
}

} // namespace

void MarkNameEdit(QLineEdit* edit)
{
    edit->setProperty(kNameEdit, true);
}

TNumKeyFilter::TNumKeyFilter(QWidget* form) : QObject(form), form_(form)
{
    form->installEventFilter(this);
    TakeEdits();
}

void TNumKeyFilter::TakeEdits()
{
    for (QLineEdit* edit : form_->findChildren<QLineEdit*>())
        if (IsFormsOwnEdit(form_, edit))
            edit->installEventFilter(this); // once: a second install only moves it
}

bool TNumKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The window's edits are all made by the time it is shown.
    if (watched == form_ && event->type() == QEvent::Show)
        TakeEdits();
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // A read-only edit takes no key: nothing is put into it.
    if (!edit || edit->isReadOnly() || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The edit finishes its value first; then, as the Tab key does, the
        // next control of the form in tab order takes the focus.
        QMetaObject::invokeMethod(
            this, [this, edit = QPointer<QLineEdit>(edit)] { FocusNextControl(edit); }, Qt::QueuedConnection);
        return false;
    }
    if (key->text().size() != 1)
        return false;
    const TNumKey result = NumKeyPress(key->text()[0]);
    switch (result.action) {
    case TNumKey::Drop:
        return true;
    case TNumKey::Replace:
        edit->insert(result.replacement);
        return true;
    default:
        return false;
    }
}

void TNumKeyFilter::FocusNextControl(QLineEdit* edit)
{
    if (!edit)
        return;
    for (QWidget* next = edit->nextInFocusChain(); next && next != edit; next = next->nextInFocusChain())
        if (form_->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled()
            && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
}

namespace {

// A metafile lives on here as the SVG file of the same base name.
QString PictureFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (!TPicture::IsMetafileExt(QLatin1Char('.') + suffix))
        return fileName;
    return fileName.left(fileName.size() - suffix.size()) + QStringLiteral("svg");
}

// The producer's picture file, or nothing when it does not exist.
QString ExistingPicture(const QString& fileName, const QString& producerKey)
{
    const QString path = GetProducerImgPath(PictureFileName(fileName), producerKey);
    return QFileInfo::exists(path) ? path : QString();
}

bool IsSvg(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(1024).trimmed();
    return head.startsWith('<') && head.contains("<svg");
}

// The kind the bytes themselves show; the file's own extension otherwise.
QString ExtOfContent(const QByteArray& bytes, const QString& fileExt)
{
    if (bytes.startsWith("BM"))
        return QStringLiteral(".BMP");
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral(".JPG");
    if (bytes.startsWith("GIF8"))
        return QStringLiteral(".GIF");
    if (bytes.startsWith("\x89PNG"))
        return QStringLiteral(".PNG");
    return fileExt;
}

// An SVG picture drawn at size, or at its own size when size is not valid.
QImage RenderSvg(const QByteArray& bytes, QSize size)
{
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        throw EInvalidGraphic(QStringLiteral("Błędny obraz SVG"));
    if (!size.isValid())
        size = renderer.defaultSize();
    if (size.isEmpty() || size.width() > MaxJpegSide || size.height() > MaxJpegSide
        || qint64(size.width()) * size.height() > MaxJpegPixels)
        throw EInvalidGraphic(QStringLiteral("Błędny rozmiar obrazu SVG (%1x%2)").arg(size.width()).arg(size.height()));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    return image;
}

// The picture in the file, whatever its name says; an SVG one at svgSize.
void LoadPictureFile(TPicture& picture, const QString& path, QSize svgSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można otworzyć pliku %1").arg(path));
    const QByteArray bytes = file.readAll();
    if (IsSvg(bytes))
        picture.SetImage(RenderSvg(bytes, svgSize));
    else
        picture.LoadFromBytes(ExtOfContent(bytes, QLatin1Char('.') + QFileInfo(path).suffix()), bytes);
}

} // namespace

void LoadProducerPicture(TPicture& picture, const QString& fileName, const QString& producerKey)
{
    const QString path = ExistingPicture(fileName, producerKey);
    if (!path.isEmpty())
        LoadPictureFile(picture, path, QSize());
}

QImage LoadProducerPictureStretched(const QString& fileName, const QString& producerKey, const QSize& size)
{
    const QString path = ExistingPicture(fileName, producerKey);
    if (path.isEmpty() || size.isEmpty())
        return {};
    TPicture picture;
    LoadPictureFile(picture, path, size);
    return picture.Image().size() == size ? picture.Image() : picture.Image().scaled(size);
}

void LoadProducerBitmap(QImage& bitmap, const QString& fileName, const QString& producerKey)
{
    TPicture picture;
    LoadProducerPicture(picture, fileName, producerKey);
    if (!picture.Empty())
        bitmap = picture.Image();
}

void LoadProducerImage(QLabel* image, const QString& fileName, const QString& producerKey)
{
    QImage bitmap;
    LoadProducerBitmap(bitmap, fileName, producerKey);
    if (!bitmap.isNull())
        image->setPixmap(QPixmap::fromImage(bitmap));
}

void PrintGroupBox(QGroupBox* box, int screenPpi)
{
    constexpr int kTop = 500;
    const TQRPrintJob job(box->title());
    QPrinter& printer = job.Printer();
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    double kx = double(printer.logicalDpiX()) / screenPpi, ky = double(printer.logicalDpiY()) / screenPpi;
    // A box larger than the page below kTop shrinks, in proportion, to fit
    // it: else its edges, with their captions and units, are cut off.
    const double fit = std::min({1.0, page.width() / (box->width() * kx), (page.height() - kTop) / (box->height() * ky)});
    kx *= fit;
    ky *= fit;
    QImage image = box->grab().toImage().scaled(int(Round(box->width() * kx)), int(Round(box->height() * ky)),
                                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRgb background = box->palette().color(box->backgroundRole()).rgb();
    image.setAlphaChannel(image.createMaskFromColor(background, Qt::MaskOutColor).convertToFormat(QImage::Format_Grayscale8));
    QPainter painter;
    job.Begin(painter);
    painter.drawImage((page.width() - image.width()) / 2, kTop, image);
}

void PrintStationPage(const QWidget* page)
{
    if (!page)
        return;
    if (auto* box = page->findChild<QGroupBox*>(QStringLiteral("GroupBoxPrzepompownia")))
        PrintGroupBox(box, box->logicalDpiX());
}

void ShowWindowModal(QWidget* window)
{
    QPointer<QWidget> w = window;
    if (!w)
        return;
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    while (w && w->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (w)
        w->setWindowModality(Qt::NonModal);
}

void PrintDrawing(QPrinter& printer, const TSectionSource& drawing)
{
    QPainter painter(&printer);
    painter.setPen(QPen(Qt::black, 0));
    if (const TDXFDrawing* d = drawing(PaperBox(painter.viewport().size(), printer.resolution())))
        d->PaintTo(painter, painter.viewport(), true, true);
}

QString ChooseStationFile(QFileDialog* dialog, const QString& key)
{
    const QString section = QStringLiteral("Katalogi");
    const QString folder = JvwIni ? JvwIni->ReadString(section, key, {}) : QString();
    dialog->setDirectory(folder.isEmpty() ? ProgramDir + QStringLiteral("Archiwum") : folder);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    const QString file = dialog->selectedFiles().constFirst();
    if (JvwIni)
        JvwIni->WriteString(section, key, QFileInfo(file).absolutePath());
    return file;
}

bool HasTypedEdit(const QWidget* page)
{
    const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
    return std::any_of(edits.begin(), edits.end(), [](const QLineEdit* e) { return e->isModified(); });
}
