/*
 * Reads single fields and maker settings for the card pages, so that a page need not check for a
 * database first. A missing database or field, or an Exception while a field is read, becomes an
 * empty text, 0 or the caller's default. Two further helpers decide which link targets may be
 * opened and where a form is shown.
 */
#include "card/CardData.h"

#include "databases/DBPompy.h"
#include "Exception.h"
#include "Field.h"
#include "IniFile.h"
#include "makers/PumpsBaseInfo.h"
#include "search/MdiSibling.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>

QString CardFieldText(TDBPompy* db, const QString& name)
{
    try {
        const TField* f = db ? db->FindField(name) : nullptr;
        return f ? f->AsString().trimmed() : QString();
    } catch (const Exception&) {
        return {};
    }
}

double CardFieldNumber(TDBPompy* db, const QString& name)
{
    try {
        const TField* f = db ? db->FindField(name) : nullptr;
        // A null field gives 0 just as a missing one does; a caller that must tell either from a
        // stored 0 has to look at CardFieldText too.
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    } catch (const Exception&) {
        return 0;
    }
}

bool CardOption(TDBPompy* db, const QString& key, bool def)
{
    const TPumpsBaseInfo* info = db ? db->BaseInfo() : nullptr;
    return info ? info->Ini().ReadBool(QStringLiteral("OPTIONS"), key, def) : def;
}

QString CardDescriptionValue(TDBPompy* db, const QString& section, const QString& key)
{
    const TPumpsBaseInfo* info = db ? db->BaseInfo() : nullptr;
    return info ? info->Ini().ReadString(section, key, QString()) : QString();
}

QString CardDescriptionDir(TDBPompy* db)
{
    const TPumpsBaseInfo* info = db ? db->BaseInfo() : nullptr;
    return info ? info->GetBaseDir() : QString();
}

QString SafeDocumentTarget(const QString& target, const QString& makerDir)
{
    if (target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return target;
    const QString base = QDir(makerDir).canonicalPath();
    const QString file = QFileInfo(target).canonicalFilePath();
    if (base.isEmpty() || file.isEmpty() || !QFileInfo(file).isFile())
        return {};
    // Both paths are canonical, so ".." and symbolic links are already resolved. The added slash
    // keeps out a sibling folder: with base /data/abc, /data/abcd/x.pdf does not match.
    return file.startsWith(base + u'/') ? file : QString();
}

void ShowAsMdiChild(QWidget* form)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(top);
        auto* area = main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
        if (!area)
            continue;
        // The first main window with an MDI area takes the form, and the return keeps it from also
        // being shown as a separate window.
        ShowInMdiArea(area, form);
        return;
    }
    form->show();
}
