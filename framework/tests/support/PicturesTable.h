#pragma once
// An empty, open table of a maker's pictures: ID, DATA, Param, ClassName.
#include "MemDataSetU.h"

inline void OpenPicturesTable(TMemDataSet& table)
{
    table.FieldDefs().Add("ID", ftString, 8);
    table.FieldDefs().Add("DATA", ftBlob);
    table.FieldDefs().Add("Param", ftString, 40);
    table.FieldDefs().Add("ClassName", ftString, 8);
    table.Open();
}
