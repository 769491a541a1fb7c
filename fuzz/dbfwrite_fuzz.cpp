// Writes into a damaged dBase table (input as for dbf_fuzz): each record
// gets back the values read from it, one record is appended with the first
// record's values and the last is deleted; the table is then read again.
#include "FuzzTable.h"

namespace {

constexpr int MaxRecords = 16;

void WriteBackEveryField(TTable& t)
{
    int n = 0;
    for (t.First(); !t.Eof() && n < MaxRecords; t.Next(), ++n) {
        t.Edit();
        for (int i = 0; i < t.FieldCount(); ++i) {
            TField* f = t.Fields(i);
            try {
                f->SetValue(f->Value());
            } catch (const Exception&) {
                // a value the field cannot hold is reported per field
            }
        }
        t.Post();
    }
}

void AppendCopyOfFirst(TTable& t)
{
    t.First();
    QVariantList values;
    for (int i = 0; i < t.FieldCount(); ++i)
        values << t.Fields(i)->Value();
    t.Append();
    for (int i = 0; i < t.FieldCount(); ++i) {
        try {
            t.Fields(i)->SetValue(values[i]);
        } catch (const Exception&) {
        }
    }
    t.Post();
}

void ReadAll(TTable& t)
{
    for (t.First(); !t.Eof(); t.Next())
        for (int i = 0; i < t.FieldCount(); ++i)
            (void)t.Fields(i)->AsString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WithFuzzTable(data, size, [](TTable& t) {
        WriteBackEveryField(t);
        AppendCopyOfFirst(t);
        t.Last();
        t.Delete();
        t.Close();
        t.Open();
        ReadAll(t);
    });
    return 0;
}
