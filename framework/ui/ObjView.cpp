/*
 * Shows a picture or a text in a frame, with one child viewer at a time made to suit the file
 * extension. LoadFromStream chooses the kind, and ShowPicture or ShowText clears the old viewer,
 * builds the new one and fills it. LayoutImage then sizes a picture by the stretch, proportion,
 * centre and scroll options, and runs again when one of them changes. While updateCount_ is above
 * 0 layouts are held back, and the EndUpdate that brings it to 0 makes one for them all.
 */
#include "ObjView.h"

#include "Cp1250.h"
#include "ObjectImage.h"
#include "RtfText.h"
#include "XanTools.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

TObjectView::TObjectView(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

TObjectView::~TObjectView() = default;

void TObjectView::Clear()
{
    // The scroll box owns image_ and deletes it too, so image_ is just set to null below.
    delete scrollBox_;
    delete memo_;
    delete richEdit_;
    scrollBox_ = nullptr;
    image_ = nullptr;
    memo_ = nullptr;
    richEdit_ = nullptr;
    kind_ = ckNone;
    update();
}

void TObjectView::LoadFromStream(const QString& ext, const QString& params, QIODevice& stream)
{
    const QString e = ext.toUpper();
    const QString p = params.toUpper();
    // Both strings are in upper case by now, so case does not matter. Another extension, such as
    // .PNG, leaves the present contents and ext_ untouched.
    if (e == ".BMP" || e == ".WMF" || e == ".EMF" || e == ".JPG") {
        ext_ = e;
        ShowPicture(e, p, stream);
    } else if (e == ".TXT" || e == ".RTF") {
        ext_ = e;
        ShowText(e == ".RTF", p, stream);
    }
}

void TObjectView::LoadFromFile(const QString& fileName, const QString& params)
{
    QFile file(fileName);
    // Thrown before anything is cleared, so the view keeps what it shows.
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można otworzyć pliku %1").arg(fileName));
    LoadFromStream("." + QFileInfo(fileName).suffix().toUpper(), params, file);
}

void TObjectView::ShowPicture(const QString& ext, const QString& params, QIODevice& stream)
{
    Clear();
    // Here params decide alone, and an option not named is turned off: "/STRETCH /CENTER" sets
    // these two and clears the other two.
    if (checkStrPar_) {
        BeginUpdate();
        SetStretch(params.contains("/STRETCH"));
        SetPropor(params.contains("/PROPOR"));
        SetCenter(params.contains("/CENTER"));
        SetTransparent(params.contains("/TRANSP"));
        EndUpdate();
    }
    CreatePictureViewer();
    TPicture picture;
    picture.LoadFromBytes(ext, stream.readAll()); // a damaged picture leaves the viewer empty
    image_->SetPicture(picture);
    LayoutImage();
}

void TObjectView::ShowText(bool rich, const QString& params, QIODevice& stream)
{
    Clear();
    const QByteArray bytes = stream.readAll();
    // The search is case-sensitive and relies on LoadFromStream having made params upper case.
    const bool readOnly = !params.contains("/WRITE");
    if (rich) {
        richEdit_ = new QTextEdit(this);
        richEdit_->setLineWrapMode(QTextEdit::NoWrap);
        richEdit_->setPlainText(RtfToPlainText(bytes));
        richEdit_->setReadOnly(readOnly);
        kind_ = ckRichText;
    } else {
        memo_ = new QPlainTextEdit(this);
        memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo_->setPlainText(Cp1250::decode(bytes));
        memo_->setReadOnly(readOnly);
        kind_ = ckText;
    }
    QWidget* editor = rich ? static_cast<QWidget*>(richEdit_) : memo_;
    layout()->addWidget(editor);
    editor->show();
}

void TObjectView::CreatePictureViewer()
{
    scrollBox_ = new QScrollArea(this);
    scrollBox_->setFrameShape(QFrame::NoFrame);
    image_ = new TObjectImage;
    image_->SetTransparent(transparent_);
    // setWidget hands image_, made without a parent, over to the scroll box.
    scrollBox_->setWidget(image_);
    layout()->addWidget(scrollBox_);
    scrollBox_->show();
    kind_ = ckPicture;
}

const TPicture* TObjectView::Picture() const
{
    // The pointer leads into image_, so it is good only until the next Clear, which each load of a
    // picture or text begins with.
    return image_ ? &image_->Picture() : nullptr;
}

void TObjectView::SetPicture(const TPicture* picture)
{
    // Null removes a picture but leaves a text on show.
    if (!picture) {
        if (kind_ == ckPicture)
            Clear();
        return;
    }
    if (!image_) {
        Clear();
        CreatePictureViewer();
    }
    image_->SetPicture(*picture);
    LayoutImage();
}

QRect TObjectView::ImageRect() const
{
    return image_ ? image_->DrawRect() : QRect();
}

void TObjectView::SetAutoScroll(bool value)
{
    autoScroll_ = value;
    if (scrollBox_)
        LayoutImage();
}

void TObjectView::SetCenter(bool value)
{
    center_ = value;
    LayoutImage();
}

void TObjectView::SetStretch(bool value)
{
    stretch_ = value;
    LayoutImage();
}

void TObjectView::SetPropor(bool value)
{
    propor_ = value;
    LayoutImage();
}

void TObjectView::SetTransparent(bool value)
{
    transparent_ = value;
    if (image_)
        image_->SetTransparent(value);
}

void TObjectView::EndUpdate()
{
    // With nested updates only the outermost one lays out; an EndUpdate too many does nothing.
    if (updateCount_ > 0 && --updateCount_ == 0)
        LayoutImage();
}

void TObjectView::LayoutImage()
{
    if (updateCount_ > 0 || !image_)
        return;
    if (stretch_) {
        // The scroll area now keeps image_ as large as its viewport, which leaves nothing to
        // scroll.
        scrollBox_->setWidgetResizable(true);
        scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        image_->SetMode(TObjectImage::imFill);
    } else {
        const Qt::ScrollBarPolicy policy = autoScroll_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        scrollBox_->setWidgetResizable(false);
        scrollBox_->setHorizontalScrollBarPolicy(policy);
        scrollBox_->setVerticalScrollBarPolicy(policy);
        const TPicture& picture = image_->Picture();
        image_->resize(picture.Width(), picture.Height());
        image_->SetMode(TObjectImage::imNatural);
    }
    // Comes last, as it replaces the fill mode set above by a placed rectangle; for an empty
    // picture the fill mode stays.
    if (stretch_ && propor_)
        ProportionalLayout();
}

// The picture as large as the view allows (5 pixels spare) with its
// proportions kept; centred across the spare space when Center is on.
void TObjectView::ProportionalLayout()
{
    const TPicture& picture = image_->Picture();
    if (picture.Empty())
        return;
    const double r = double(picture.Height()) / picture.Width();
    const int cw = contentsRect().width() - 5;
    const int ch = contentsRect().height() - 5;
    QRect placed;
    // A picture taller in proportion than the room is limited by height, others by width. In a
    // frameless view of 205 by 205 the room is 200 by 200: a 400 by 200 picture has r 0.5 against
    // 1, so it becomes 200 by 100, and centred it starts at y 52.
    if (cw > 0 && r > double(ch) / cw) {
        const int w = int(std::lround(ch / r));
        placed = QRect(center_ ? (width() - w) / 2 : 0, 0, w, ch);
    } else {
        const int h = int(std::lround(cw * r));
        placed = QRect(0, center_ ? (height() - h) / 2 : 0, cw, h);
    }
    image_->SetMode(TObjectImage::imRect, placed);
}

void TObjectView::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // Only this layout depends on sizes worked out here; a filled picture follows the scroll area
    // and a natural one keeps its size.
    if (image_ && stretch_ && propor_ && updateCount_ == 0)
        ProportionalLayout();
}

void LoadObjectViewFromTable(TObjectView* view, TDataSet* table)
{
    TObjectRecord record = ReadObjectRecord(table);
    // The buffer reads record.Data in place, so record has to outlive it.
    QBuffer stream(&record.Data);
    stream.open(QIODevice::ReadOnly);
    view->LoadFromStream(record.Ext, record.Params, stream);
}
