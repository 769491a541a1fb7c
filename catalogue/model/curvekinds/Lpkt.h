#pragma once
// A point table of a pump curve: flows Q and the heads, powers and NPSH
// values at them. Points are numbered from 1 to GetCount.
#include <QString>
#include <QtGlobal>

class TLpkt {
public:
    virtual ~TLpkt() = default;

    virtual QString GetMethod() const = 0;
    virtual quint16 GetCount() const = 0;
    virtual double GetQ(int i) const = 0;
    virtual double GetH(int i) const = 0;
    virtual double GetP(int i) const = 0;
    virtual double GetNPSH(int i) const = 0;
    virtual void SetH(int i, double value) = 0;
    virtual void SetNPSH(int i, double value) = 0;
    virtual void SetP(int i, double value) = 0;
    virtual void SetQ(int i, double value) = 0;
};
