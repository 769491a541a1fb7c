/*
 * Writes the small text files that make up a program folder and finds task entries in menus. Both
 * maker functions share one .vux writer, whose PUMPS entry names the pompy.ini that they write
 * next to it.
 */
#include "ShellFixture.h"

#include "Cp1250.h"
#include "TaskLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

void WriteCp1250(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Throwing ends the test here, rather than letting it start on an incomplete folder.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(Cp1250::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

namespace {

// producerData is placed between two section headers, so it must hold only key=value lines.
void WriteMakerFile(const QString& dataDir, const QString& folder, const QStringList& producerData)
{
    const QString dir = dataDir + u'/' + folder;
    WriteCp1250(dir + u'/' + folder + QStringLiteral(".vux"),
                QStringList{QStringLiteral(";VUXNORM FILE"), QStringLiteral("[MAIN]"), QStringLiteral("Type=PRODUCER"),
                            QStringLiteral("[Producer Data]")}
                    + producerData + QStringList{QStringLiteral("[BASES]"), QStringLiteral("PUMPS=pompy.ini")});
}

} // namespace

void WriteMaker(const QString& dataDir, const QString& folder, const QString& ident, const QString& shortName,
                const QString& fullName)
{
    WriteMakerFile(dataDir, folder,
                   {QStringLiteral("Ident=") + ident, QStringLiteral("ShortName=") + shortName,
                    QStringLiteral("FullName=") + fullName});
    WriteCp1250(dataDir + u'/' + folder + QStringLiteral("/pompy.ini"),
                {QStringLiteral("[MAIN]"), QStringLiteral("DriverId=PUMPS"), QStringLiteral("Type=PUMPS")});
}

void WriteBrokenMaker(const QString& dataDir, const QString& folder, const QString& ident)
{
    WriteMakerFile(dataDir, folder, {QStringLiteral("Ident=") + ident});
    // brak.dbf is not written, and that is what makes this maker fail; ShortName and FullName are
    // left out as well.
    WriteCp1250(dataDir + u'/' + folder + QStringLiteral("/pompy.ini"),
                {QStringLiteral("[MAIN]"), QStringLiteral("DriverId=PUMPS"), QStringLiteral("Type=PUMPS"),
                 QStringLiteral("[FILES]"), QStringLiteral("A=brak.dbf")});
}

TTaskAction* FindTask(QMenu* menu, const QString& caption)
{
    // Sub-menus are searched where they stand, so the first match in menu order wins. A matching
    // entry that is not a TTaskAction ends the search of its menu.
    for (QAction* a : menu->actions()) {
        if (a->menu())
            if (TTaskAction* found = FindTask(a->menu(), caption))
                return found;
        if (a->text() == caption)
            return qobject_cast<TTaskAction*>(a);
    }
    return nullptr;
}
