// Builds indexes over the values of a damaged dBase table (input as for
// dbf_fuzz): one per field, case-insensitive and unique ones, and an
// expression over the character fields; then walks, searches and ranges.
#include "FuzzTable.h"

namespace {

void Walk(TTable& t)
{
    QVariantList firstKey;
    for (t.First(); !t.Eof(); t.Next()) {
        if (firstKey.isEmpty())
            for (int i = 0; i < t.IndexFieldCount(); ++i)
                firstKey << t.IndexFields(i)->Value();
    }
    if (firstKey.isEmpty())
        return;
    (void)t.FindKey(firstKey);
    t.FindNearest(firstKey.mid(0, 1));
    t.SetRange(firstKey, firstKey);
    for (t.First(); !t.Eof(); t.Next()) {}
    t.CancelRange();
}

void TryIndex(TTable& t, const QString& name, const QString& fields, TIndexOptions options)
{
    try {
        t.AddIndex(name, fields, options);
        t.SetIndexName(name);
        Walk(t);
    } catch (const Exception&) {
        // a field that cannot be indexed is reported, never a crash
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WithFuzzTable(data, size, [](TTable& t) {
        QStringList texts;
        for (int i = 0; i < t.FieldCount() && i < 8; ++i) {
            const TField* f = t.Fields(i);
            const QString name = f->FieldName();
            TryIndex(t, QStringLiteral("I%1").arg(i), name, {});
            TryIndex(t, QStringLiteral("C%1").arg(i), name, TIndexOptions(ixCaseInsensitive | ixUnique));
            if (f->DataType() == ftString)
                texts << name;
        }
        if (t.FieldCount() >= 2)
            TryIndex(t, QStringLiteral("PARA"), t.Fields(0)->FieldName() + u';' + t.Fields(1)->FieldName(), {});
        if (!texts.isEmpty())
            TryIndex(t, QStringLiteral("WYR"), texts.join(u'+'), ixExpression);
    });
    return 0;
}
