#pragma once
// Base of every printed report: an A4 portrait page whose page header shows
// the maker's logo at the left and its address block at the right, both
// read from the maker's picture table.
#include "QuickRep.h"

#include <QPointer>
#include <QStringList>

class QWidget;
class TPodgladRaport;
class TProducent;
class TQRBand;
class TQRImage;
class TTable;

class TRaportPusty : public TQuickRep {
    Q_OBJECT
public:
    explicit TRaportPusty(QObject* owner = nullptr);
    ~TRaportPusty() override;

    TQRBand* Naglowek;
    TQRImage* QRLogoFirmyTr;
    TQRImage* QRAdresFirmy;
    TQRBand* TytulNaPustym;

    // Fills the two header images.
    virtual void LoadHeaderPictures();
    // The picture table (not opened) or nullptr; ownsTable tells whether
    // the caller frees it.
    virtual void OpenPicturesTable(TTable*& table, bool& ownsTable);
    // The maker whose pictures head the report; empty: no pictures.
    virtual QString GetProducentIdent() const;
    // The database kind that holds the pictures.
    virtual QString GetBaseType() const;
    // The window that owns the report's preview.
    virtual QWidget* GetPreviewOwner() const;
    // Runs once before the report is shown in an embedded preview.
    virtual void Prepare();

    // The address lines of the maker whose pictures head the report.
    QStringList MakerAddress() const;
    // The rows "LOGO" and "ADRES" of table into the two header images.
    void LoadPicturesFromTable(TTable& table);
    // Generates the pages and shows them (in the embedded preview once one
    // is linked); nothing while a generation is running.
    void ShowPreview();
    // The report's OnPreview: the embedded preview takes the pages.
    void RaportPustyPreview(TQRPrinter* printer);

    TPodgladRaport* Podglad() const { return podglad_; }
    void SetPodglad(TPodgladRaport* podglad) { podglad_ = podglad; }

private:
    QPointer<TPodgladRaport> podglad_;
};

// The maker's address lines as its settings give them (the lines its
// address picture shows); none without a maker.
QStringList MakerAddressOf(const TProducent* maker);
