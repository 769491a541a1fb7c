/*
 * Finds the photo of a pump's type by taking the picture's name from the type row and looking it
 * up in table B.
 */
#include "pump/Pompa.h"

#include "curvekinds/PompCharData.h"
#include "pump/PumpImages.h"

std::unique_ptr<TPicture> TPompa::GetPicture() const
{
    TDBPompy* db = GetDB();
    TDataSet* types = db ? db->GetT() : nullptr;
    TDataSet* pictures = db ? db->GetB() : nullptr;
    // Checked before any field is read; a closed table means no photo.
    if (!types || !pictures || !types->Active() || !pictures->Active())
        return nullptr;
    return ReadPictureRecord(pictures, FieldText(types, QStringLiteral("ZDJECIE")),
                             {QStringLiteral(".BMP"), QStringLiteral(".JPG")});
}
