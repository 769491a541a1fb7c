#pragma once
// Curve records and a small maker for the pump-model tests.
//   curve record: H_ID, H_MET, N_PT, H_QMin, H_QMax, H_D2, H_N, then
//      PT1..PT<ptFields> in field order
//   maker "<ident>" (pump, curve, dimension, motor, type and variant tables):
//      PA plain, curve "HA" = LZ Q 0/10/20, H 30/28/20, P 2/3/4, NPSH
//         1/2/3, speed 2900, D2 200; Qn 10, Hn 28, Pn 3, QMin 4, QMax 18,
//         N 2900, KLUCZ 5 (bits 1 and 3), motor M400 (5.5 kW, 400 V, 10 A,
//         cos 0.85), type T1 (PRZELICZ "/n/d2/NY/"), mass 52.5
//      PB class "REG_D", PC class "ZHR", PD curve "HX" of kind "LR",
//      PE like PA with its motor from variant group "@V2" (MA, MB),
//      PF curve "HQ" of a kind nobody registered ("QQ"),
//      PG class "tst" (for a test class), KLUCZ bit 56 only,
//      PH curve "HD": an "LZ" record claiming 5 points in 12 PT fields
#include "CatalogueFixture.h"
#include "databases/DBPompy.h"
#include "IniFile.h"
#include "MemDataSetU.h"
#include "pump/Pompa.h"
#include "makers/Producenci.h"
#include "SavedMakers.h"
#include "Settings.h"

#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

std::unique_ptr<TMemDataSet> MakeCurveRecord(const QString& method, double nPt, double qMin, double qMax,
                                             const QList<double>& points, int ptFields = -1,
                                             double d2 = 0, double n = 0);

void WritePumpModelMaker(const QString& dir, const QString& ident);

// A maker written by writeMaker into a folder of its own (ident: the prefix
// and a serial number), scanned into Producenci, with its pump database open.
class TMakerPumpsTest : public ::testing::Test {
protected:
    using TMakerWriter = void (*)(const QString& dir, const QString& ident);
    TMakerPumpsTest(QString identPrefix, TMakerWriter writeMaker)
        : identPrefix_(std::move(identPrefix)), writeMaker_(writeMaker) {}

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        JvwIni = &settings_;
        static int serial = 0;
        ident_ = identPrefix_ + QString::number(++serial);
        writeMaker_(dir_.path(), ident_);
        ScanMakers(dir_.path(), Producenci);
        db_ = std::make_unique<TDBPompy>(nullptr, Producenci.FindProducent(ident_));
    }
    void TearDown() override
    {
        db_.reset();
    }

    void GoTo(const QString& name)
    {
        TDataSet* a = db_->GetA();
        for (a->First(); !a->Eof() && a->FieldByName("NAZWA")->AsString() != name; a->Next()) {}
        ASSERT_FALSE(a->Eof()) << name.toStdString();
        db_->Prepare();
    }

    std::unique_ptr<TPompa> Pump(const QString& name)
    {
        GoTo(name);
        return std::unique_ptr<TPompa>(CreatePumpFromDB(nullptr, db_.get()));
    }

    TSavedMakers saved_;
    QTemporaryDir dir_;
    TIniFile settings_{QString()};
    QString ident_;
    std::unique_ptr<TDBPompy> db_;

private:
    QString identPrefix_;
    TMakerWriter writeMaker_;
};
