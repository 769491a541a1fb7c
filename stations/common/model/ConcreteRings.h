#pragma once
// The ring choice of the element-built concrete tanks: for the height still
// to fill, the rings of the type's series pushed from the bottom up. One
// table for every station that stacks these rings.
#include <QList>
#include <QString>

// Heights [mm] of the rings a concrete tank of the type pushes for the
// height a [m] still to fill, in the order they are pushed; empty for a
// type without a ring rule. A rule's bounds are read left to right: the
// first bound that a does not exceed decides; above the last one the
// repeat ring is pushed and the choice made again.
QList<int> ConcreteRings(const QString& code, double a);

// The rings' name prefix, bottom and cover of a concrete type ("Krag
// 1000/", "Dno 1000/1128", "Pok 1000/130"); empty for another type.
struct TConcreteParts {
    QString bottom, ringPrefix, cover;
};
TConcreteParts ConcretePartsOf(const QString& code);
