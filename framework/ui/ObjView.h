#pragma once
// The panel that shows one object of a maker's pictures table: a picture
// (bitmap or JPEG; metafiles cannot be read here) or a plain or rich text.
// The object's switch string decides stretching, proportions, centring,
// transparency and whether a text may be edited.
#include "Picture.h"

#include <QFrame>
#include <memory>

class QIODevice;
class QPlainTextEdit;
class QScrollArea;
class QTextEdit;
class TDataSet;
class TObjectImage;

class TObjectView : public QFrame {
    Q_OBJECT
    Q_PROPERTY(bool AutoScroll READ AutoScroll WRITE SetAutoScroll)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Propor READ Propor WRITE SetPropor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool CheckStrPar READ CheckStrPar WRITE SetCheckStrPar)
public:
    enum TContentKind { ckNone, ckPicture, ckRichText, ckText };

    explicit TObjectView(QWidget* parent = nullptr);
    ~TObjectView() override;

    // Shows the object by its extension (".BMP", ".WMF", ".EMF", ".JPG",
    // ".TXT", ".RTF", any letter case); any other extension changes
    // nothing. EInvalidGraphic for bytes that hold no picture of the kind
    // (and for every metafile): the view is left with an empty picture.
    virtual void LoadFromStream(const QString& ext, const QString& params, QIODevice& stream);
    // EInOutError when the file cannot be opened.
    void LoadFromFile(const QString& fileName, const QString& params);
    void Clear();

    bool AutoScroll() const { return autoScroll_; }
    bool Center() const { return center_; }
    bool Stretch() const { return stretch_; }
    bool Propor() const { return propor_; }
    bool Transparent() const { return transparent_; }
    bool CheckStrPar() const { return checkStrPar_; }
    void SetAutoScroll(bool value);
    void SetCenter(bool value);
    void SetStretch(bool value);
    void SetPropor(bool value);
    void SetTransparent(bool value);
    void SetCheckStrPar(bool value) { checkStrPar_ = value; }

    // The shown picture, nullptr without an image. Setting nullptr clears a
    // picture view; a picture is copied into the image.
    const TPicture* Picture() const;
    void SetPicture(const TPicture* picture);

    TContentKind ContentKind() const { return kind_; }
    // The extension of the last content, upper case.
    const QString& Ext() const { return ext_; }
    // Where the picture is drawn inside the scroll box; empty without one.
    QRect ImageRect() const;
    QScrollArea* ScrollBox() const { return scrollBox_; }
    QPlainTextEdit* Memo() const { return memo_; }
    QTextEdit* RichEdit() const { return richEdit_; }

    // Several settings at once with one layout at the end.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ShowPicture(const QString& ext, const QString& params, QIODevice& stream);
    void ShowText(bool rich, const QString& params, QIODevice& stream);
    void CreatePictureViewer();
    void LayoutImage();
    void ProportionalLayout();

    bool autoScroll_ = false;
    bool center_ = false;
    bool stretch_ = false;
    bool propor_ = false;
    bool transparent_ = false;
    bool checkStrPar_ = true;
    TContentKind kind_ = ckNone;
    QString ext_;
    int updateCount_ = 0;
    QScrollArea* scrollBox_ = nullptr;
    TObjectImage* image_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QTextEdit* richEdit_ = nullptr;
};

// Shows the current record of a pictures table (DATA, Param, ClassName) in
// view; EDatabaseError when the table lacks one of them or DATA is no blob.
void LoadObjectViewFromTable(TObjectView* view, TDataSet* table);
