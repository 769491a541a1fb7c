/*
 * Ties check boxes to diagram functions so that a box shows the colour of its curves and a right
 * click on it changes them. Add records the pair and watches the box; eventFilter asks for a
 * colour and Recolour passes it to the box and its functions. Several functions may share one box.
 */
#include "card/ColorPairs.h"

#include "DiagFun.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QMouseEvent>
#include <algorithm>

void TColorPairs::Add(TDiagFun* fn, QCheckBox* box, const QString& name)
{
    if (!fn || !box)
        return;
    // Looked up before the append, since afterwards the box would always be found and never get
    // its event filter.
    const bool known = std::any_of(pairs_.cbegin(), pairs_.cend(), [box](const TPair& p) { return p.Box == box; });
    pairs_.append({fn, box, name});
    // With several functions on one box, the last one added sets its colour.
    Paint(box, fn->GetColor());
    if (!known)
        box->installEventFilter(this);
}

QList<TDiagFun*> TColorPairs::FunctionsOf(const QCheckBox* box) const
{
    QList<TDiagFun*> functions;
    for (const TPair& p : pairs_)
        if (p.Box == box)
            functions << p.Fn;
    return functions;
}

void TColorPairs::Recolour(QCheckBox* box, const QColor& colour)
{
    Paint(box, colour);
    for (TDiagFun* fn : FunctionsOf(box))
        fn->SetColor(colour);
}

// Red is not counted: pure red sums to 0 and gets white text, pure green sums to 255 and gets
// black.
QColor TColorPairs::TextOn(const QColor& background)
{
    // Green and blue together light enough for black text.
    return background.green() + background.blue() > 254 ? QColor(Qt::black) : QColor(Qt::white);
}

void TColorPairs::Paint(QCheckBox* box, const QColor& colour)
{
    const QColor text = TextOn(colour);
    box->setAutoFillBackground(true);
    box->setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; color: %2; }")
                           .arg(colour.name(), text.name()));
    // Kept as a property so that eventFilter can offer the present colour as the starting choice.
    box->setProperty("pairColour", colour);
}

bool TColorPairs::eventFilter(QObject* watched, QEvent* e)
{
    auto* box = qobject_cast<QCheckBox*>(watched);
    if (box && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        const QColor current = box->property("pairColour").value<QColor>();
        const QColor chosen = ChooseColour ? ChooseColour(current) : QColorDialog::getColor(current, box);
        // QColorDialog returns an invalid colour when cancelled, and the old one then stays.
        if (chosen.isValid())
            Recolour(box, chosen);
        // The right press ends here and does not reach the check box.
        return true;
    }
    return QObject::eventFilter(watched, e);
}
