#include "StationEdits.h"

#include "FlowUnits.h"
#include "StationRoutines.h"
#include "SysUtils.h"

#include <QLineEdit>

void TStationEdits::Bind(QLineEdit* edit, std::function<double()> get, std::function<void(double)> set, int decimals,
                         std::function<void()> followUp, std::function<void()> afterCommit)
{
    bindings_.push_back({edit, std::move(get), std::move(set), decimals, std::move(followUp), {}});
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [this, edit, afterCommit = std::move(afterCommit)] {
        if (Commit(edit) && afterCommit)
            afterCommit();
    });
}

void TStationEdits::Fill()
{
    for (TBinding& b : bindings_)
        Fill(b);
}

void TStationEdits::Fill(TBinding& b)
{
    // "1013", not "1,013": a group separator would read back as a decimal one.
    const double value = b.get();
    b.shown = b.text ? b.text(value) : FixedFloat(value, b.decimals);
    ShowNumber(b.edit, value, b.shown);
}

TStationEdits::TBinding* TStationEdits::Find(QLineEdit* edit)
{
    for (TBinding& b : bindings_)
        if (b.edit == edit)
            return &b;
    return nullptr;
}

void TStationEdits::ShowAsFlow(QLineEdit* edit)
{
    if (TBinding* b = Find(edit))
        b->text = [](double shown) { return FlowResultText(FlowUnitToM3h(shown)); };
}

bool TStationEdits::Commit(QLineEdit* edit)
{
    TBinding* b = Find(edit);
    if (!b || edit->isReadOnly() || !edit->isEnabled() || edit->text() == b->shown)
        return false;
    double value = 0;
    if (!AcceptNumberEdit(edit, value)) {
        edit->setText(b->shown); // what the refresh put there, however the refused text came
        return false;
    }
    if (!DiffersFromHeld(value, b->get())) {
        Fill(*b); // the field shows what the task holds
        return false;
    }
    b->shown = edit->text();
    const double held = b->get();
    b->set(value);
    if (b->get() == held) {
        // The value's own rule refused it: the stored value shows again.
        Fill(*b);
        return false;
    }
    if (b->followUp)
        b->followUp();
    return true;
}
