/*
 * Keeps a number apart from the text that shows it: the stored value changes through SetValue, or
 * through Commit once editing finishes. Commit parses the text, offers the number to OnAccept and
 * stores it unless that refuses. AddFieldRow places such a field in a grid between its caption and
 * its unit.
 */
#include "SiecZbField.h"

#include "NumberEdit.h"
#include "SysUtils.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

TSiecZbField::TSiecZbField(int decimals, QWidget* parent) : QLineEdit(parent), decimals_(decimals)
{
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::editingFinished, this, &TSiecZbField::Commit);
}

void TSiecZbField::SetValue(double value)
{
    value_ = value;
    // Two decimals give the pattern "0.00", none gives "0" without a point. The text is rounded;
    // value_ keeps the number in full.
    ShowNumber(this, value, FormatFloat(decimals_ > 0 ? QStringLiteral("0.") + QString(decimals_, u'0') : QStringLiteral("0"), value));
}

void TSiecZbField::SetReadOnlyLook(bool readOnly)
{
    setReadOnly(readOnly);
    QPalette p = palette();
    p.setColor(QPalette::Base, readOnly ? QColor(Qt::cyan) : QApplication::palette().color(QPalette::Base));
    p.setColor(QPalette::Text, readOnly ? QColor(Qt::black) : QApplication::palette().color(QPalette::Text));
    setPalette(p);
}

void TSiecZbField::Commit()
{
    if (!isModified() || isReadOnly())
        return;
    // Cleared before parsing and OnAccept, so a second editingFinished, as when focus leaves after
    // Enter, finds nothing to commit.
    setModified(false);
    double value = 0;
    if (!AcceptNumberEdit(this, value))
        return;
    if (OnAccept && !OnAccept(value)) {
        SetValue(value_);
        return;
    }
    value_ = value;
}

TSiecZbField* AddFieldRow(QGridLayout* grid, int row, const QString& caption, const QString& unit, int decimals,
                          QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    auto* field = new TSiecZbField(decimals, parent);
    // Coordinates and ordinates of a network, either side of 0; sizes say their own range.
    SetNumberField(field, {QString(caption).remove(u'&').trimmed() + u' ' + unit, -kSiecZbCoordinate, kSiecZbCoordinate});
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit, parent), row, 2);
    return field;
}
