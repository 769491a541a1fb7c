#pragma once
// A DXF file opened by an independent reader (python3-ezdxf): its audit, and
// the names of its blocks and of the blocks its INSERTs name.
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

struct TEzdxfResult {
    bool available = false; // python3 with ezdxf found
    bool ok = false;        // read and audited without errors
    QStringList blocks, inserts, problems;
};

inline TEzdxfResult ReadWithEzdxf(const QString& dxf)
{
    static const char* const script = R"(
import sys, ezdxf
from ezdxf.lldxf.validator import is_valid_block_name
try:
    doc = ezdxf.readfile(sys.argv[1])
except Exception as e:
    print("problem " + str(e)); sys.exit(1)
for b in doc.blocks:
    if not b.name.startswith("*"):
        print("block " + b.name)
        if not is_valid_block_name(b.name): print("problem illegal block name " + b.name)
for i in doc.modelspace().query("INSERT"):
    print("insert " + i.dxf.name)
for e in doc.audit().errors:
    print("problem " + str(e[1]))
)";
    TEzdxfResult result;
    // The system's python, where the Debian package puts ezdxf.
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return result;
    result.available = true;
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), dxf});
    if (!p.waitForFinished(60000))
        return result;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString kind = line.section(u' ', 0, 0), rest = line.section(u' ', 1);
        (kind == u"block" ? result.blocks : kind == u"insert" ? result.inserts : result.problems) << rest;
    }
    result.ok = p.exitCode() == 0 && result.problems.isEmpty();
    return result;
}
