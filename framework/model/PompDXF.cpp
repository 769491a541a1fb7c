#include "PompDXF.h"

#include "DataSet.h"

void TPompDXFDrawing::LoadFromFileWithData(const QString& fileName, TDataSet* dataSet)
{
    DataSet = dataSet;
    try {
        LoadFromFile(fileName);
    } catch (...) {
        DataSet = nullptr;
        throw;
    }
    DataSet = nullptr;
}

std::unique_ptr<TDXFItem> TPompDXFDrawing::CreateEntity(TDXFTextIn& text, const QString& name)
{
    if (name == QLatin1String("TEXT"))
        return ReadEntityRecord(text, std::make_unique<TPompDXFText>(this));
    return TDXFDrawing::CreateEntity(text, name);
}

namespace {

TDataSet* DataSetOf(TDXFEntitieContainer* container)
{
    auto* drawing = container ? dynamic_cast<TPompDXFDrawing*>(container->AsDrawing()) : nullptr;
    return drawing ? drawing->DataSet : nullptr;
}

} // namespace

void TPompDXFText::SetStrGroup(int code, const QString& value)
{
    TDataSet* dataSet = code == 1 ? DataSetOf(Container) : nullptr;
    TField* field = dataSet && value.startsWith('#') ? dataSet->FindField(value.mid(1)) : nullptr;
    if (!field) {
        TDXFText::SetStrGroup(code, value);
        return;
    }
    try {
        Text = field->AsString();
    } catch (const std::exception&) {
        // A value that cannot be read must not stop the drawing.
        Text.clear();
    }
}
