/*
 * Draws one station's pressure profile on the screen, the printer and the clipboard, all through
 * the same profile_.Paint with a different painter and rectangle. SetStation must come first, as
 * it builds the profile the others draw. The caption is made from a template, so a new template or
 * another station leads to UpdateCaption.
 */
#include "SiecZbLinieCisnForm.h"

#include "QRPrinter.h"

#include "SiecZbPompow.h"
#include "SiecZbZad.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>

TSiecZbLinieCisnForm::TSiecZbLinieCisnForm(QWidget* parent) : TZadForm(parent)
{
    FormCreate();
    auto* layout = new QHBoxLayout(this);
    PaintBox = new QWidget(this);
    PaintBox->setMinimumSize(560, 360);
    // PaintBox is a plain widget without a paint method of its own; eventFilter does its drawing.
    PaintBox->installEventFilter(this);
    layout->addWidget(PaintBox, 1);
    auto* side = new QVBoxLayout;
    DrukujBtn = new QPushButton(QStringLiteral("&Drukuj..."), this);
    KopiujBtn = new QPushButton(QStringLiteral("Kopiuj"), this);
    side->addWidget(DrukujBtn);
    side->addWidget(KopiujBtn);
    side->addStretch();
    layout->addLayout(side);
    resize(800, 520);
    // On the program's printer, as every print, after its set-up; a printer
    // that cannot print says why.
    connect(DrukujBtn, &QPushButton::clicked, this, [this] {
        if (!QRPrinterSetup(this))
            return;
        const TQRPrintJob job(windowTitle());
        // Set before the painter begins, since a later change of orientation would not reach the
        // page already started.
        job.Printer().setPageOrientation(QPageLayout::Landscape);
        QPainter painter;
        job.Begin(painter);
        profile_.Paint(painter, painter.viewport());
    });
    // A bitmap and a drawing (SVG), both in one clipboard entry.
    connect(KopiujBtn, &QPushButton::clicked, this, [this] {
        QImage image(PaintBox->size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it needs a background before drawing.
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            profile_.Paint(painter, image.rect());
        }
        QBuffer svgBytes;
        svgBytes.open(QIODevice::WriteOnly);
        {
            QSvgGenerator svg;
            svg.setOutputDevice(&svgBytes);
            svg.setSize(PaintBox->size());
            // Declared after svg and so destroyed before it. Ending the painter is what writes the
            // drawing to the buffer, hence the inner block closes before svgBytes is read.
            QPainter painter(&svg);
            profile_.Paint(painter, PaintBox->rect());
        }
        auto* data = new QMimeData;
        data->setImageData(image);
        data->setData(QStringLiteral("image/svg+xml"), svgBytes.data());
        // The clipboard takes ownership of data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(data);
    });
}

void TSiecZbLinieCisnForm::SetCaptionSzablon(const QString& text)
{
    captionSzablon_ = text;
    UpdateCaption();
}

void TSiecZbLinieCisnForm::UpdateCaption()
{
    // A copy, because replace works in place and the template must keep its "%s" for the next
    // station.
    QString caption = captionSzablon_;
    setWindowTitle(caption.replace(QLatin1String("%s"), station_ ? station_->Nazwa() : QString()));
}

// The station must not be null. It is kept as a plain pointer that UpdateCaption reads again
// later, so it has to live as long as the window uses it.
void TSiecZbLinieCisnForm::SetStation(TSiecZbPompow* station)
{
    station_ = station;
    SetZadanie(station->Task());
    UpdateCaption();
    profile_.Build(*station);
    PaintBox->update();
}

bool TSiecZbLinieCisnForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == PaintBox && e->type() == QEvent::Paint) {
        QPainter painter(PaintBox);
        painter.fillRect(PaintBox->rect(), Qt::white);
        profile_.Paint(painter, PaintBox->rect());
        // Ends the event here, so the widget's own paint handling does not follow.
        return true;
    }
    return TZadForm::eventFilter(watched, e);
}
