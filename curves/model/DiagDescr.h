/*
 * Declares a label that stores its position, text, font and an optional link to a curve, and takes
 * part in a diagram as a TDiagItem. It has no on/off field of its own, so its state cannot be set
 * from outside. The unit for the font height is owned here, while the curve is only pointed to.
 */
#pragma once
// A text label at a frame position of a diagram, shown while its curve (if
// it names one) is on.
#include "DiagFun.h"
#include "DiagItem.h"
#include "ScalableDrawUnit.h"

#include <QColor>
#include <QFont>
#include <memory>

class TDiagDescr : public TDiagItem {
    Q_OBJECT
    Q_PROPERTY(double X READ X WRITE SetX)
    Q_PROPERTY(double Y READ Y WRITE SetY)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(TDiagFun* Funct READ Funct WRITE SetFunct)
    Q_PROPERTY(double Direction READ Direction WRITE SetDirection)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(TScalableDrawUnit* FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)

public:
    Q_INVOKABLE explicit TDiagDescr(TComponent* owner = nullptr);
    ~TDiagDescr() override;

    bool GetIsOn() const override;
    // The base class requires this override, but a label stores no on state, so the value is
    // dropped and nothing is repainted.
    void SetIsOn(bool) override {}
    void Draw(TSpecDrawData& drawData, bool mono) override;

    double X() const { return x_; }
    void SetX(double value);
    double Y() const { return y_; }
    void SetY(double value);
    QString Text() const { return text_; }
    void SetText(const QString& value);
    TDiagFun* Funct() const { return funct_; }
    void SetFunct(TDiagFun* value);
    double Direction() const { return direction_; }
    void SetDirection(double value);
    QFont Font() const { return font_; }
    void SetFont(const QFont& value);
    // Borrowed pointer: the label's unique_ptr keeps ownership, so callers must not delete it or
    // use it after the label is gone.
    TScalableDrawUnit* FontHeight() const { return fontHeight_.get(); }
    void SetFontHeight(TScalableDrawUnit* value);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value);
    // The colour of Font (a QFont has none); black in monochrome drawing and
    // with ParentFont.
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& value);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void DrawInside(TSpecDrawData& drawData) const;
    double x_ = 0, y_ = 0;
    QString text_;
    // Not owned; a new label starts with no curve.
    TDiagFun* funct_ = nullptr;
    double direction_ = 0;
    QFont font_;
    std::unique_ptr<TScalableDrawUnit> fontHeight_;
    bool parentFont_ = true;
    QColor fontColor_ = Qt::black;
};
