#include "ZHRDaneTab.h"

#include "card/CardData.h"
#include "hydraulics/KopZadU.h"
#include "NumberEdit.h"
#include "ZHRUi.h"
#include "ZHRPkForm.h"
#include "ZHRPolePracyForm.h"
#include "ZHRSchemat.h"
#include "ZHRSchematView.h"
#include "ZHRZad.h"
#include "ZHRZadForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Editor buttons in the order Editors keeps them.
const QStringList kEditorButtons{QStringLiteral("Ciśnienie Pks"), QStringLiteral("Ciśnienie Pkt"),
                                 QStringLiteral("Rozbiór"), QStringLiteral("Wysokość ssania"),
                                 QStringLiteral("Wysokość tłoczenia"), QStringLiteral("Wysokość podnoszenia")};

QString Fixed2(double x) { return ZHRText("0.00", x); }

} // namespace

TZHRDaneTab::TZHRDaneTab(TZHRZadForm* form) : TZHRDaneTab(form, true) {}

TZHRDaneTab::TZHRDaneTab(TZHRZadForm* form, bool grouped) : QWidget(form), form_(form)
{
    Editors.resize(kEditorButtons.size());
    Schemat = new TZHRSchematView(QSize(560, 460), [this](QPainter& p, const QRect&) {
        if (form_->Task())
            DrawZHRSchemat(p, QPoint(210, 280), ZHRSchematState(*form_->Task(), false));
    }, this);
    HzsEd = new QLineEdit(this);
    HztEd = new QLineEdit(this);
    HzMaxEd = new QLineEdit(this);
    HzsEd->setObjectName(QStringLiteral("HzsEd"));
    HztEd->setObjectName(QStringLiteral("HztEd"));
    HzMaxEd->setObjectName(QStringLiteral("HzMaxEd"));
    HzMaxEd->setReadOnly(true);
    // Shown only: in the window's colour, without a cursor.
    HzMaxEd->setFocusPolicy(Qt::NoFocus);
    QPalette shown = HzMaxEd->palette();
    shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    HzMaxEd->setPalette(shown);
    for (QLineEdit* e : {HzsEd, HztEd, HzMaxEd})
        e->setMaximumWidth(90);
    SetNumberField(HzsEd, {QStringLiteral("Hzs [m]"), -FieldRange::kHeight, FieldRange::kHeight});
    SetNumberField(HztEd, {QStringLiteral("Hzt [m]"), -FieldRange::kHeight, FieldRange::kHeight});
    connect(HzsEd, &QLineEdit::editingFinished, this, [this] { HeightEdited(HzsEd, true); });
    connect(HztEd, &QLineEdit::editingFinished, this, [this] { HeightEdited(HztEd, false); });
    HzsLab = new QLabel(QStringLiteral("Hzs [m]"), this);
    HztLab = new QLabel(QStringLiteral("Hzt [m]"), this);
    HzMaxLab = new QLabel(QStringLiteral("Hz max [m]"), this);
    PoziomLab = new QLabel(QStringLiteral("Poziom 0,00"), this);
    Button(QStringLiteral("Opory ssania"), [this] { OpenKop(true); });
    Button(QStringLiteral("Opory tłocz."), [this] { OpenKop(false); });
    for (const QString& caption : kEditorButtons)
        Button(caption, [this, caption] { OpenEditor(caption); });
    Button(QStringLiteral("Pole pracy układu"), [this] { OpenPolePracy(); });
    if (grouped)
        ArrangeInGroups();
}

void TZHRDaneTab::ArrangeInGroups()
{
    auto* heights = new QGroupBox(QStringLiteral("Wysokości geometryczne"), this);
    auto* grid = new QGridLayout(heights);
    const QList<QPair<QLabel*, QLineEdit*>> rows{{HzsLab, HzsEd}, {HztLab, HztEd}, {HzMaxLab, HzMaxEd}};
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(rows[r].first, r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    grid->addWidget(PoziomLab, 3, 0, 1, 2);

    auto* buttons = new QGroupBox(QStringLiteral("Dane układu"), this);
    auto* column = new QVBoxLayout(buttons);
    for (QPushButton* b : std::as_const(buttons_))
        column->addWidget(b);
    column->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(heights);
    left->addWidget(buttons, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(Schemat, 1);
}

QPushButton* TZHRDaneTab::ButtonOf(const QString& caption) const
{
    for (QPushButton* b : buttons_)
        if (b->objectName() == caption)
            return b;
    return nullptr;
}

QPushButton* TZHRDaneTab::Button(const QString& caption, const std::function<void()>& action)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(caption);   // found by it though a window recaptions it
    connect(b, &QPushButton::clicked, this, action);
    buttons_ << b;
    return b;
}

void TZHRDaneTab::Refresh()
{
    TZHRZad* task = form_->Task();
    if (!task)
        return;
    HzsEd->setText(Fixed2(task->GetHzs()));
    HztEd->setText(Fixed2(task->GetHzt()));
    HzMaxEd->setText(Fixed2(task->GetHzMax()));
    Schemat->update();
    HeightsChanged();
}

void TZHRDaneTab::RefreshEditors()
{
    for (const QPointer<TZHRPkForm>& e : std::as_const(Editors))
        if (e)
            e->RefreshView();
    if (PolePracy)
        PolePracy->RefreshView();
}

void TZHRDaneTab::HeightEdited(QLineEdit* edit, bool suction)
{
    TZHRZad* task = form_->Task();
    double value = 0;
    if (!task || form_->IsUpdating() || !AcceptNumberEdit(edit, value))
        return;
    if (suction)
        task->SetHzs(value);
    else
        task->SetHzt(value);
    Schemat->update();
    if (suction)
        HeightsChanged();
}

void TZHRDaneTab::OpenKop(bool suction)
{
    TZHRZad* task = form_->Task();
    TKopZad* kop = task ? (suction ? task->GetKopS() : task->GetKopT()) : nullptr;
    if (!kop)
        return;
    kop->SetQ(task->MaxQ() / 3600);
    if (auto* w = qobject_cast<QWidget*>(kop->GetForm()))
        ShowAsMdiChild(w);
}

TZHRPkForm* TZHRDaneTab::OpenEditor(const QString& button)
{
    const int i = int(kEditorButtons.indexOf(button));
    if (i < 0 || !form_->Task())
        return nullptr;
    if (!Editors[i]) {
        Editors[i] = CreatePkForm(i, form_);
        Editors[i]->Bind(form_->Task());
    }
    Editors[i]->show();
    Editors[i]->raise();
    return Editors[i];
}

TZHRPolePracyForm* TZHRDaneTab::OpenPolePracy()
{
    if (!form_->Task())
        return nullptr;
    if (!PolePracy) {
        PolePracy = new TZHRPolePracyForm(form_);
        PolePracy->Bind(form_->Task());
    }
    PolePracy->show();
    PolePracy->raise();
    return PolePracy;
}
