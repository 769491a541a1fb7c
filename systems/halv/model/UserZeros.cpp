/*
 * Carries the names of zero-valued properties through a stream as one string and sets those
 * properties back to 0 on reading.
 */
#include "UserZeros.h"

#include "Filer.h"
#include "Reader.h"
#include "Writer.h"

#include <QObject>
#include <QVariant>

void DefineUserZeros(TFiler* filer, QObject* object, const QStringList& kept)
{
    // Gathered at definition, so a later change of the object does not alter what is written.
    QStringList zero;
    for (const QString& name : kept)
        if (object->property(name.toLatin1().constData()).toDouble() == 0)
            zero << name;
    filer->DefineProperty(
        QStringLiteral("Zera"),
        [object, kept](TReader& r) {
            for (const QString& name : r.ReadString().split(u';', Qt::SkipEmptyParts))
                if (kept.contains(name))
                    object->setProperty(name.toLatin1().constData(), 0.0);
        },
        [zero](TWriter& w) { w.WriteString(zero.join(u';')); }, !zero.isEmpty());
}
