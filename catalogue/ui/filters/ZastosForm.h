#pragma once
// Chooses applications among those of the kept pumps ([Zastosowania]).
#include "filters/KeyCheckListForm.h"

class TZastosForm : public TKeyCheckListForm {
    Q_OBJECT
public:
    explicit TZastosForm(QWidget* parent = nullptr);
    static const QMap<QString, QString>& Dictionary();
};
