/*
 * Ties line edits to values through callbacks: Refresh shows the values as text, and Commit takes
 * a finished edit back. Both rely on lastText, which Refresh sets and Commit compares with to
 * detect typing. An accepted value runs set, then followUp, then OnCommitted.
 */
#include "StationEditBinder.h"

#include "StationRoutines.h"
#include "SysUtils.h"

#include <QLineEdit>

const QColor TStationEditBinder::Aqua(0, 255, 255);

namespace {

void Paint(QLineEdit* edit, const QColor& color)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, color);
    edit->setPalette(p);
}

} // namespace

TBoundEdit& TStationEditBinder::Bind(TBoundEdit bound)
{
    QLineEdit* edit = bound.edit;
    edits_.push_back(std::move(bound));
    // The handler keeps the edit and looks its entry up again, so it does not depend on where the
    // entry sits in edits_.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Commit(edit); });
    return edits_.back();
}

TBoundEdit* TStationEditBinder::Find(QLineEdit* edit)
{
    for (TBoundEdit& b : edits_)
        if (b.edit == edit)
            return &b;
    return nullptr;
}

void TStationEditBinder::Refresh()
{
    for (TBoundEdit& b : edits_) {
        b.lastText = FormatFloat(b.format, b.get());
        b.edit->setText(b.lastText);
        const bool editable = b.set && (!b.editable || b.editable());
        b.edit->setReadOnly(!editable);
        const bool warn = b.warning && b.warning();
        // A warning outranks the rest: a read-only value with a warning is red, not aqua.
        Paint(b.edit, warn ? QColor(Qt::red) : editable ? QColor(Qt::white) : Aqua);
    }
}

bool TStationEditBinder::Commit(QLineEdit* edit)
{
    TBoundEdit* b = Find(edit);
    if (!b || !b->set || edit->isReadOnly() || (Locked && Locked()))
        return false;
    // An untouched edit shows its rounded value: storing it would lose digits.
    if (edit->text() == b->lastText)
        return false;
    const double value = StrToFloatZero(edit->text());
    bool changed = false;
    CheckChanged(5, changed, value, b->get());
    if (!changed)
        return false;
    b->set(value);
    if (b->followUp)
        b->followUp();
    if (OnCommitted)
        OnCommitted();
    return true;
}
