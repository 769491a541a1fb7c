/*
 * Fills tank elements from the records of a maker's table by matching field names to published
 * properties, so a new column needs only a property of that name. TZbiorElementy opens the table
 * and makes the elements; its lookups share one table and move its current record.
 */
#include "ZbiorElemU.h"

#include "ZxMath.h"
#include "PathResolver.h"
#include "PropInfo.h"
#include "Table.h"
#include "Zx_Class.h"
#include "Zx_DB.h"

#include <QFileInfo>

TZbiorElement::TZbiorElement(TComponent* AOwner) : TComponent(AOwner) {}

void TZbiorElement::LoadFromDataSet(TDataSet* dataSet, const QString& folder)
{
    Folder = folder;
    if (Folder.isEmpty())
        if (auto* table = qobject_cast<TTable*>(dataSet))
            Folder = QFileInfo(table->FileName()).path();
    if (!Folder.endsWith(u'/') && !Folder.endsWith(u'\\'))
        Folder += u'/';
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        const TField* field = dataSet->Fields(i);
        // metaObject() is virtual, so the properties of a derived element, such as H or G, are
        // found as well; fields without a property are passed over.
        const QMetaProperty prop = FindPublishedProperty(metaObject(), field->FieldName());
        if (!prop.isValid())
            continue;
        const QString path = QString::fromLatin1(prop.name());
        switch (field->DataType()) {
        case ftFloat:
        case ftCurrency:
        case ftBCD:
            SetFloatPropByPath(this, path, field->AsFloat());
            break;
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftLargeint:
            SetOrdPropByPath(this, path, field->AsInteger());
            break;
        case ftString:
        case ftFixedChar:
        case ftWideString:
            SetStrPropByPath(this, path, field->AsString());
            break;
        default:
            SetVariantPropByPath(this, path, field->Value());
        }
    }
}

QString TZbiorElement::GetFilePath() const
{
    // Table names were written for a case-insensitive file system; a name
    // leading out of the maker's folder names none of its files.
    try {
        return ResolvePath(Folder, Plik());
    } catch (const EInOutError&) {
        return {};
    }
}

TElemPompowni::TElemPompowni(TComponent* AOwner) : TZbiorElement(AOwner) {}

void TElemPompowni::StretchToH(double newH)
{
    // The ratio needs the old height, so it is taken before h_ changes. Going from 500 to 750
    // gives 1.5, and a mass of 200 becomes 300.
    const double k = CheckedDivide(newH, h_);
    h_ = newH;
    g_ *= k;
    SetMasa(Masa() * k);
    ScaleY *= k;
}

TZbiorElementy::TZbiorElementy(const QString& tablePath, TComponent* AOwner)
    : TComponent(AOwner), Table(new TTable(this))
{
    SetTablePath(tablePath, Table);
    Table->Open();
}

TElemPompowni* TZbiorElementy::CreateElement(const QString& nazwa)
{
    if (!Table->Locate(QStringLiteral("NAZWA"), {nazwa}))
        return nullptr;
    auto* elem = new TElemPompowni(this);
    // The empty folder makes the element take the table's own folder.
    elem->LoadFromDataSet(Table, {});
    return elem;
}

// Leaves the table unfiltered and its cursor moved, so callers can't count on an earlier filter or
// record.
QStringList TZbiorElementy::NamesOfType(const QString& typ)
{
    QStringList names;
    Table->SetFilterPredicate(FieldEquals(QStringLiteral("TYP"), typ));
    Table->SetFiltered(true);
    for (Table->First(); !Table->Eof(); Table->Next())
        names << Table->FieldByName(QStringLiteral("NAZWA"))->AsString();
    Table->SetFiltered(false);
    Table->SetFilterPredicate({});
    return names;
}
