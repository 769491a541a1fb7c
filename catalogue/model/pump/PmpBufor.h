#pragma once
// The pump buffer: one program-wide pump list into which pumps are dropped
// from any window, shown by the buffer window and saved as "*.lpm" files.
#include "pump/PumpList.h"

class TPmpBufor : public TPumpList {
public:
    void AddCopy(TPompa* pump) override;
};

// The program's buffer, made on first use and kept for the whole run.
TPmpBufor& PmpBufor();
