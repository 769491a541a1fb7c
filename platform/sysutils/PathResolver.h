#pragma once
// File names stored in descriptions, tables and task files were written for
// a case-insensitive file system with "\" as separator ("Dane\A_SEDV.DBF",
// "\schematy\x.dxf"). They name files inside a folder; the resolver finds the
// file that exists there in any letter case.
#include "Exception.h"

#include <QString>

// Whether a stored name may lead out of the folder ("..", a drive "C:\" or
// a network path "\\server"). Names from data files never may.
enum class TPathScope { InsideFolder, AllowOutside };

// The path of the file storedName names under folder, each part matched
// without regard to letter case; "\" and "/" both separate and a leading one
// still means the folder itself. When a part does not exist, the rest is
// joined as written (the best guess for a file about to be created).
// EInOutError when the name leads out of the folder and scope forbids it;
// with AllowOutside a drive or network prefix counts from the root.
QString ResolvePath(const QString& folder, const QString& storedName,
                    TPathScope scope = TPathScope::InsideFolder);
