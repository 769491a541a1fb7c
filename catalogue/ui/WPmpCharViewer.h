#pragma once
// The curves of a number of identical pumps working in parallel and in
// series, with the counts and the first member of each family shown.
#include "CustomPmpCharViewer.h"

#include <functional>

class QLineEdit;
class TWieloPompa;
class TWPFuncDiag;

class TWPmpCharViewer : public TCustomPmpCharViewer {
    Q_OBJECT
public:
    explicit TWPmpCharViewer(QWidget* parent = nullptr);
    ~TWPmpCharViewer() override;

    void LoadCurves() override;
    void UpdateRanges() override;

    // Each takes the value when it is in range and refreshes; false (and
    // nothing changed) otherwise.
    bool RownEditAccept(int value);
    bool SzerEditAccept(int value);
    bool WyswHREditAccept(int value);
    bool WyswHSEditAccept(int value);
    bool WyswPREditAccept(int value);
    bool WyswPSEditAccept(int value);
    bool WyswNPSHREditAccept(int value);
    bool WyswETAREditAccept(int value);

    TWieloPompa* WieloPompa() const { return wielo_; }

    QLineEdit* RownEdit;
    QLineEdit* SzerEdit;
    QLineEdit* WyswHREdit;
    QLineEdit* WyswHSEdit;
    QLineEdit* WyswPREdit;
    QLineEdit* WyswPSEdit;
    QLineEdit* WyswNPSHREdit;
    QLineEdit* WyswETAREdit;

private:
    // An integer edit whose field, named name, takes 1 to most(); accept
    // takes what it keeps.
    QLineEdit* AddEdit(const QString& name, bool (TWPmpCharViewer::*accept)(int), std::function<int()> most);
    // The first member of a family; refused outside 1..count.
    bool SetFrom(TWPFuncDiag* drawer, int value, int count, bool series);

    TWieloPompa* wielo_;
    TWPFuncDiag* hDrawer_ = nullptr;
    TWPFuncDiag* pDrawer_ = nullptr;
    TWPFuncDiag* npshDrawer_ = nullptr;
    TWPFuncDiag* etaDrawer_ = nullptr;
};
