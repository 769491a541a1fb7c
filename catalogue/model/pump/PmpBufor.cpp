/*
 * Holds the program's single pump list, created by the first PmpBufor call.
 */
#include "pump/PmpBufor.h"

void TPmpBufor::AddCopy(TPompa* pump)
{
    TPumpList::AddCopy(pump);
}

TPmpBufor& PmpBufor()
{
    static TPmpBufor buffer;
    return buffer;
}
