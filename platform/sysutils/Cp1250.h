#pragma once
// Code page 1250 (Central European), the encoding of every text file and
// dBase character field of the makers' data and of the program's own files.
#include <QByteArray>
#include <QString>

namespace Cp1250 {

// Bytes 0x81, 0x83, 0x88, 0x90 and 0x98 have no character in the code page;
// they decode to the C1 control of the same value so that every byte
// sequence survives a decode and encode unchanged.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);

// Characters the code page lacks become '?'.
QByteArray encode(const QString& text);

// True when every character of text has a byte in the code page.
bool canEncode(const QString& text);

QChar toUnicode(unsigned char byte);

} // namespace Cp1250
