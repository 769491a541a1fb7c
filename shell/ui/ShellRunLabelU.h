#pragma once
// A label that opens its address with the system shell when clicked and
// marks itself while the mouse is over it.
#include <QColor>
#include <QLabel>

class TShellRunLabel : public QLabel {
    Q_OBJECT
public:
    enum TShellRunMouseAction { maChangeColor = 1, maBoldFont = 2, maUnderline = 4 };
    Q_DECLARE_FLAGS(TShellRunMouseActions, TShellRunMouseAction)
    Q_FLAG(TShellRunMouseActions)

private:
    Q_PROPERTY(QColor ActiveFontColor READ ActiveFontColor WRITE SetActiveFontColor)
    Q_PROPERTY(QString Addres READ Addres WRITE SetAddres)
    Q_PROPERTY(bool AddrOnHint READ AddrOnHint WRITE SetAddrOnHint)
    Q_PROPERTY(TShellRunMouseActions MouseEnterAction READ MouseEnterAction WRITE SetMouseEnterAction)
    Q_PROPERTY(QString Parameters READ Parameters WRITE SetParameters)
    Q_PROPERTY(QString RunDirectory READ RunDirectory WRITE SetRunDirectory)

public:
    explicit TShellRunLabel(QWidget* parent = nullptr);

    QColor ActiveFontColor() const { return activeFontColor_; }
    void SetActiveFontColor(const QColor& value) { activeFontColor_ = value; }
    QString Addres() const { return addres_; }
    void SetAddres(const QString& value);
    bool AddrOnHint() const { return addrOnHint_; }
    void SetAddrOnHint(bool value);
    TShellRunMouseActions MouseEnterAction() const { return mouseEnterAction_; }
    void SetMouseEnterAction(TShellRunMouseActions value) { mouseEnterAction_ = value; }
    // Parameters has no use on the desktop services, which take no
    // arguments; RunDirectory is where a relative address is looked for.
    QString Parameters() const { return parameters_; }
    void SetParameters(const QString& value) { parameters_ = value; }
    QString RunDirectory() const { return runDirectory_; }
    void SetRunDirectory(const QString& value) { runDirectory_ = value; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QColor activeFontColor_ = QColor(255, 0, 0);
    QString addres_;
    bool addrOnHint_ = true;
    TShellRunMouseActions mouseEnterAction_ = TShellRunMouseActions(maChangeColor | maUnderline);
    QString parameters_;
    QString runDirectory_;
    // Font state remembered on mouse entry.
    QColor savedColor_;
    bool wasBold_ = false;
    bool wasUnderlined_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TShellRunLabel::TShellRunMouseActions)
