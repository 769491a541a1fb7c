// Editing states of TDataSet: edit, insert, key buffer, post, cancel, delete.
#include "DataSet.h"

void TDataSet::SetState(TDataSetState state)
{
    if (state_ == state)
        return;
    state_ = state;
    if (!disabled_)
        Q_EMIT StateChange();
}

void TDataSet::Notify()
{
    if (!disabled_)
        Q_EMIT DataChange();
}

void TDataSet::EnableControls()
{
    if (disabled_ > 0 && --disabled_ == 0)
        Notify();
}

void TDataSet::BeginBuffer(TDataSetState state)
{
    buffer_.assign(size_t(fieldDefs_.Count()), QVariant());
    assigned_.assign(size_t(fieldDefs_.Count()), false);
    calcId_ = -2;
    SetState(state);
    Notify();
}

void TDataSet::EnterKeyState()
{
    CheckBrowseMode();
    BeginBuffer(dsSetKey);
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert)
        Post();
    else if (state_ == dsSetKey)
        Cancel();
}

void TDataSet::Edit()
{
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    CheckBrowseMode();
    if (!CanModify())
        throw EDatabaseError(QStringLiteral("Nie można zmieniać zbioru danych tylko do odczytu"));
    if (IsEmpty())
        BeginBuffer(dsInsert);
    else
        BeginBuffer(dsEdit);
}

void TDataSet::Append()
{
    CheckBrowseMode();
    if (!CanModify())
        throw EDatabaseError(QStringLiteral("Nie można zmieniać zbioru danych tylko do odczytu"));
    insertBefore_ = -1;
    BeginBuffer(dsInsert);
}

void TDataSet::Insert()
{
    Append();
    insertBefore_ = CurrentId();
}

void TDataSet::Post()
{
    CheckActive();
    if (state_ == dsSetKey) {
        Cancel();
        return;
    }
    if (state_ != dsEdit && state_ != dsInsert)
        throw EDatabaseError(QStringLiteral("Zbiór danych nie jest w trybie edycji ani dopisywania"));
    CheckRequired(buffer_, state_ == dsInsert ? nullptr : &assigned_);
    const int id = WriteRecord(state_ == dsEdit ? CurrentId() : -1, buffer_, assigned_);
    buffer_.clear();
    assigned_.clear();
    SetState(dsBrowse);
    Resync(id);
}

void TDataSet::CheckRequired(const std::vector<QVariant>& values, const std::vector<bool>* assigned) const
{
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        const bool missing = (!assigned || (*assigned)[size_t(i)]) && values[size_t(i)].isNull();
        if (fieldDefs_.Items(i).Required && missing)
            throw EDatabaseError(QStringLiteral("Pole '%1' musi mieć wartość").arg(fieldDefs_.Items(i).Name));
    }
}

void TDataSet::Cancel()
{
    if (state_ != dsEdit && state_ != dsInsert && state_ != dsSetKey)
        return;
    buffer_.clear();
    assigned_.clear();
    calcId_ = -2;
    SetState(dsBrowse);
    Notify();
}

void TDataSet::Delete()
{
    CheckActive();
    if (state_ == dsInsert || state_ == dsSetKey) {
        Cancel();
        return;
    }
    if (IsEmpty())
        throw EDatabaseError(QStringLiteral("Nie można wykonać tej operacji na pustym zbiorze danych"));
    if (!CanModify())
        throw EDatabaseError(QStringLiteral("Nie można zmieniać zbioru danych tylko do odczytu"));
    Cancel();
    const int id = CurrentId();
    int next = Seek(pos_ + 1, 1);
    if (next < 0)
        next = Seek(pos_ - 1, -1);
    const int nextId = next < 0 ? -1 : view_[size_t(next)];
    DeleteRecord(id);
    Resync(IdAfterDelete(id, nextId));
}

