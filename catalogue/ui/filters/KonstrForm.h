#pragma once
// Chooses constructions among those of the kept pumps ([Konstrukcja]).
#include "filters/KeyCheckListForm.h"

class TKonstrForm : public TKeyCheckListForm {
    Q_OBJECT
public:
    explicit TKonstrForm(QWidget* parent = nullptr);
    static const QMap<QString, QString>& Dictionary();
};
