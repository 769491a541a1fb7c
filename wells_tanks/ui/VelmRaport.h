#pragma once
// The one-page report the four Velm sets share: the task line, the chosen
// pump with its working point, its motor, the set's own data in two
// columns and the picture of the window's "Dane" tab. Every value is read
// from the task when the page is generated.
#include "PodgladRaportU.h" // completes the preview RaportPustyU.h points to
#include "RaportPustyU.h"
#include "StationReport.h"
#include "StudZbiorVelmAbstrZad.h"

#include <QPicture>
#include <QPointer>
#include <functional>

class QPainter;
class QRect;
class TQRPaintBox;


class TVelmRaport : public TRaportPusty {
    Q_OBJECT
public:
    // Not owned; set by the window before the report is shown.
    void SetZadanie(TStudZbiorVelmAbstrZad* task) { zad_ = task; }
    TStudZbiorVelmAbstrZad* Zadanie() const { return zad_; }

    QString GetProducentIdent() const override;
    QWidget* GetPreviewOwner() const override;

    // Texts and the picture the report takes from its window; empty hooks
    // print nothing.
    std::function<QString()> RodzajGruntu;   // the soil list's text
    std::function<QString()> NazwaZbiornika; // the pressure-tank list's text
    std::function<QPicture()> ObrazDanych;   // the "Dane" tab

    TQRBand* BandPompa;   // with the working point; only with a chosen pump
    TQRBand* BandSilnik;  // only with a chosen pump that names its motor
    TQRBand* BandDane;
    TQRBand* BandRysunek;
    TQRBand* PageFootBand;
    TQRPaintBox* RysunekBox;

    // A row of a column: a heading, a caption with a number, or a caption
    // with a name after it; shown (if set) decides when the row prints.
    enum TRowKind { rkNumber, rkName, rkHeading };
    struct TRow {
        QString caption;
        std::function<QString()> value;
        TRowKind kind = rkNumber;
        std::function<bool()> shown;
    };

protected:
    TVelmRaport(QObject* owner, const QString& title);

    // The set's data, its two columns, and the picture under it.
    void BuildDane(const std::vector<TRow>& left, const std::vector<TRow>& right);
    std::vector<TRow> WellRows();
    std::vector<TRow> PressureTankRows();
    std::vector<TRow> OpenTankRows();
    std::vector<TRow> SuctionTankRows();
    std::vector<TRow> UpperTankRows();

    QPointer<TStudZbiorVelmAbstrZad> zad_;

private:
    void BuildHeader();
    void BuildTitle(const QString& title);
    void BuildPump();
    void BuildMotor();
    void BuildFooter();
    // The rows from top down at left; the top under them.
    static int Column(TQRBand* band, int left, int top, const std::vector<TRow>& rows);
};

// The picture stretched over the whole area, on any device.
void PaintPictureInto(const QPicture& picture, const QRect& area, QPainter& canvas);
