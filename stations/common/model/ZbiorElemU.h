#pragma once
// Tank elements read from a maker's element table (bottoms, rings, covers,
// stubs, pipes) and the table that holds them.
#include "Component.h"

#include <QString>

class TDataSet;
class TTable;

class TZbiorElement : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Nazwa READ Nazwa WRITE SetNazwa)
    Q_PROPERTY(double Masa READ Masa WRITE SetMasa)
    Q_PROPERTY(QString Plik READ Plik WRITE SetPlik)
    Q_PROPERTY(QString Blok READ Blok WRITE SetBlok)
    Q_PROPERTY(QString Maska READ Maska WRITE SetMaska)
public:
    Q_INVOKABLE explicit TZbiorElement(TComponent* AOwner = nullptr);

    // Every field of the current record that names a published property
    // sets it; folder empty takes the table's folder.
    void LoadFromDataSet(TDataSet* dataSet, const QString& folder);
    // The element's DXF file: its folder + Plik; empty when Plik leads out
    // of the folder.
    QString GetFilePath() const;

    QString Nazwa() const { return nazwa_; }
    void SetNazwa(const QString& v) { nazwa_ = v; }
    double Masa() const { return masa_; }
    void SetMasa(double v) { masa_ = v; }
    QString Plik() const { return plik_; }
    void SetPlik(const QString& v) { plik_ = v; }
    QString Blok() const { return blok_; }
    void SetBlok(const QString& v) { blok_ = v; }
    QString Maska() const { return maska_; }
    void SetMaska(const QString& v) { maska_ = v; }

    QString Folder;     // with a trailing separator
    double ScaleX = 1;  // of the element's block in the tank drawing
    double ScaleY = 1;
    double Angle = 0;   // degrees

private:
    QString nazwa_, plik_, blok_, maska_;
    double masa_ = 0;
};

class TElemPompowni : public TZbiorElement {
    Q_OBJECT
    Q_PROPERTY(double D_Wew READ D_Wew WRITE SetD_Wew)
    Q_PROPERTY(double H READ H WRITE SetH)
    Q_PROPERTY(double Hzamka READ Hzamka WRITE SetHzamka)
    Q_PROPERTY(double G READ G WRITE SetG)
public:
    Q_INVOKABLE explicit TElemPompowni(TComponent* AOwner = nullptr);

    // Makes the element NewH tall: G, Masa and the block's ScaleY follow.
    void StretchToH(double newH);

    double D_Wew() const { return dWew_; }
    void SetD_Wew(double v) { dWew_ = v; }
    double H() const { return h_; }
    void SetH(double v) { h_ = v; }
    double Hzamka() const { return hZamka_; }
    void SetHzamka(double v) { hZamka_ = v; }
    double G() const { return g_; }
    void SetG(double v) { g_ = v; }

private:
    double dWew_ = 0, h_ = 0, hZamka_ = 0, g_ = 0; // mm
};

// The element table of a maker, opened on construction.
class TZbiorElementy : public TComponent {
    Q_OBJECT
public:
    TZbiorElementy(const QString& tablePath, TComponent* AOwner);

    // A new element of the record named Nazwa (exact), owned by this
    // collection; nullptr when the name is missing.
    TElemPompowni* CreateElement(const QString& nazwa);
    // NAZWA of the records whose TYP is typ, in table order.
    QStringList NamesOfType(const QString& typ);

    TTable* Table;
};
