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
#include <utility>
#include <vector>

// EInOutError "Nie można zapisać pliku ...: why" on any failure; the old
// file stays whole. The common causes are named in Polish.
void SaveFileBytes(const QString& fileName, const QByteArray& bytes);

// Files that belong together (a table and its memo): every one is written
// whole beside its old file before any replaces it, so a failure while
// writing leaves all the old files as they were; only a failing rename can
// leave one replaced and another not.
void SaveFilesBytes(const std::vector<std::pair<QString, QByteArray>>& files);

// Runs write on a memory stream, then saves what it wrote with SaveFileBytes.
// An exception from write leaves the file untouched.
void SaveFileWith(const QString& fileName, const std::function<void(QIODevice&)>& write);

// Why writing fileName failed, in Polish: error is the system's error number
// of the failed call (0 when unknown); a cause without a Polish name is told
// by that number.
QString WriteFailureReason(const QString& fileName, int error);

// A write past the process's file-size limit fails with an error to report
// instead of ending the program (and the user's unsaved work) by SIGXFSZ.
void IgnoreFileSizeSignal();
