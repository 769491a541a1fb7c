/*
 * Default bodies of a criterion's operations: all but CreateDiagFun throw EAbstractError with
 * their own name in the text.
 */
#include "IPumpCharSel.h"

double IPumpCharSel::GetSystemH(double)
{
    // AbstractCall is noreturn, so no value has to be returned here.
    AbstractCall("IPumpCharSel.GetSystemH");
}

double IPumpCharSel::GetQw()
{
    AbstractCall("IPumpCharSel.GetQw");
}

double IPumpCharSel::GetHw()
{
    AbstractCall("IPumpCharSel.GetHw");
}

double IPumpCharSel::GetAuxH()
{
    AbstractCall("IPumpCharSel.GetAuxH");
}

bool IPumpCharSel::QRangeOK(double, double)
{
    AbstractCall("IPumpCharSel.QRangeOK");
}

bool IPumpCharSel::KluczOK(const QString&, const QStringList*)
{
    AbstractCall("IPumpCharSel.KluczOK");
}

bool IPumpCharSel::CheckWorkPoint(IPump*, double, double)
{
    AbstractCall("IPumpCharSel.CheckWorkPoint");
}

// Does not throw, so a selector that draws nothing need not override it.
TDiagFunDrawer* IPumpCharSel::CreateDiagFun(TDiagFunction*)
{
    return nullptr;
}
