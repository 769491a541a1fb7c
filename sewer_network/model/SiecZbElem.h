#pragma once
// An element with an outlet node: a pipe or a pumping station.
#include "SiecZbElemAbstr.h"

class TSiecZbWezel;

class TSiecZbElem : public TSiecZbElemAbstr {
    Q_OBJECT
    Q_PROPERTY(QString WyNazwa READ WyNazwa WRITE SetWyNazwa)
public:
    explicit TSiecZbElem(TComponent* AOwner = nullptr);
    ~TSiecZbElem() override;

    QString WyNazwa() const { return wyNazwa_; }
    void SetWyNazwa(const QString& value) { wyNazwa_ = value; }
    TSiecZbWezel* Outlet() const { return outlet_; }
    // Only the link; TSiecZbWezel::AddInflow keeps both sides.
    void SetOutlet(TSiecZbWezel* node) { outlet_ = node; }
    void LinkAfterLoad() override;

protected:
    TSiecZbElemAbstr* InvalidateSelf() override;
    void PropagateName() override;

private:
    QString wyNazwa_;
    TSiecZbWezel* outlet_ = nullptr;
};
