/*
 * Copies a motor's nameplate numbers and catalogue keys out of a database row, so that they stay
 * readable after the row has moved on. The two loaders fill the same members, one from a plain
 * data set and one from the joined motor database, and note in blanks_ which numbers were empty.
 * The keys kept here lead back to the row: LocateInDB moves a given database, while GetDrawing
 * opens one of its own through OpenPositioned.
 */
#include "motors/MotorObject.h"

#include "motors/DBMotors.h"
#include "PathResolver.h"
#include "PompDXF.h"
#include "makers/Producent.h"

#include <QFileInfo>

namespace {

// The order must match the values list in LocateInDB: thirteen names here, thirteen values there.
const char* const kLocateKeys = "NAZWA;H_ID;M_ID;G_ID;TYP_ID;ID1;ID2;ID3;ID4;ID5;ID6;ID7;ID8";

QString Text(const TField* field) { return field ? field->AsString() : QString(); }

// A drawing file of the maker's "schematy" folder; empty when it does not
// exist or its name leads out of the maker's folder.
QString DrawingFile(const QString& makerDir, const QString& name)
{
    try {
        const QString path = ResolvePath(makerDir, QStringLiteral("schematy\\") + name);
        return QFileInfo(path).isFile() ? path : QString();
    } catch (const EInOutError&) {
        // A name that cannot be resolved counts as a missing file, so GetDrawing goes on without
        // it instead of raising.
        return {};
    }
}

} // namespace

TMotorObject::TMotorObject(TComponent* owner) : TZadComponent(owner) {}

void TMotorObject::Release()
{
    // A new motor starts at 0, so a Release with no AddRef before it gives -1 and frees the motor
    // too.
    if (--refCount_ <= 0)
        delete this;
}

void TMotorObject::SafeRelease(TMotorObject* motor)
{
    if (motor)
        motor->Release();
}

TProducent* TMotorObject::ProducentOf(TDBMotors* motors) { return motors ? motors->Producent() : nullptr; }

double TMotorObject::ReadNumber(const TField* field, const QString& name)
{
    if (!field || field->IsNull()) {
        // The returned 0 looks like a real zero; only this entry lets IsBlank tell them apart.
        blanks_.insert(name);
        return 0;
    }
    return field->AsFloat();
}

double TMotorObject::ReadNumber(TDataSet* dataSet, const char* field)
{
    return ReadNumber(dataSet->FieldByName(QLatin1String(field)), QLatin1String(field));
}

double TMotorObject::ReadNumber(TDBMotors* motors, const char* field)
{
    // The prefix serves the lookup only. The blank is stored under the bare name, so
    // IsBlank("MASA") works after either loader.
    return ReadNumber(motors->FindField(QStringLiteral("M.") + QLatin1String(field)), QLatin1String(field));
}

void TMotorObject::LoadFromDataSet(TDataSet* dataSet)
{
    // Drops the blanks of a row loaded earlier. A derived loader must therefore call this one
    // before it reads its own numbers.
    blanks_.clear();
    const auto text = [dataSet](const QString& name) { return dataSet->FieldByName(name)->AsString(); };
    const auto number = [this, dataSet](const char* name) { return ReadNumber(dataSet, name); };
    nazwa_ = text(QStringLiteral("Nazwa"));
    mPzn_ = number("M_PZN");
    mNzn_ = number("M_NZN");
    gId_ = text(QStringLiteral("G_ID"));
    hId_ = text(QStringLiteral("H_ID"));
    ids_[9] = text(QStringLiteral("M_ID"));
    masa_ = number("MASA");
    ids_[0] = text(QStringLiteral("TYP_ID"));
    for (int i = 1; i <= 8; ++i)
        ids_[size_t(i)] = text(QStringLiteral("ID%1").arg(i));
}

// Unlike LoadFromDataSet, this accepts a missing column: texts become empty, and numbers become 0
// and count as blank.
void TMotorObject::LoadFromDB(TDBMotors* motors)
{
    blanks_.clear();
    nazwa_ = Text(motors->FindField(QStringLiteral("A.NAZWA")));
    mPzn_ = ReadNumber(motors, "M_PZN");
    mNzn_ = ReadNumber(motors, "M_NZN");
    masa_ = ReadNumber(motors, "MASA");
    gId_ = Text(motors->FindField(QStringLiteral("A.G_ID")));
    hId_ = Text(motors->FindField(QStringLiteral("A.H_ID")));
    ids_[9] = Text(motors->FindField(QStringLiteral("A.M_ID")));
    ids_[0] = Text(motors->FindField(QStringLiteral("A.TYP_ID")));
    for (int i = 1; i <= 8; ++i)
        ids_[size_t(i)] = Text(motors->FindField(QStringLiteral("A.ID%1").arg(i)));
}

// The range is tested before the cast, since -1 as size_t would be a huge index.
QString TMotorObject::GetID(int n) const { return n >= 0 && n < int(ids_.size()) ? ids_[size_t(n)] : QString(); }

bool TMotorObject::LocateInDB(TDBMotors* motors) const
{
    TDataSet* a = motors ? motors->GetA() : nullptr;
    if (!a)
        return false;
    // M_ID sits in slot 9 and TYP_ID in slot 0, so the slots do not follow the order of the keys.
    QVariantList values{nazwa_, hId_, ids_[9], gId_, ids_[0]};
    for (int i = 1; i <= 8; ++i)
        values << ids_[size_t(i)];
    return a->Locate(QLatin1String(kLocateKeys), values);
}

std::unique_ptr<TDBMotors> TMotorObject::OpenPositioned(const QString& fields, const QVariantList& values) const
{
    // A separate database is opened, so no cursor in use elsewhere moves. On a miss it is freed on
    // return; otherwise the caller owns it.
    auto motors = std::make_unique<TDBMotors>(nullptr, producent_);
    TDataSet* a = motors->GetA();
    if (!a || !a->Locate(fields, values))
        return nullptr;
    motors->LinkVariants();
    return motors;
}

// The result is never null: without a row, a G record or a file, the caller gets a drawing with
// nothing loaded.
std::unique_ptr<TPompDXFDrawing> TMotorObject::GetDrawing() const
{
    auto drawing = std::make_unique<TPompDXFDrawing>();
    const auto motors = OpenPositioned(QStringLiteral("NAZWA;G_ID"), {nazwa_, gId_});
    TTable* g = motors ? motors->GetG() : nullptr;
    if (!g || g->IsEmpty())
        return drawing;
    const QString gMet = g->FieldByName(QStringLiteral("G_Met"))->AsString();
    const QString dir = producent_->GetDir();
    // "K12" is tried as "K12.dxf" and then as "K12"; a name with a dot, such as "K12.dwg", is used
    // as it stands.
    QString path = DrawingFile(dir, gMet.contains(u'.') ? gMet : gMet + QStringLiteral(".dxf"));
    if (path.isEmpty())
        path = DrawingFile(dir, gMet);
    // g comes from motors, which must stay alive until the drawing has been loaded.
    if (!path.isEmpty())
        drawing->LoadFromFileWithData(path, g);
    return drawing;
}
