#pragma once
// The printed report of a pressure-set task: the data, the hour table of
// pressures, flows and heads, the installation's schematic and the found
// sets with their control figures.
#include "PodgladRaportU.h"
#include "RaportPustyU.h"

#include <functional>

class TQRLabel;
class TQRPaintBox;
class TQRTable;
class TZHRZad;

class TRaportZHR : public TRaportPusty {
    Q_OBJECT
public:
    // title: the first line; schematic: paints the installation into an area.
    TRaportZHR(QObject* owner, TZHRZad* task, const QString& title,
               std::function<void(QPainter& p, const QRect& area)> schematic);

    QString GetProducentIdent() const override { return producent_; }
    void SetProducentIdent(const QString& ident) { producent_ = ident; }
    // Fills the bands after the title from the task.
    void Fill();

    TQRLabel* Tytul;
    TQRLabel* Projekt;
    TQRLabel* HzsLab;
    TQRLabel* HztLab;
    TQRPaintBox* Zestaw;
    TQRBand* Godziny;
    TQRBand* Zestawy;   // the found sets under their heading
    TQRTable* Hours;   // Godz., Pks, Pkt, Q, Hss, Hw, Hs, Hst, Ht: a row per hour
    TQRTable* Sets;    // Nazwa, N, Sterowanie, Pd, Pg, U, Ep, Eh, e, ETAśr: a row per set

private:
    void NeedData(bool& moreData);
    void FillHours();
    void FillSets();

    TZHRZad* task_;
    std::function<void(QPainter&, const QRect&)> schematic_;
    QString producent_ = QStringLiteral("ZORV");
    bool recordGiven_ = false;   // this report's one detail record
};
