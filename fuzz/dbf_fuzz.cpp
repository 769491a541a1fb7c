// Opens arbitrary bytes as a dBase table with its memo file and reads every
// field of every record. The input is the table file, optionally followed by
// the marker "--DBT--" and the memo file.
#include "Table.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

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
    static QTemporaryDir dir;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype marker = input.indexOf("--DBT--");
    WriteAll(dir.filePath("F.DBF"), marker < 0 ? input : input.left(marker));
    WriteAll(dir.filePath("F.DBT"), marker < 0 ? QByteArray() : input.mid(marker + 7));
    try {
        TTable t;
        t.SetTableName(dir.filePath("F.DBF"));
        t.Open();
        ReadEveryField(t);
    } catch (const Exception&) {
        // a damaged table is an error, never a crash
    }
    return 0;
}
