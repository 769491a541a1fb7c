#pragma once
// A motor of a maker's motor database as an object: nameplate data and
// catalogue keys read from a motor row (table A joined with M). Motors have
// no owner and live by their reference count: each holder calls AddRef when
// it takes one and Release when it lets it go; the last Release frees it.
#include "ZadComponent.h"

#include <QSet>
#include <QString>

#include <array>
#include <memory>

class TDataSet;
class TField;
class TDBMotors;
class TPompDXFDrawing;
class TProducent;

class TMotorObject : public TZadComponent {
    Q_OBJECT
public:
    explicit TMotorObject(TComponent* owner = nullptr);

    // A motor of class T, without owner, read from the current motor of motors.
    template <class T>
    static T* CreateFromDB(TDBMotors* motors)
    {
        auto holder = std::make_unique<T>();
        holder->LoadFromDB(motors);
        holder->producent_ = ProducentOf(motors);
        return holder.release();
    }
    // A motor of class T, without owner, read from dataSet's current row.
    template <class T>
    static T* CreateFromDataSet(TDataSet* dataSet, TProducent* producent)
    {
        auto holder = std::make_unique<T>();
        holder->producent_ = producent;
        holder->LoadFromDataSet(dataSet);
        return holder.release();
    }

    virtual void LoadFromDB(TDBMotors* motors);
    virtual void LoadFromDataSet(TDataSet* dataSet);
    // The motor's card; owner is the window's owner, options may hold "/MDI".
    virtual QObject* CreateForm(QObject* owner, const QString& options) = 0;

    void AddRef() { ++refCount_; }
    // One reference less; the last one frees the motor (do not touch it afterwards).
    void Release();
    // Release unless motor is null.
    static void SafeRelease(TMotorObject* motor);
    int RefCount() const { return refCount_; }

    // Identifier n: 0 TYP_ID, 1..8 ID1..ID8, 9 M_ID; empty outside 0..9.
    QString GetID(int n) const;
    // Moves table A of motors onto this motor (all thirteen keys equal).
    bool LocateInDB(TDBMotors* motors) const;
    // The dimension drawing from the maker's "schematy" folder; empty when
    // the file is missing. The caller owns it.
    std::unique_ptr<TPompDXFDrawing> GetDrawing() const;

    TProducent* Producent() const { return producent_; }
    const QString& GetNazwa() const { return nazwa_; }
    const QString& GetG_ID() const { return gId_; }
    const QString& GetH_ID() const { return hId_; }
    double GetMasa() const { return masa_; }
    double GetM_NZN() const { return mNzn_; }
    double GetM_PZN() const { return mPzn_; }
    // Whether the motor's table leaves that value empty: a number field of
    // its row ("PRAD", "COSF", "M_NZN", "MASA", "J", "FREK", ...), or "ETAn",
    // the efficiency computed from some of them. Such a value reads 0.
    bool IsBlank(const QString& field) const { return blanks_.contains(field); }

protected:
    static TProducent* ProducentOf(TDBMotors* motors);
    // The number of a field of the motor's row (nullptr: the row lacks the
    // field); an empty one reads 0 and counts as blank under name.
    double ReadNumber(const TField* field, const QString& name);
    // The same for the field of dataSet's current row, or of table M of motors.
    double ReadNumber(TDataSet* dataSet, const char* field);
    double ReadNumber(TDBMotors* motors, const char* field);
    // A database of the motor's maker positioned on the row whose fields
    // ("A;B") equal values, its detail tables linked to it; nullptr when
    // there is no such row.
    std::unique_ptr<TDBMotors> OpenPositioned(const QString& fields, const QVariantList& values) const;

    TProducent* producent_ = nullptr;
    QString nazwa_, gId_, hId_;
    std::array<QString, 10> ids_;
    double masa_ = 0, mNzn_ = 0, mPzn_ = 0;
    QSet<QString> blanks_;

private:
    int refCount_ = 0;
};
