/*
 * Reads a task's pump units from its file, each as a length followed by that many bytes holding
 * one streamed component.
 */
#include "BaseUnitList.h"

#include "ComponentStream.h"
#include "PPZ_HalvZad.h"
#include "Reader.h"

#include <QBuffer>
#include <memory>

void TBaseUnitList::ItemLoaded(TComponent* item)
{
    task_->InsertComponent(item);
}

TBasePumpUnit* TBaseUnitList::GetUnit(int i) const
{
    return static_cast<TBasePumpUnit*>(GetItem(i));
}

void TBaseUnitList::ReadUnits(TReader& reader)
{
    const qint32 count = reader.ReadInteger();
    if (count < 1 || count > MaxUnits)
        reader.ReadError(QStringLiteral("niepoprawna liczba pomp: %1").arg(count));
    // The units are held here until all have passed the checks, so a read error midway frees them
    // and leaves the present list as it was.
    std::vector<std::unique_ptr<TComponent>> units;
    for (int i = 0; i < count; ++i) {
        QByteArray bytes = reader.ReadBytes(reader.ReadInteger());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        std::unique_ptr<TComponent> item(ReadComponent(buffer));
        if (!qobject_cast<TBasePumpUnit*>(item.get()))
            reader.ReadError(QStringLiteral("element listy pomp nie jest pompą"));
        units.push_back(std::move(item));
    }
    Clear();
    for (auto& unit : units) {
        TComponent* item = unit.release();
        Add(item);
        ItemLoaded(item);
    }
}
