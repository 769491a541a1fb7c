#include "ZHRDaneTab.h"

#include "card/CardData.h"
#include "hydraulics/KopZadU.h"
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

TZHRDaneTab::TZHRDaneTab(TZHRZadForm* form) : QWidget(form), form_(form)
{
    Editors.resize(kEditorButtons.size());
    Schemat = new TZHRSchematView(QSize(560, 460), [this](QPainter& p, const QRect&) {
        if (form_->Task())
            DrawZHRSchemat(p, QPoint(210, 280), ZHRSchematState(*form_->Task(), false));
    }, this);
    HzsEd = new QLineEdit(this);
    HztEd = new QLineEdit(this);
    HzMaxEd = new QLineEdit(this);
    HzMaxEd->setReadOnly(true);
    // Shown only: in the window's colour, without a cursor.
    HzMaxEd->setFocusPolicy(Qt::NoFocus);
    QPalette shown = HzMaxEd->palette();
    shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    HzMaxEd->setPalette(shown);
    for (QLineEdit* e : {HzsEd, HztEd, HzMaxEd})
        e->setMaximumWidth(90);
    connect(HzsEd, &QLineEdit::editingFinished, this, [this] { HeightEdited(HzsEd, true); });
    connect(HztEd, &QLineEdit::editingFinished, this, [this] { HeightEdited(HztEd, false); });
    PoziomLab = new QLabel(QStringLiteral("Poziom 0,00"), this);

    auto* heights = new QGroupBox(QStringLiteral("Wysokości geometryczne"), this);
    auto* grid = new QGridLayout(heights);
    grid->addWidget(new QLabel(QStringLiteral("Hzs [m]"), heights), 0, 0);
    grid->addWidget(HzsEd, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Hzt [m]"), heights), 1, 0);
    grid->addWidget(HztEd, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Hz max [m]"), heights), 2, 0);
    grid->addWidget(HzMaxEd, 2, 1);
    grid->addWidget(PoziomLab, 3, 0, 1, 2);

    auto* buttons = new QGroupBox(QStringLiteral("Dane układu"), this);
    auto* column = new QVBoxLayout(buttons);
    column->addWidget(Button(QStringLiteral("Opory ssania"), [this] { OpenKop(true); }));
    column->addWidget(Button(QStringLiteral("Opory tłocz."), [this] { OpenKop(false); }));
    for (const QString& caption : kEditorButtons)
        column->addWidget(Button(caption, [this, caption] { OpenEditor(caption); }));
    column->addWidget(Button(QStringLiteral("Pole pracy układu"), [this] { OpenPolePracy(); }));
    column->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(heights);
    left->addWidget(buttons, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(Schemat, 1);
}

QPushButton* TZHRDaneTab::Button(const QString& caption, const std::function<void()>& action)
{
    auto* b = new QPushButton(caption, this);
    connect(b, &QPushButton::clicked, this, action);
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
    if (!task || form_->IsUpdating() || !ParseZHRNumber(edit->text(), value))
        return;
    if (suction)
        task->SetHzs(value);
    else
        task->SetHzt(value);
    Schemat->update();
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
