#pragma once
// The standard pump search for a duty point: required flow Qw, head Hw and
// static head Hg, tolerance factors for flow and head, and whether pumps
// regulated by impeller diameter or by speed may be offered. Its criterion
// TStdPompCharSel holds the system curve through the duty point and the
// acceptance window; TStdZadDiagFun draws both and the duty point. The pump
// filter and the station, system and heating tasks derive from it.
#include "IPumpCharSel.h"
#include "search/DutyPointCurve.h"
#include "search/ZadPompSzuk.h"

class TStdPompCharSel;

class TStdZadSzukPomp : public TZadSzukPomp {
    Q_OBJECT
    Q_PROPERTY(double Qw READ GetQw WRITE SetQw)
    Q_PROPERTY(double Hw READ GetHw WRITE SetHw)
    Q_PROPERTY(double Hg READ GetHg WRITE SetHg)
    Q_PROPERTY(double NPSHu MEMBER NPSHu)
    Q_PROPERTY(bool WlaczSprawdzanie MEMBER WlaczSprawdzanie)
    Q_PROPERTY(bool SprawdzajNPSH MEMBER SprawdzajNPSH)
    Q_PROPERTY(bool SprawdzajTEMP READ GetSprawdzajTEMP WRITE SetSprawdzajTEMP)
    Q_PROPERTY(double QMinTol READ GetQMinTol WRITE SetQMinTol)
    Q_PROPERTY(double QMaxTol READ GetQMaxTol WRITE SetQMaxTol)
    Q_PROPERTY(double HMinTol READ GetHMinTol WRITE SetHMinTol)
    Q_PROPERTY(double HMaxTol READ GetHMaxTol WRITE SetHMaxTol)
    Q_PROPERTY(bool RegDZezw READ GetRegDZezw WRITE SetRegDZezw)
    Q_PROPERTY(bool RegNZezw READ GetRegNZezw WRITE SetRegNZezw)

public:
    Q_INVOKABLE explicit TStdZadSzukPomp(TComponent* AOwner = nullptr);
    // Pumps kept elsewhere (a card, the pump buffer) may hold the criterion
    // longer than the task lives: it is told to forget the task.
    ~TStdZadSzukPomp() override;

    double GetQw() const { return qw_; }
    double GetHw() const { return hw_; }
    double GetHg() const { return hg_; }
    double GetQMinTol() const { return qMinTol_; }
    double GetQMaxTol() const { return qMaxTol_; }
    double GetHMinTol() const { return hMinTol_; }
    double GetHMaxTol() const { return hMaxTol_; }
    // The setters refit the criterion; they do not call Changed.
    void SetQw(double value);
    void SetHw(double value);
    void SetHg(double value);
    // The static and the whole duty head the data give; where they moved,
    // the found pumps work on the system curve through them.
    void SetDutyHeads(double hg, double hw);
    void SetQMinTol(double value);
    void SetQMaxTol(double value);
    void SetHMinTol(double value);
    void SetHMaxTol(double value);
    bool GetSprawdzajTEMP() const { return CheckTemp; }
    void SetSprawdzajTEMP(bool value) { CheckTemp = value; }
    bool GetRegDZezw() const { return regDZezw_; }
    void SetRegDZezw(bool value) { regDZezw_ = value; }
    bool GetRegNZezw() const { return regNZezw_; }
    void SetRegNZezw(bool value) { regNZezw_ = value; }
    // CharSel as the duty-point criterion; nullptr when there is none.
    TStdPompCharSel* GetStdCharSel() const;
    // The duty point, the static head, the tolerances and the regulation allowed.
    QList<double> SearchBasis() override;

    // A duty head of 0 or less, or a tolerance factor of 0 or less, would
    // fail every pump (one message per row): EDutyPointError with one
    // message instead, before anything is cleared. Only with a criterion.
    void CheckDutyPoint();
    void Prepare() override;
    void Search() override;

    void CreateCharSel() override;
    bool TestRow(TDBPompy* db) override;
    bool AcceptPompa(TPompa* pompa) override;
    void DetachCharSel() override;

    double NPSHu = 0;
    bool WlaczSprawdzanie = false;
    bool SprawdzajNPSH = false;

private:
    void FitCharSel();

    double qw_ = 10, hw_ = 10, hg_ = 0;
    double qMinTol_ = 0.8, qMaxTol_ = 1.5, hMinTol_ = 0.8, hMaxTol_ = 1.5;
    bool regDZezw_ = true, regNZezw_ = false;
};

TARSIL_EXCEPTION(EDutyPointError, Exception);

// The duty-point criterion of a TStdZadSzukPomp: system curve and window.
class TStdPompCharSel : public IPumpCharSel {
public:
    explicit TStdPompCharSel(TStdZadSzukPomp* task);

    // Refits the curve and the window from the task's values.
    void FitSystemCurve();

    double GetSystemH(double q) override { return curve_.At(q); }
    double GetQw() override;
    double GetHw() override;
    double GetAuxH() override;
    // The pump's flow range must overlap the window strictly.
    bool QRangeOK(double pumpQMin, double pumpQMax) override;
    bool KluczOK(const QString& keys, const QStringList* keyList) override;
    bool CheckWorkPoint(IPump* pump, double q, double h) override;
    TDiagFunDrawer* CreateDiagFun(TDiagFunction* diagFunction) override;

    TStdZadSzukPomp* Task() const { return task_; }
    // The task is going before this criterion: forget it.
    void ForgetTask() { task_ = nullptr; }
    const TSystemParabola& Curve() const { return curve_; }
    double QMinW = 0, QMaxW = 0, HMinW = 0, HMaxW = 0;

protected:
    // Tells the task it no longer has a criterion.
    ~TStdPompCharSel() override;

private:
    // Records the reason built by makeReason, only when the task keeps it:
    // a search rejects most rows, and the texts are wanted for one pump.
    template <class F>
    void Reject(F makeReason);

    TStdZadSzukPomp* task_;  // not a counted reference
    TSystemParabola curve_;
    double qw_ = 0, hw_ = 0;  // the task's duty point at the last fit
};

// Draws the duty-point search on a diagram: system curve, window, point.
class TStdZadDiagFun : public TDutyPointDiagFun {
    Q_OBJECT
public:
    using TDutyPointDiagFun::TDutyPointDiagFun;

    void DrawFunction(TSpecDrawData& drawData, bool mono) override;
};
