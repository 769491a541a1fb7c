#pragma once
// The check boxes of the card's curve pages and the curves each stands for:
// the box wears its curves' colour, a click switches them, a right click
// chooses another colour for the box and all its curves.
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QCheckBox;
class TDiagFun;

class TColorPairs : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Registers fn under name with box; the box takes fn's colour.
    void Add(TDiagFun* fn, QCheckBox* box, const QString& name);
    // The curves registered with box.
    QList<TDiagFun*> FunctionsOf(const QCheckBox* box) const;
    // Gives box and its curves colour.
    void Recolour(QCheckBox* box, const QColor& colour);
    // Right clicks of box ask this for a colour (invalid: keep).
    std::function<QColor(const QColor& current)> ChooseColour;

    // The box's colour with a text that stays readable on it.
    static void Paint(QCheckBox* box, const QColor& colour);
    // Black when the green and blue of background add up to more than 254,
    // else white.
    static QColor TextOn(const QColor& background);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct TPair {
        TDiagFun* Fn;
        QCheckBox* Box;
        QString Name;
    };
    QList<TPair> pairs_;
};
