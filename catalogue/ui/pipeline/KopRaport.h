#pragma once
// The pipeline report: the liquid, the flow and the total loss, then one
// line per element with its length, diameter, loss, velocity and Reynolds
// number.
#include "PodgladRaportU.h" // completes the preview RaportPustyU.h points to
#include "RaportPustyU.h"

#include <QPointer>
#include <QWidget>

class TKopZad;
class TQRLabel;
class TRura;

// The report page of the pipeline window.
class TKopRaport : public TRaportPusty {
    Q_OBJECT
public:
    explicit TKopRaport(QObject* owner = nullptr);

    QPointer<TRura> Rura;
    QPointer<TKopZad> Kop;
    int Current = -1; // element of the detail band being printed

    // Fills the title band and starts the elements again.
    void Prepare() override;

    TQRBand* KopNaglowek;   // under the page header: project, page, title
    TQRBand* NaglowekKolumn;
    TQRBand* Szczegoly;
    TQRLabel* ProjektLab;

private:
    void BuildPageHeader();
    void BuildTitle();
    void BuildColumnHeader();
    void BuildDetail();
    // A label whose text comes from text when the band prints.
    TQRLabel* Value(TQRBand* band, int left, int top, int width, std::function<QString()> text,
                    Qt::Alignment align = Qt::AlignRight);
    QString ElemValue(const std::function<double()>& value, const QString& mask) const;
    // The cells of the current element's row.
    QStringList ElementRow() const;
};

class TKopReportForm : public QWidget {
    Q_OBJECT
public:
    explicit TKopReportForm(QWidget* parent = nullptr);

    TKopRaport* QRep;
};
