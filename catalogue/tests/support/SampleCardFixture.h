#pragma once
// The generated sample data folder for the card window tests: its makers
// scanned once, JVW.INI of the built program, flow unit l/s; pumps of a
// maker opened through the pump table browser. Tests skip without the folder.
#include "Component.h"
#include "IniFile.h"
#include "PompPrzeglForm.h"
#include "SavedMakers.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TFormPompy;
class TPompa;

class SampleCardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The browser on maker's pumps with the row of name current.
    TPompPrzeglForm* Browser(const QString& maker, const QString& name);
    // The card the browser's double click opened.
    TFormPompy* OpenFromBrowser(const QString& maker, const QString& name);
    // A pump of the browser's current row, owned by the browser, as a search leaves it.
    TPompa* PumpOfRow(const QString& maker, const QString& name);
    // The card the registry builds for pump (not an MDI child).
    TFormPompy* OpenCard(TPompa* pump);
    // The text of a rendered PDF (pdftotext), "" when the tool is missing.
    static QString PdfText(const QString& fileName);

    TSavedMakers saved_;
    QTemporaryDir tmp_;
    TComponent pumps_;   // owns the pumps the tests make
    std::unique_ptr<TIniFile> ini_;
    QPointer<TPompPrzeglForm> browser_;
    QList<QPointer<TFormPompy>> cards_;
};

// A duty point given directly, as the search's selector gives it.
class IPumpCharSel;
IPumpCharSel* NewDutyPoint(double q, double h);
