#pragma once
// Lays the bands of a report out into pages and records each page.
#include "QRBand.h"
#include "QRPrintable.h"

#include <QList>
#include <QPainter>
#include <QPicture>

class TQuickRep;

class TQRPrinter;


class TQRPageBuilder {
public:
    TQRPageBuilder(TQuickRep& report, TQRPrinter& printer);
    void Run();

private:
    QList<TQRBand*> BandsOf(TQRBandType type) const;
    void PrintBands(TQRBandType type);
    // The band and then its child bands; body bands may start a new page.
    void PrintChain(TQRBand* band, bool body);
    void PrintBody(TQRBand* band);
    void PrintFixed(TQRBand* band);
    void PrintAt(TQRBand* band, int y);
    int FooterHeight() const;
    int ChainHeight(TQRBand* band) const;
    // A new page with its page header.
    void StartPage();
    void PrintColumnHeaders();
    void EndPage(bool last);
    void NewPage();

    TQuickRep& report_;
    TQRPrinter& printer_;
    QPicture picture_;
    QPainter painter_;
    TQRPrintContext ctx_;
    int left_ = 0, width_ = 0, bodyBottom_ = 0, pageWidth_ = 0, pageHeight_ = 0;
    int y_ = 0;
    bool bodyEmpty_ = true;
};
