#pragma once
// Whole-file saves that never leave a damaged file behind: the new content
// goes to a temporary file beside the old one and replaces it only when every
// byte was written and flushed. QSaveFile alone is not enough: write() may
// return a short count and commit() may succeed after a failed flush.
#include "Exception.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// EInOutError "Nie można zapisać pliku ...: why" on any failure; the old
// file stays whole. A size limit or a full disk is named as such.
void SaveFileBytes(const QString& fileName, const QByteArray& bytes);

// Runs write on a memory stream, then saves what it wrote with SaveFileBytes.
// An exception from write leaves the file untouched.
void SaveFileWith(const QString& fileName, const std::function<void(QIODevice&)>& write);

// A write past the process's file-size limit fails with an error to report
// instead of ending the program (and the user's unsaved work) by SIGXFSZ.
void IgnoreFileSizeSignal();
