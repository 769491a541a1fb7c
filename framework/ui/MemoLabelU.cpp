/*
 * Keeps a label's text both as lines and as one caption, each setter updating the other, and shows
 * the caption with its accelerator marks taken out on request.
 */
#include "MemoLabelU.h"

#include <QRegularExpression>

TMemoLabel::TMemoLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    resize(100, 50);
}

void TMemoLabel::SetLines(const QStringList& lines)
{
    lines_ = lines;
    if (syncGuard_ > 0)
        return;
    ++syncGuard_;
    // The raised guard makes SetCaption show the text and return before it splits it into lines
    // again.
    SetCaption(lines_.join(u'\n'));
    --syncGuard_;
}

void TMemoLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    ShowCaption();
    if (syncGuard_ > 0)
        return;
    ++syncGuard_;
    // The pair is tried first, so "\r\n" makes one break, not two.
    SetLines(caption.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))));
    --syncGuard_;
}

void TMemoLabel::SetAutoSize(bool value)
{
    autoSize_ = value;
    ShowCaption();
}

void TMemoLabel::SetShowAccelChar(bool value)
{
    showAccelChar_ = value;
    ShowCaption();
}

void TMemoLabel::ShowCaption()
{
    QString shown = caption_;
    if (showAccelChar_) {
        // "&x" marks an accelerator and is shown as "x"; "&&" shows one "&".
        shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    }
    setText(shown);
    if (autoSize_)
        adjustSize();
}
