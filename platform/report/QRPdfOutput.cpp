/*
 * Sends a PDF print to a temporary folder and writes the wanted file only when the result is
 * whole. The constructor swaps the printer's file name, Commit checks and saves the finished
 * print, and the destructor restores the name. For other outputs folder_ stays empty and Commit
 * returns false.
 */
#include "QRPdfOutput.h"

#include "Exception.h"
#include "SaveFile.h"

#include <QDir>
#include <QPrinter>

namespace {

// The print engine ends a whole file with "startxref", the offset of its
// cross-reference table and "%%EOF"; a write cut short loses that tail.
bool IsWholePdf(const QByteArray& pdf)
{
    const QByteArray tail = pdf.right(64).trimmed();
    const qsizetype start = tail.lastIndexOf("startxref");
    if (start < 0 || !tail.endsWith("%%EOF"))
        return false;
    bool ok = false;
    // 9 and 5 are the lengths of "startxref" and "%%EOF". A tail of "startxref 1234 %%EOF" gives
    // 1234, where the file must read "xref".
    const qint64 xref = tail.mid(start + 9, tail.size() - 5 - start - 9).trimmed().toLongLong(&ok);
    return ok && xref >= 0 && pdf.mid(xref, 4) == "xref";
}

} // namespace

TQRPdfOutput::TQRPdfOutput(QPrinter& printer) : printer_(printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        throw EInOutError(QStringLiteral("Nie można utworzyć folderu tymczasowego %1")
                              .arg(QDir::toNativeSeparators(folder->path())));
    fileName_ = printer.outputFileName();
    folder_ = std::move(folder);
    printer.setOutputFileName(Printed());
}

TQRPdfOutput::~TQRPdfOutput()
{
    if (folder_)
        printer_.setOutputFileName(fileName_);
}

QString TQRPdfOutput::Printed() const
{
    return folder_->filePath(QStringLiteral("wydruk.pdf"));
}

bool TQRPdfOutput::Commit() const
{
    if (!folder_)
        return false;
    QFile file(Printed());
    // No printed file gives false; a damaged one raises and leaves the target untouched.
    if (!file.exists())
        return false;
    // A file that cannot be opened yields no bytes and so fails the check below.
    const QByteArray pdf = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!IsWholePdf(pdf))
        throw EInOutError(QStringLiteral("Nie można zapisać pliku %1: wydruk nie został zapisany w całości "
                                         "(brak miejsca na dysku lub plik przekracza dopuszczalny rozmiar)")
                              .arg(QDir::toNativeSeparators(fileName_)));
    SaveFileBytes(fileName_, pdf);
    return true;
}
