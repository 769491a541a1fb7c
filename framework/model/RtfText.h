#pragma once
// The text of a rich-text (RTF) description: the rich edit of the object
// view shows the makers' descriptions as plain paragraphs, since no RTF
// reader is at hand. Fonts, colours, pictures and other destinations are
// passed over; 8-bit text is code page 1250.
#include <QByteArray>
#include <QString>

QString RtfToPlainText(const QByteArray& rtf);
