/*
 * Supplies what is particular to motor databases: the lines of their tree and the text of their
 * query. Static initialisation registers a creator under "MOTORS", and a maker obtains its
 * description object through that registry and then loads it. FillOutline starts at section
 * STRUCTURE and has MotorNode turn each entry into a line with its data object. BuildSQL works
 * apart from the tree, from the maker's Ident and the caller's conditions.
 */
#include "makers/MotBaseInfo.h"

#include "makers/CatalogueTree.h"
#include "makers/MotOLInfo.h"
#include "makers/Producenci.h"
#include "makers/PumpsBaseInfo.h"
#include "Table.h"
#include "zx_sys.h"


namespace {

std::unique_ptr<IBaseInfo> CreateMotBaseInfo() { return std::make_unique<TMotBaseInfo>(); }

// The comma expression exists for its side effect: initialising this constant runs the
// registration before the program asks for a description.
const bool MotBaseInfoRegistered = (RegisterBInfoCreator(QStringLiteral("MOTORS"), &CreateMotBaseInfo), true);

TOutlineNode MotorNode(const TTreeEntry& e, int level)
{
    auto info = std::make_unique<TMotOLInfo>();
    const QString& o = e.Options;
    info->Typ = GetSwitchStr(o, QStringLiteral("T"), {});
    info->Zdj = GetSwitchStr(o, QStringLiteral("ZDJ"), {});
    info->Rys = GetSwitchStr(o, QStringLiteral("G"), {});
    info->Char = GetSwitchStr(o, QStringLiteral("CH"), {});
    info->Ob = GetSwitchInt(o, QStringLiteral("OB"), 0);
    info->Color = GetSwitchInt(o, QStringLiteral("COLOR"), -1);
    info->FldName = GetSwitchStr(o, QStringLiteral("FLDNAME"), {});
    // An entry without a VALUE switch selects by its own key, so key "P4" gives the value "P4".
    const QString value = GetSwitchStr(o, QStringLiteral("VALUE"), e.Key);
    info->Value = value;
    QString text = e.Caption;
    if (IsStructureSection(e.Section)) {
        text = StructureNodeText(value, e.Caption);
        // An explicit FLDNAME wins; otherwise the depth names the field, so a structure node on
        // level 2 restricts "ID2". On level 0, or outside a structure section, the node stays
        // without a field and HasField is false.
        if (level > 0 && info->FldName.isEmpty())
            info->FldName = QStringLiteral("ID%1").arg(level);
    }
    info->HasField = !info->FldName.isEmpty();
    return {std::move(text), std::move(info)};
}

// The Ident names table files inside the statement; a quote or a path
// separator in it would change what the statement reads.
QString CheckedIdent(const TProducent* producent)
{
    const QString ident = producent ? producent->GetIdent() : QString();
    for (QChar c : ident)
        if (c == u'"' || c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            throw EDatabaseError(QStringLiteral("Niedozwolony znak w identyfikatorze producenta: %1").arg(ident));
    return ident;
}

} // namespace

bool IsBlankText(const QString& text)
{
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    return true;
}

void TMotBaseInfo::Load(const QString& path)
{
    TBaseInfo::Load(path);
    PrepareCatalogueFiles(*this);
}

void TMotBaseInfo::ActivateTypeGroups(const QString& tablePath) const
{
    ActivateTypeGroupsOf(tablePath);
}

void TMotBaseInfo::FillOutline(TOutline& outline)
{
    outline.Clear();
    outline.SetFixedPitch(true);
    // Level 1 ties the first entries to ID1; level 0 would stay 0 all the way down and give no
    // default fields.
    BuildOutline(outline, 0, 1, QStringLiteral("STRUCTURE"));
}

void TMotBaseInfo::BuildOutline(TOutline& outline, int parentIndex, int level, const QString& section) const
{
    AddOutlineEntries(Ini(), outline, parentIndex, level, section, &MotorNode);
}

void TMotBaseInfo::BuildSQL(const QString& where, const QString& fields, QString& sql) const
{
    const QString ident = CheckedIdent(Producent());
    QStringList lines{QStringLiteral("SELECT %1").arg(fields),
                      QStringLiteral("FROM \"A_%1.DBF\" A, \"M_%1.DBF\" M").arg(ident),
                      QStringLiteral("WHERE  A.M_ID = M.M_ID")};
    // A blank condition must add no line, or the statement would end in a bare AND.
    if (!IsBlankText(where))
        lines << QStringLiteral("AND %1").arg(where);
    sql = lines.join(QStringLiteral("\r\n"));
}

void TMotBaseInfo::BuildSQLFromList(const QStringList& conditions, const QString& fields, QString& sql) const
{
    // BuildSQL writes a single AND before the joined text, so each condition after the first must
    // bring its own operator.
    BuildSQL(conditions.join(QStringLiteral("\r\n")), fields, sql);
}
