#pragma once
// A label whose text is a list of lines; the lines are what form resources
// store, the caption follows them.
#include <QLabel>
#include <QStringList>

class TMemoLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    // The label base declares these; the constructor sets the opposite
    // values, so every stored form holds them.
    Q_CLASSINFO("default:AutoSize", "true")
    Q_CLASSINFO("default:WordWrap", "false")
    Q_CLASSINFO("default:ShowAccelChar", "true")

public:
    explicit TMemoLabel(QWidget* parent = nullptr);

    const QStringList& Lines() const { return lines_; }
    void SetLines(const QStringList& lines);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);

private:
    void ShowCaption();

    QStringList lines_;
    QString caption_;
    bool autoSize_ = false;
    bool showAccelChar_ = false;
    int syncGuard_ = 0; // keeps the lines and the caption from updating each other in turn
};
