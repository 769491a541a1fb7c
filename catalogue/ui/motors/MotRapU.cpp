/*
 * Lays out a motor's printed data sheet: a column of values, two pictures and a footer with the
 * maker's address. The constructor only places the fields and hands them callbacks; the values are
 * fetched through Motor() while printing, so the report follows whatever motor the card holds
 * then. RaportMotoruNeedData supplies the single record that makes the detail band print, and
 * fills in the address at the same time.
 */
#include "motors/MotRapU.h"

#include "Diagram.h"
#include "makers/Producent.h"
#include "motors/MotorElektr.h"
#include "motors/MotorFormU.h"
#include "PompDXF.h"
#include "QRBand.h"
#include "QRImage.h"
#include "PodgladRaportU.h"
#include "QRLabel.h"
#include "QRMemo.h"
#include "QZXPaintBoxU.h"
#include "ReportRows.h"
#include "SysUtils.h"

#include <QPainter>

namespace {
// Captions start at the left edge and values 260 to the right of it.
constexpr int kCaptionLeft = 0, kValueLeft = 260;
}

TRaportMotoru::TRaportMotoru(TMotorForm* card) : TRaportPusty(card), card_(card)
{
    QRAdresFirmy->SetEnabled(false);
    auto* band = new TQRBand(this, rbDetail, 720);
    AddReportHeading(band, QStringLiteral("Podstawowe dane silnika"), kCaptionLeft, 0);
    // Each value is written when its label prints, from the motor shown.
    const auto row = [&](const QString& caption, int line, std::function<QString(const TMotorElektr&)> text) {
        // Rows are 20 apart below the heading: row 0 is at 24 and row 11 at 244, clear of the
        // pictures that start at 280. Adding rows means moving those boxes.
        TQRLabel* value = AddReportRow(band, caption, QString(), kCaptionLeft, kValueLeft, 24 + 20 * line);
        // text is captured by value because the callback outlives the constructor. With no motor
        // the label prints empty.
        value->OnPrint = [this, text](QString& v) { v = Motor() ? text(*Motor()) : QString(); };
        return value;
    };
    // A number of the motor's table, blank where the table leaves it empty.
    const auto number = [&](const QString& caption, int line, const char* field, const char* mask,
                            double (*value)(const TMotorElektr&)) {
        // field and mask are kept as bare pointers, so callers have to pass string literals. value
        // is a plain function pointer, which only a lambda without captures converts to.
        return row(caption, line, [field, mask, value](const TMotorElektr& m) {
            return MotorValueText(m, field, FormatFloat(QLatin1String(mask), value(m)));
        });
    };
    labTypSilnikaV = row(QStringLiteral("Typ silnika"), 0, [](const TMotorElektr& m) { return m.GetNazwa(); });
    labPznV = number(QStringLiteral("Moc znamionowa   P - [ kW ]"), 1, "M_PZN", "0.00", [](const TMotorElektr& m) { return m.GetM_PZN(); });
    labUZn = number(QStringLiteral("Napięcie znamionowe  U - [ V ]"), 2, "NAP", "0.00", [](const TMotorElektr& m) { return m.GetNAP(); });
    labPradZnam = number(QStringLiteral("Prąd znamionowy  I - [ A ]"), 3, "PRAD", "0.00", [](const TMotorElektr& m) { return m.GetPRAD(); });
    labCosFi = number(QStringLiteral("Współczynnik mocy cos( fi ) - [ - ]"), 4, "COSF", "0.000", [](const TMotorElektr& m) { return m.GetCOSF(); });
    labSprawn = number(QStringLiteral("Sprawność [ - ]"), 5, "ETAn", "0.000", [](const TMotorElektr& m) { return m.GetETAn(); });
    labObrotyN = number(QStringLiteral("Obroty znamionowe  n - [ obr./min ]"), 6, "M_NZN", "0", [](const TMotorElektr& m) { return m.GetM_NZN(); });
    labIP = row(QStringLiteral("Stopień ochrony IP"), 7, [](const TMotorElektr& m) { return m.GetIP(); });
    labKlasa = row(QStringLiteral("Klasa izolacji"), 8, [](const TMotorElektr& m) { return m.GetKlasa(); });
    labMoment = number(QStringLiteral("Moment bezwładności J [ kg m2 ]"), 9, "J", "0.000000", [](const TMotorElektr& m) { return m.GetJ(); });
    labMasa = number(QStringLiteral("Masa  m - [ kg ]"), 10, "MASA", "0.00", [](const TMotorElektr& m) { return m.GetMasa(); });
    labFreq = number(QStringLiteral("Częstotliwość znamionowa [ Hz ]"), 11, "FREK", "0.000", [](const TMotorElektr& m) { return m.GetFREK(); });
    paintCharakt = AddReportBox(band, 0, 280, 340, 340);
    // Paints the card's own diagram into the box, and leaves the box empty if there is no card.
    paintCharakt->OnPrint = [this](const QRect& r, QPainter& c) {
        if (card_)
            card_->Diagram->PaintTo(c, r, false);
    };
    // Stands beside the diagram, from 360 to 690 across, and stays empty when the card has no
    // drawing.
    paintRys = AddReportBox(band, 360, 280, 330, 340);
    paintRys->OnPrint = [this](const QRect& r, QPainter& c) {
        if (card_ && card_->Drawing())
            card_->Drawing()->PaintTo(c, r, false, true);
    };
    auto* foot = new TQRBand(this, rbPageFooter, 80);
    AddReportLabel(foot, QStringLiteral("Adres:"), 0, 0, 60);
    memAdres = new TQRMemo(foot);
    memAdres->SetBounds(70, 0, 600, 75);
    OnNeedData = [this](bool& moreData) { RaportMotoruNeedData(moreData); };
}

// Null without a card or without a motor on it, so each use tests the result.
TMotorElektr* TRaportMotoru::Motor() const { return card_ ? card_->Motor() : nullptr; }

// Empty when there is no motor or the motor has no maker.
QString TRaportMotoru::GetProducentIdent() const
{
    return Motor() && Motor()->Producent() ? Motor()->Producent()->GetIdent() : QString();
}

QWidget* TRaportMotoru::GetPreviewOwner() const { return card_; }

void TRaportMotoru::RaportMotoruNeedData(bool& moreData)
{
    // One record per generation: the next generation starts afresh.
    moreData = !dataGiven_;
    // Flips on every call: the first answers true and the second false, which ends the pass and
    // leaves the flag ready for another. A pass has to run to that second call, or the next one
    // would start with no record.
    dataGiven_ = !dataGiven_;
    const TProducent* maker = Motor() ? Motor()->Producent() : nullptr;
    // The address is read only when a record is given and the maker has an Ini; otherwise the memo
    // keeps the lines it had.
    if (!moreData || !maker || !maker->Ini())
        return;
    memAdres->SetLines(MakerAddressOf(maker));
}
