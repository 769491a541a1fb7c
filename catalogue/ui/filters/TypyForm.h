#pragma once
// Chooses pump types (series) among those of the kept pumps: every type key
// found is shown, with the caption of the maker's catalogue structure or
// "-", the key in a first column.
#include "filters/KeyCheckListForm.h"

class TTypyForm : public TKeyCheckListForm {
    Q_OBJECT
public:
    explicit TTypyForm(QWidget* parent = nullptr);
    void SetAvailable(const QStringList& list) override;
    // Type key => caption, from the [STRUCTURE] sections of the makers'
    // pump database descriptions.
    static const QMap<QString, QString>& Dictionary();
};
