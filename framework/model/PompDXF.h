#pragma once
// A dimension drawing of a pump or motor: texts «#FIELD» are filled, while
// the file is read, with the values of that field of a database record.
#include "dxf/DXFDraws.h"

class TDataSet;

class TPompDXFDrawing : public TDXFDrawing {
public:
    // Reads the file with DataSet's current record filling the texts; the
    // dataset is not kept. EInOutError as LoadFromFile.
    void LoadFromFileWithData(const QString& fileName, TDataSet* dataSet);
    std::unique_ptr<TDXFItem> CreateEntity(TDXFTextIn& text, const QString& name) override;

    // Set only while LoadFromFileWithData runs.
    TDataSet* DataSet = nullptr;
};

class TPompDXFText : public TDXFText {
public:
    using TDXFText::TDXFText;
    // Group 1 «#NAME» takes the value of field NAME when the dataset has
    // it ("" when reading it fails); otherwise the text stays as written.
    void SetStrGroup(int code, const QString& value) override;
};
