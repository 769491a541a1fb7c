// Opens arbitrary bytes as a dBase table with its memo file and reads every
// field of every record. The input is the table file, optionally followed by
// the marker "--DBT--" and the memo file.
#include "FuzzTable.h"

namespace {

void ReadEveryField(TTable& t)
{
    for (t.First(); !t.Eof(); t.Next()) {
        for (int i = 0; i < t.FieldCount(); ++i) {
            TField* f = t.Fields(i);
            try {
                (void)f->AsString();
                (void)f->AsBytes();
                if (f->DataType() == ftMemo)
                    continue;
                (void)f->Value();
                if (IsNumericType(f->DataType()))
                    (void)f->AsFloat();
                else if (f->DataType() == ftDate)
                    (void)f->AsDateTime();
                else if (f->DataType() == ftBoolean)
                    (void)f->AsBoolean();
            } catch (const Exception&) {
                // a damaged memo is reported per field
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WithFuzzTable(data, size, ReadEveryField);
    return 0;
}
