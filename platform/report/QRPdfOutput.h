#pragma once
// A printer set to print to a PDF file writes a temporary file instead; the
// chosen file is replaced only when that one is whole. The print engine
// tells no failed write, so a full disk would leave a cut file in place of
// the old one and the print would seem to have gone through.
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QPrinter;

class TQRPdfOutput {
public:
    // Takes over the printer's output file, if it has one; EInOutError when
    // no temporary folder can be made.
    explicit TQRPdfOutput(QPrinter& printer);
    // Gives the printer its file name back.
    ~TQRPdfOutput();
    TQRPdfOutput(const TQRPdfOutput&) = delete;
    TQRPdfOutput& operator=(const TQRPdfOutput&) = delete;

    // After the painting ended: the PDF goes to the chosen file through the
    // checked save; true when it was written. EInOutError when the printer
    // wrote it cut short; nothing is written when nothing was printed.
    bool Commit() const;
    // The chosen file.
    const QString& FileName() const { return fileName_; }

private:
    // Where the printer writes: a file that is there only once printing began.
    QString Printed() const;

    QPrinter& printer_;
    QString fileName_;
    std::unique_ptr<QTemporaryDir> folder_;
};
