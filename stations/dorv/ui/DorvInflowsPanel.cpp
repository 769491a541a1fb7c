#include "DorvInflowsPanel.h"

#include "DorvTables.h"
#include "InflowPlan.h"
#include "NumberEdit.h"
#include "PPS_DorvZad.h"
#include "StationRoutines.h"
#include "WQ_Dane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

std::array<qint32*, 3> Angles(TPPS_DorvZad& t)
{
    return {&t.Kat1, &t.Kat2, &t.Kat3};
}

std::array<qint32*, 3> Sizes(TPPS_DorvZad& t)
{
    return {&t.Drd1Item, &t.Drd2Item, &t.Drd3Item};
}

} // namespace

TDorvInflowsPanel::TDorvInflowsPanel(TDaneDorvent* form) : QGroupBox(QStringLiteral("Dopływy"), form), form_(form)
{
    setObjectName(QStringLiteral("PanDoplyw"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    Plan = new TInflowPlan(this);
    grid->addWidget(Plan, 0, 0, 1, 3);
    const char* const captions[] = {"Dopływ 1", "Dopływ 2", "Tłoczenie"};
    for (int i = 0; i < 3; ++i) {
        CheckDopl[size_t(i)] = new QCheckBox(QString::fromUtf8(captions[i]), this);
        EditKat[size_t(i)] = new QLineEdit(this);
        EditKat[size_t(i)]->setObjectName(QStringLiteral("EditKat%1").arg(i + 1));
        EditKat[size_t(i)]->setMaximumWidth(50);
        SetNumberField(EditKat[size_t(i)], {QStringLiteral("Kąt: %1 [°]").arg(QString::fromUtf8(captions[i])),
                                            -FieldRange::kAngle, FieldRange::kAngle});
        cbDrd[size_t(i)] = new QComboBox(this);
        cbDrd[size_t(i)]->setObjectName(QStringLiteral("cbDrd%1").arg(i + 1));
        for (int k = 0; k < 8; ++k)
            cbDrd[size_t(i)]->addItem(QString::number(qRound(DorvTables::InflowDiameter(k) * 1000)));
        grid->addWidget(CheckDopl[size_t(i)], i + 1, 0);
        grid->addWidget(EditKat[size_t(i)], i + 1, 1);
        grid->addWidget(cbDrd[size_t(i)], i + 1, 2);
        connect(EditKat[size_t(i)], &QLineEdit::editingFinished, this, [this, i] { AngleExit(i); });
        connect(cbDrd[size_t(i)], &QComboBox::activated, this, [this, i](int index) {
            if (form_->IsUpdating() || !form_->HasLiveTask())
                return;
            *Sizes(*form_->Task())[size_t(i)] = index;
            Changed();
        });
    }
    CheckDopl[0]->setChecked(true);
    CheckDopl[0]->setEnabled(false);
    connect(CheckDopl[1], &QCheckBox::clicked, this, [this](bool on) {
        if (form_->IsUpdating() || !form_->HasLiveTask())
            return;
        form_->Task()->CzyDopl2 = on;
        Changed();
    });
    CheckDopl[2]->setChecked(true);
    CheckDopl[2]->setEnabled(false);
    Plan->AngleDragged = [this](int pipe, double angle) {
        if (!form_->HasLiveTask())
            return;
        *Angles(*form_->Task())[size_t(pipe)] = qRound(angle);
        EditKat[size_t(pipe)]->setText(QString::number(InflowAngleShown(qRound(angle))));
        form_->FormModified = true;
    };
}

void TDorvInflowsPanel::Changed()
{
    TPPS_DorvZad* t = form_->Task();
    t->RecalcLevels();
    t->RebuildTank();
    form_->EditCommitted();
}

void TDorvInflowsPanel::AngleExit(int pipe)
{
    if (form_->IsUpdating() || !form_->HasLiveTask())
        return;
    double typed = 0;
    if (!AcceptNumberEdit(EditKat[size_t(pipe)], typed))
        return;
    qint32* kat = Angles(*form_->Task())[size_t(pipe)];
    const qint32 stored = InflowAngleStored(typed);
    if (stored == *kat)
        return;
    *kat = stored;
    Plan->Pipe(pipe).SetAngle(stored);
    form_->EditCommitted();
}

void TDorvInflowsPanel::Refresh()
{
    TPPS_DorvZad& t = *form_->Task();
    CheckDopl[1]->setChecked(t.CzyDopl2);
    const bool active[] = {true, t.CzyDopl2, true};
    for (int i = 0; i < 3; ++i) {
        const qint32 kat = *Angles(t)[size_t(i)];
        EditKat[size_t(i)]->setText(QString::number(InflowAngleShown(kat)));
        EditKat[size_t(i)]->setEnabled(active[i]);
        const qint32 size = *Sizes(t)[size_t(i)];
        if (size >= 0)
            cbDrd[size_t(i)]->setCurrentIndex(size);
        if (Plan->Dragged() != i)
            Plan->Pipe(i).Angle = kat;
    }
    Plan->SetActive(t.CzyDopl2, true);
    Plan->update();
}
