/*
 * Lists the properties that are 0 as one text joined by semicolons, and sets them to 0 again on
 * reading.
 */
#include "KeptZeros.h"

#include "Filer.h"
#include "Reader.h"
#include "Writer.h"

#include <QObject>
#include <QVariant>

void DefineZeroProps(TFiler* filer, QObject* object, const QStringList& props)
{
    QStringList zero;
    for (const QString& name : props)
        if (object->property(name.toLatin1().constData()).toDouble() == 0)
            zero << name;
    // The list is captured by value because the writer may run after this function returns; names
    // outside props are ignored on reading.
    filer->DefineProperty(
        QStringLiteral("Zera"),
        [object, props](TReader& r) {
            for (const QString& name : r.ReadString().split(u';', Qt::SkipEmptyParts))
                if (props.contains(name))
                    object->setProperty(name.toLatin1().constData(), 0.0);
        },
        [zero](TWriter& w) { w.WriteString(zero.join(u';')); }, !zero.isEmpty());
}
