/*
 * Sets up the short report by giving the shared page builder its own title and positions.
 */
#include "PPS_DorvRap2U.h"

#include "QRBand.h"

#include <QWidget>

TPPS_DorvRap2::TPPS_DorvRap2(QObject* owner, TDorvReportHost host) : TRaportPusty(owner), host_(std::move(host))
{
    // The builder gets the addresses of zad_ and host_, members that live as long as the report.
    Bands = DorvReportPage::Build(*this,
                                  {.title = QStringLiteral("   ZADANIE: Przepompownia ścieków Typ Dorvent'"),
                                   .titleTop = 68, .projectTop = 92, .projectLeft = 102, .lineTop = 64,
                                   .hideAbsentInflows = true, .pumpSplit = 209, .resultsLeft = 220},
                                  &zad_, &host_);
    TytulNaPustym->BeforePrint = [this](bool&) { DorvReportPage::Prepare(Bands, zad_, host_); };
}

QString TPPS_DorvRap2::GetProducentIdent() const { return QStringLiteral("DORVN"); }

// Gives null when the owner is not a widget.
QWidget* TPPS_DorvRap2::GetPreviewOwner() const { return qobject_cast<QWidget*>(parent()); }
