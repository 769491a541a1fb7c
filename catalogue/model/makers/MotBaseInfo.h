#pragma once
// The description of a maker's motor database (registered as "MOTORS"):
// prepares the indexes of the motor tables, activates the filter groups the
// motor types name, builds the motor structure tree and composes the query
// that joins the motors with their electrical data.
#include "makers/BaseInfo.h"

#include <QStringList>

class TMotBaseInfo : public TBaseInfo {
public:
    void Load(const QString& path) override;
    // "PUMPS": the callers of the catalogue take a motor database for one of
    // pumps; the registry finds it as "MOTORS".
    QString GetKind() const override { return QStringLiteral("PUMPS"); }
    void FillOutline(TOutline& outline) override;
    bool HasOutline() const override { return true; }

    // The entries of section below parentIndex; level 0 restricts no field.
    void BuildOutline(TOutline& outline, int parentIndex, int level, const QString& section) const;

    // The join of the maker's tables A_<Ident>.DBF and M_<Ident>.DBF on M_ID,
    // with "AND where" when where is not blank. Values belong in the where
    // text as ":NAME" parameters bound on the query, never as text.
    void BuildSQL(const QString& where, const QString& fields, QString& sql) const;
    void BuildSQLFromList(const QStringList& conditions, const QString& fields, QString& sql) const;

    // Activates the filter groups that the GRUPA values of the type table name.
    void ActivateTypeGroups(const QString& tablePath) const;
};

// Empty or only blanks, tabs, CR and LF.
bool IsBlankText(const QString& text);
