// The tank tab of the Kvz window: the tank's data and foundation, its
// drawing with the viewer, the DXF file and the drawing's properties.
#include "PPS_KvzForm.h"

#include "PPS_KvzWlascRysZbForm.h"
#include "PPS_KvzZbiornik.h"
#include "StationFormParts.h"
#include "SysUtils.h"
#include "TankDrawingView.h"
#include "dxf/DXFDraws.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Folds three absences into one null: no task, a task without a tank, and a tank without a
// drawing. Callers then have a single pointer to test.
TDXFDrawing* DrawingOf(const TPPS_KvzZad* t)
{
    return t && t->Zbiornik() ? t->Zbiornik()->Drawing() : nullptr;
}

} // namespace

// Creates the widgets and keeps them in the form's members, which ShowTankData fills later;
// nothing is read from the task here. The page is made without a parent, so the caller has to
// place it.
QWidget* TPPS_KvzForm::BuildZbiornik()
{
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* dane = new QGroupBox(QStringLiteral(" Dane zbiornika"));
    auto* g = new QGridLayout(dane);
    LabZbTypZbiornika = StationForm::Value(g, 0, 1, QStringLiteral("LabZbTypZbiornika"));
    g->addWidget(new QLabel(QStringLiteral("Typ zbiornika")), 0, 0);
    // The three arrays run in parallel: index i picks the caption, the member that receives the
    // label and its object name. Row 0 holds the tank type, so entry i goes to row i + 1; i = 8
    // puts LabZbDrd in row 9 and the red warning follows in row 10. A new entry needs all three
    // arrays, the loop's bound and the warning's row changed together.
    const char* captions[] = {"Wysokość zbiornika [m]",      "Objętość retencyjna [m3]",
                              "Minimalny poziom cieczy [m]", "Wysokość retencyjna [m]",
                              "Wysokość alarmowa [m]",       "Wysokość dopływu nad dnem [m]",
                              "Wysokość tłoczenia nad dnem [m]", "Liczba pomp [szt.]",
                              "Średnica dopływu [mm]"};
    QLabel** labels[] = {&LabZbHZb,   &LabZbVRet,  &LabZbHMin,    &LabZbHRet, &LabZbHAlarm,
                         &LabZbPDopl, &LabZbPtlocz, &LabZbLi_Pomp, &LabZbDrd};
    const char* names[] = {"LabZbHZb",   "LabZbVRet",   "LabZbHMin",    "LabZbHRet", "LabZbHAlarm",
                           "LabZbPDopl", "LabZbPtlocz", "LabZbLi_Pomp", "LabZbDrd"};
    for (int i = 0; i < 9; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(captions[i])), i + 1, 0);
        *labels[i] = StationForm::Value(g, i + 1, 1, QLatin1String(names[i]));
    }
    LPrzekroczona = new QLabel(QStringLiteral("Przekroczona maksymalna wysokość zbiornika"));
    LPrzekroczona->setStyleSheet(QStringLiteral("color: red;"));
    g->addWidget(LPrzekroczona, 10, 0, 1, 2);
    left->addWidget(dane);

    auto* fund = new QGroupBox(QStringLiteral("Fundament"));
    auto* f = new QGridLayout(fund);
    EditRz_wg = new QLineEdit;
    EditRz_wg->setObjectName(QStringLiteral("EditRz_wg"));
    EditMzb = new QLineEdit;
    EditMzb->setObjectName(QStringLiteral("EditMzb"));
    for (QLineEdit* e : {EditRz_wg, EditMzb})
        e->setMaximumWidth(80);
    // The caption and unit either side of each row's value.
    const auto texts = [f](int r, const char* caption, const char* unit) {
        f->addWidget(new QLabel(QString::fromUtf8(caption)), r, 0);
        f->addWidget(new QLabel(QString::fromUtf8(unit)), r, 2);
    };
    texts(0, "Rzędna wód gruntowych   Rz wg", "[ m ]");
    f->addWidget(EditRz_wg, 0, 1);
    texts(1, "Masa zbiornika                   M zb", "[ kg ]");
    f->addWidget(EditMzb, 1, 1);
    texts(2, "Bok fundamentu a", "[ m ]");
    LabFunda_a = StationForm::Value(f, 2, 1, QStringLiteral("LabFunda_a"));
    texts(3, "Grubość fundamentu H", "[ m ]");
    LabFunda_H = StationForm::Value(f, 3, 1, QStringLiteral("LabFunda_H"));
    texts(4, "Masa fundamentu M", "[ kg ]");
    LabFunda_M = StationForm::Value(f, 4, 1, QStringLiteral("LabFunda_M"));
    left->addWidget(fund);

    BtnPowieksz = new QPushButton(QStringLiteral("Powiększ rysunek w osobnym oknie"));
    BtnZapiszDxf = new QPushButton(QStringLiteral("Zapisz rysunek do pliku"));
    BtnWlasciwosci = new QPushButton(QStringLiteral("Właściwości rysunku"));
    for (QPushButton* b : {BtnPowieksz, BtnZapiszDxf, BtnWlasciwosci})
        left->addWidget(b);
    left->addStretch(1);
    h->addLayout(left);

    // The view gets a callback and no tank pointer. The task and its tank are looked up anew at
    // each call, so a replaced task or tank is picked up, and null is answered while there is
    // none.
    PaintBoxWynikiZbiornik = new TTankDrawingView(
        [this](const TReadableBox& box) {
            TPPS_KvzZad* t = GetTask();
            return t && t->Zbiornik() ? ReadableDrawing(*t->Zbiornik(), box) : nullptr;
        },
        page);
    PaintBoxWynikiZbiornik->setObjectName(QStringLiteral("PaintBoxWynikiZbiornik"));
    PaintBoxWynikiZbiornik->setMinimumSize(300, 300);
    h->addWidget(PaintBoxWynikiZbiornik, 1);

    connect(BtnPowieksz, &QPushButton::clicked, this, [this] { PaintBoxWynikiZbiornik->ShowInViewer(); });
    connect(BtnZapiszDxf, &QPushButton::clicked, this, [this] { SaveDxfClick(); });
    connect(BtnWlasciwosci, &QPushButton::clicked, this, [this] { WlasciwosciClick(); });
    const auto tankField = [this] { ShowTankData(); };
    // The ground-water level is an ordinate and may be negative, hence limits symmetric about
    // zero; the tank's mass runs from 0 to 1e6 kg.
    Bind(EditRz_wg, {QStringLiteral("Rz wg [m]"), -FieldRange::kOrdinate, FieldRange::kOrdinate}, &TPPS_KvzZad::Rz_wg,
         2, tankField);
    Bind(EditMzb, {QStringLiteral("M zb [kg]"), 0, 1e6}, &TPPS_KvzZad::Masa_Zb, 0, tankField);
    // The question for a name sits in a replaceable function, so SaveDxfClick depends only on the
    // string it gets back. The dialog returns an empty one when cancelled. dxfFolder_ is read at
    // each call, so the dialog opens in the folder of the last successful save.
    AskDxfFileName = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz rysunek do pliku"), dxfFolder_,
                                            QStringLiteral("Rysulnki AutoCAD (*.dxf);;Wszystkie pliki (*)"));
    };
    return page;
}

// The drawing is built before the data is shown, because ShowTankData enables the buttons by
// whether a drawing exists. A task must be set before this is called.
void TPPS_KvzForm::ShowZbiornikTab()
{
    TPPS_KvzZad* t = GetTask();
    t->BuildTankDrawing();
    ShowTankData();
}

// Copies the task's present values to the labels and changes nothing in the task. It doesn't
// rebuild the drawing, only asks the view to repaint, and it needs a task to be set.
void TPPS_KvzForm::ShowTankData()
{
    using StationForm::Fixed;
    const TPPS_KvzZad* t = GetTask();
    LabZbTypZbiornika->setText(t->GetNazwaZbiornika() + QLatin1Char(' '));
    LabZbHZb->setText(Fixed(t->Hzb, 2, "  "));
    LabZbVRet->setText(Fixed(t->RetentionVolume(), 2, "  "));
    LabZbHMin->setText(Fixed(t->GetHmin(), 2, "  "));
    LabZbHRet->setText(Fixed(t->HRet, 2, "  "));
    LabZbHAlarm->setText(Fixed(t->Halarm, 2, "  "));
    // Both heights are differences of ordinates from the tank's bottom: an inflow at 98.50 over a
    // bottom at 96.00 shows 2.50.
    LabZbPDopl->setText(Fixed(t->Rz_dopl - t->Rz_dna, 2, "  "));
    LabZbPtlocz->setText(Fixed(t->Rz_tlocz - t->Rz_dna, 2, "  "));
    LabZbLi_Pomp->setText(QString::number(t->Li_Pomp) + QLatin1Char(' '));
    // The diameter is held in metres and shown in millimetres with at least three digits: 0.2
    // gives 200 and 0.08 gives 080.
    LabZbDrd->setText(FormatFloat(QStringLiteral("000"), t->GetInflowD() * 1000) + QLatin1Char(' '));
    // The test is strict, so a tank exactly as high as MaxHzb shows no warning.
    LPrzekroczona->setVisible(t->Hzb > t->MaxHzb);
    const bool drawing = DrawingOf(t) != nullptr;
    BtnPowieksz->setEnabled(drawing);
    BtnZapiszDxf->setEnabled(drawing);
    // The properties need only a tank, while the viewer and the DXF file need its drawing as well.
    BtnWlasciwosci->setEnabled(t->Zbiornik() != nullptr);
    PaintBoxWynikiZbiornik->update();
}

void TPPS_KvzForm::SaveDxfClick()
{
    TDXFDrawing* drawing = DrawingOf(GetTask());
    if (!drawing)
        return;
    QString name = AskDxfFileName();
    if (name.isEmpty())
        return;
    // The extension is added only where the name has none: "tank" becomes "tank.dxf", while
    // "tank.v2" already has the suffix "v2" and stays as typed.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".dxf");
    try {
        drawing->SaveToFile(name);
    } catch (const Exception& e) {
        ShowMessage(e.Message(), QStringLiteral("Błąd"));
        return;
    }
    // Reached only after a successful save, so a cancelled or failed one leaves the remembered
    // folder alone.
    dxfFolder_ = QFileInfo(name).absolutePath();
}

void TPPS_KvzForm::WlasciwosciClick()
{
    TPPS_KvzZad* t = GetTask();
    if (!t || !t->Zbiornik())
        return;
    TPPS_KvzWlascRysZbForm dialog(this);
    // The dialog is given its task and the view before LoadFromTask, which takes no arguments and
    // relies on what was set.
    dialog.SetTask(t);
    dialog.SetPaintBox(PaintBoxWynikiZbiornik);
    dialog.LoadFromTask();
    ExecDrawingDialog(dialog);
    // The dialog's result isn't examined; labels, buttons and view are refreshed however it was
    // closed.
    ShowTankData();
}
