#pragma once
// Plain text files in code page 1250, line by line: read accepting CRLF and
// LF endings, written with CRLF.
#include "Exception.h"

#include <QString>
#include <QStringList>

// EInOutError when the file cannot be read.
QStringList ReadTextLines(const QString& fileName);

// Through a temporary file renamed over the old one; EInOutError on failure.
void WriteTextLines(const QString& fileName, const QStringList& lines);
