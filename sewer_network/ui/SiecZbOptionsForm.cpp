/*
 * Lets the user edit the display settings of a network task on working copies: plan sizes and
 * grid, colours, the map under the plan and the origin of a DXF drawing. LoadFromTask() fills the
 * fields and the copies, the handlers change just those, and StoreToTask() writes them back, so it
 * must follow a load and an accepted dialog. The underlay is either a picture or a DXF drawing,
 * the latter held both as text for the task and parsed for display. LoadMap(), ClearMap() and
 * ChangeOrigin() end in ShowMap(), which brings the preview and the read-only fields in line with
 * the copies.
 */
#include "SiecZbOptionsForm.h"

#include "RealPointObject.h"
#include "SiecZbField.h"
#include "SiecZbUstUCSForm.h"
#include "TextFile.h"
#include "dxf/DXFDraws.h"
#include "NumberEdit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TSiecZbOptionsForm::TSiecZbOptionsForm(QWidget* parent) : TZadOptionsForm(parent)
{
    setWindowTitle(QStringLiteral("Opcje zadania \"Siec zbiorcza\""));
    // The order of the tabs matters: LoadMap() opens the DXF settings by the index 3, counted from
    // 0.
    Pages->addTab(CreatePlanPage(), QStringLiteral("Plansza"));
    Pages->addTab(CreateColoursPage(), QStringLiteral("Kolory"));
    Pages->addTab(CreateMapPage(), QStringLiteral("Podkład"));
    Pages->addTab(CreateDxfPage(), QStringLiteral("Ustawienia podkładu .dxf"));
    AskMapFile = [this] {
        return QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QStringLiteral("Rysunki Autocada (*.dxf);;Wszystkie grafiki (*.jpg *.jpeg *.bmp *.ico *.svg);;"
                           "JPEG Image File (*.jpg *.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Rysunki SVG (*.svg)"));
    };
    // x and y carry the present origin in and the chosen one out; they are written only on
    // acceptance, and false tells the caller that nothing was chosen.
    AskOrigin = [this](const TDXFDrawing* drawing, double& x, double& y) {
        TSiecZbUstUCSForm dialog(this);
        dialog.SetDrawing(drawing);
        dialog.SetOrigin(x, y);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        x = dialog.X();
        y = dialog.Y();
        return true;
    };
    AskKeepLocal = [this] { return AskKeepLocalCoordinates(this); };
}

TSiecZbOptionsForm::~TSiecZbOptionsForm() = default;

QWidget* TSiecZbOptionsForm::CreatePlanPage()
{
    auto* page = new QWidget(Pages);
    auto* layout = new QHBoxLayout(page);
    auto* sizes = new QGroupBox(QStringLiteral("Rozmiary"), page);
    auto* grid = new QGridLayout(sizes);
    grid->addWidget(new QLabel(QStringLiteral("Plan:"), sizes), 0, 0);
    EditLewa = AddFieldRow(grid, 1, QStringLiteral("&Lewa"), QStringLiteral("[m]"), 1, sizes);
    EditPrawa = AddFieldRow(grid, 2, QStringLiteral("&Prawa"), QStringLiteral("[m]"), 1, sizes);
    EditGora = AddFieldRow(grid, 3, QStringLiteral("&Góra"), QStringLiteral("[m]"), 1, sizes);
    EditDol = AddFieldRow(grid, 4, QStringLiteral("&Dół"), QStringLiteral("[m]"), 1, sizes);
    grid->addWidget(new QLabel(QStringLiteral("Pompownie"), sizes), 5, 0);
    EditPmpwSzer = AddFieldRow(grid, 6, QStringLiteral("Szerokość"), QStringLiteral("[m]"), 2, sizes);
    EditPmpwWys = AddFieldRow(grid, 7, QStringLiteral("Wysokość"), QStringLiteral("[m]"), 2, sizes);
    grid->addWidget(new QLabel(QStringLiteral("Węzły"), sizes), 8, 0);
    EditWezR = AddFieldRow(grid, 9, QStringLiteral("Promień"), QStringLiteral("[m]"), 2, sizes);
    EditMaxGr = AddFieldRow(grid, 10, QStringLiteral("Maksym. grubość linii"), QStringLiteral("[m]"), 2, sizes);
    EditMaxGr->setToolTip(QStringLiteral("Maksymalna grubość linii w wynikach"));
    EditFontWys = AddFieldRow(grid, 11, QStringLiteral("Wysokość czcionek"), QStringLiteral("[m]"), 2, sizes);
    // Sizes on the plan, as against its coordinates, are above 0.
    for (auto [edit, caption] : {std::pair{EditPmpwSzer, "Szerokość pompowni [m]"},
                                 std::pair{EditPmpwWys, "Wysokość pompowni [m]"},
                                 std::pair{EditWezR, "Promień węzła [m]"},
                                 std::pair{EditMaxGr, "Maksym. grubość linii [m]"},
                                 std::pair{EditFontWys, "Wysokość czcionek [m]"}})
        SetNumberField(edit, {QString::fromUtf8(caption), 0, FieldRange::kLength, true});
    layout->addWidget(sizes);
    auto* gridBox = new QGroupBox(QStringLiteral("Siatka"), page);
    auto* g = new QGridLayout(gridBox);
    RysSiat = new QCheckBox(QStringLiteral("Wyświetlaj siatkę"), gridBox);
    g->addWidget(RysSiat, 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Odległości"), gridBox), 1, 0);
    EditSiatX = AddFieldRow(g, 2, QStringLiteral("w poziomie"), QStringLiteral("[m]"), 2, gridBox);
    EditSiatY = AddFieldRow(g, 3, QStringLiteral("w pionie"), QStringLiteral("[m]"), 2, gridBox);
    SetNumberField(EditSiatX, {QStringLiteral("Odległość siatki w poziomie [m]"), 0, FieldRange::kLength, true});
    SetNumberField(EditSiatY, {QStringLiteral("Odległość siatki w pionie [m]"), 0, FieldRange::kLength, true});
    SiatRown = new QCheckBox(QStringLiteral("równe"), gridBox);
    g->addWidget(SiatRown, 4, 0, 1, 3);
    g->setRowStretch(5, 1);
    layout->addWidget(gridBox);
    // With "równe" the vertical spacing follows the horizontal one.
    const auto follow = [this] {
        // Ticking the box copies the horizontal value at once and locks the vertical field.
        // Unticking unlocks it with the copied value still in place.
        EditSiatY->setEnabled(!SiatRown->isChecked());
        if (SiatRown->isChecked())
            EditSiatY->SetValue(EditSiatX->Value());
    };
    connect(SiatRown, &QCheckBox::toggled, this, follow);
    // The handler above runs only when the box is toggled, so a horizontal spacing entered while
    // it is ticked has to be passed on here.
    EditSiatX->OnAccept = [this](double v) {
        if (SiatRown->isChecked())
            EditSiatY->SetValue(v);
        return true;
    };
    return page;
}

QWidget* TSiecZbOptionsForm::CreateColoursPage()
{
    auto* page = new QWidget(Pages);
    auto* layout = new QHBoxLayout(page);
    Kolory = new QListWidget(page);
    // The row number is used directly as the index into colours_, so these names must keep the
    // order of the colour table: row 0 is the background, row 10 the DXF underlay. A new colour
    // needs its row at the matching place.
    Kolory->addItems({QStringLiteral("Tło"), QStringLiteral("Nie obliczone"), QStringLiteral("Rozpoczęte obliczanie"),
                      QStringLiteral("Obliczona charakterystyka"), QStringLiteral("Rozpoczęte obliczanie punktu pracy"),
                      QStringLiteral("Obliczony punkt pracy"), QStringLiteral("Błąd"), QStringLiteral("Nie aktywna gałąź"),
                      QStringLiteral("Wyniki"), QStringLiteral("Opisy"), QStringLiteral("Podkład (.dxf)")});
    layout->addWidget(Kolory, 1);
    auto* side = new QVBoxLayout;
    KolorPanel = new QLabel(page);
    KolorPanel->setMinimumSize(80, 40);
    KolorPanel->setAutoFillBackground(true);
    ZmienKolorBtn = new QPushButton(QStringLiteral("Zmień kolor"), page);
    side->addWidget(KolorPanel);
    side->addWidget(ZmienKolorBtn);
    side->addStretch();
    layout->addLayout(side);
    connect(Kolory, &QListWidget::currentRowChanged, this, [this](int row) {
        // The list reports row -1 when nothing is current; the cast to size_t would turn that into
        // a huge index.
        if (row < 0)
            return;
        QPalette p = KolorPanel->palette();
        p.setColor(QPalette::Window, colours_[size_t(row)]);
        KolorPanel->setPalette(p);
    });
    connect(ZmienKolorBtn, &QPushButton::clicked, this, [this] {
        const int row = Kolory->currentRow();
        if (row < 0)
            return;
        const QColor c = QColorDialog::getColor(colours_[size_t(row)], this);
        // A cancelled colour dialog returns an invalid colour, and the old one then stays.
        if (c.isValid()) {
            colours_[size_t(row)] = c;
            // The current row has not changed, so the list would not signal by itself. Emitting
            // the signal by hand runs the handler above, which repaints the sample with the new
            // colour.
            Q_EMIT Kolory->currentRowChanged(row);
        }
    });
    return page;
}

QWidget* TSiecZbOptionsForm::CreateMapPage()
{
    auto* page = new QWidget(Pages);
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral("Podkład geodezyjny"), page);
    auto* g = new QVBoxLayout(group);
    Podglad = new QLabel(group);
    // ShowMap() takes this minimum as the size of the preview it draws, so changing it here
    // changes the picture too.
    Podglad->setMinimumSize(320, 220);
    Podglad->setAlignment(Qt::AlignCenter);
    g->addWidget(Podglad, 1);
    auto* buttons = new QHBoxLayout;
    WczytajBtn = new QPushButton(QStringLiteral("Wczytaj..."), group);
    WczytajBtn->setToolTip(QStringLiteral("Wczytaj plik z obrazem mapy"));
    WyczyscBtn = new QPushButton(QStringLiteral("Wyczyść"), group);
    WyczyscBtn->setToolTip(QStringLiteral("Wyczyść mapę"));
    buttons->addWidget(WczytajBtn);
    buttons->addWidget(WyczyscBtn);
    g->addLayout(buttons);
    layout->addWidget(group);
    connect(WczytajBtn, &QPushButton::clicked, this, [this] {
        const QString name = AskMapFile();
        // An empty name means that the file question was cancelled.
        if (!name.isEmpty())
            LoadMap(name);
    });
    connect(WyczyscBtn, &QPushButton::clicked, this, [this] { ClearMap(); });
    return page;
}

QWidget* TSiecZbOptionsForm::CreateDxfPage()
{
    auto* page = new QWidget(Pages);
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral(" Skaluj "), page);
    auto* g = new QGridLayout(group);
    g->addWidget(new QLabel(QStringLiteral("Globalne granice podkładu"), group), 0, 0, 1, 3);
    EditExtLewa = AddFieldRow(g, 1, QStringLiteral("Lewa"), QStringLiteral("[m]"), 3, group);
    EditExtPrawa = AddFieldRow(g, 2, QStringLiteral("Prawa"), QStringLiteral("[m]"), 3, group);
    EditExtGora = AddFieldRow(g, 3, QStringLiteral("Góra"), QStringLiteral("[m]"), 3, group);
    EditExtDol = AddFieldRow(g, 4, QStringLiteral("Dół"), QStringLiteral("[m]"), 3, group);
    EditDlugosc = AddFieldRow(g, 5, QStringLiteral("Długość    [ X ] "), QStringLiteral("[m]"), 3, group);
    EditSzerokosc = AddFieldRow(g, 6, QStringLiteral("Szerokość [ Y ]"), QStringLiteral("[m]"), 3, group);
    g->addWidget(new QLabel(QStringLiteral("Początek lokalnego układu \nwspółrzędnych"), group), 7, 0, 1, 3);
    EditUcsX = AddFieldRow(g, 8, QStringLiteral("&X"), QStringLiteral("[m]"), 7, group);
    EditUcsY = AddFieldRow(g, 9, QStringLiteral("&Y"), QStringLiteral("[m]"), 7, group);
    // These values are for display: the bounds come from the drawing, and the origin changes only
    // through ChangeOrigin(). ShowMap() fills them all.
    for (TSiecZbField* f : {EditExtLewa, EditExtPrawa, EditExtGora, EditExtDol, EditDlugosc, EditSzerokosc, EditUcsX,
                            EditUcsY})
        f->SetReadOnlyLook(true);
    ZmienUcsBtn = new QPushButton(QStringLiteral("Zmień..."), group);
    g->addWidget(ZmienUcsBtn, 10, 1);
    layout->addWidget(group);
    layout->addStretch();
    connect(ZmienUcsBtn, &QPushButton::clicked, this, [this] { ChangeOrigin(); });
    return page;
}

void TSiecZbOptionsForm::LoadFromTask(TSiecZbZad* task)
{
    EditLewa->SetValue(task->PlanLewa());
    EditPrawa->SetValue(task->PlanPrawa());
    EditGora->SetValue(task->PlanGora());
    EditDol->SetValue(task->PlanDol());
    EditPmpwSzer->SetValue(task->PmpwSzer());
    EditPmpwWys->SetValue(task->PmpwWys());
    EditWezR->SetValue(task->WezR());
    // The shared colour table is copied, so trying out colours changes nothing on the plan until
    // StoreToTask().
    colours_ = SiecZbColours();
    EditMaxGr->SetValue(task->MaxGrLiniiWyn());
    EditFontWys->SetValue(task->FontWys());
    RysSiat->setChecked(task->RysSiat());
    EditSiatX->SetValue(task->SiatOdlX());
    EditSiatY->SetValue(task->SiatOdlY());
    SiatRown->setChecked(task->SiatRown());
    // The field is set explicitly because the check box signals only a change of state; when it
    // already has the task's value, the handler that locks the field does not run.
    EditSiatY->setEnabled(!task->SiatRown());
    picture_ = task->Mapa();
    dxfText_ = task->MapaDxfString();
    // The dialog parses its own drawing from the task's text, so the preview does not depend on an
    // object owned by the task. An old drawing is dropped first, since the form is reused and the
    // task may have no DXF underlay.
    dxf_.reset();
    if (!dxfText_.isEmpty()) {
        dxf_ = std::make_unique<TDXFDrawing>();
        dxf_->LoadFromStringStream(dxfText_.toUtf8());
    }
    // The origin is copied before ShowMap() is called, because that displays it.
    originX_ = task->UcsInsertPoint()->GetX();
    originY_ = task->UcsInsertPoint()->GetY();
    Kolory->setCurrentRow(0);
    ShowMap();
}

void TSiecZbOptionsForm::StoreToTask(TSiecZbZad* task)
{
    task->SetPlanLewa(EditLewa->Value());
    task->SetPlanPrawa(EditPrawa->Value());
    task->SetPlanGora(EditGora->Value());
    task->SetPlanDol(EditDol->Value());
    task->SetPmpwSzer(EditPmpwSzer->Value());
    task->SetPmpwWys(EditPmpwWys->Value());
    task->SetWezR(EditWezR->Value());
    // The colours go to the table shared by the program and not to this task, so other plans
    // painted from that table change as well.
    SiecZbColours() = colours_;
    task->SetMaxGrLiniiWyn(EditMaxGr->Value());
    task->SetFontWys(EditFontWys->Value());
    task->SetRysSiat(RysSiat->isChecked());
    task->SetSiatRown(SiatRown->isChecked());
    task->SetSiatOdlX(EditSiatX->Value());
    // With equal spacing the horizontal value is stored for both axes, whatever the vertical field
    // holds.
    task->SetSiatOdlY(SiatRown->isChecked() ? EditSiatX->Value() : EditSiatY->Value());
    task->SetMapa(picture_);
    // The drawing is handed over only when its text differs, so accepting the dialog for another
    // setting does not set the same underlay again.
    if (dxfText_ != task->MapaDxfString())
        task->SetMapaDxfString(dxfText_);
    // The origin comes after the drawing it belongs to. The question about keeping local
    // coordinates is asked only when the origin really differs, so an ordinary change of sizes or
    // colours brings no extra dialog.
    if (task->UcsOriginDiffers(originX_, originY_))
        task->SetUcsOrigin(originX_, originY_, AskKeepLocal());
}

void TSiecZbOptionsForm::LoadMap(const QString& fileName)
{
    // The content is tried as a picture first, whatever the extension. Only when that fails does
    // the extension decide whether the file is read as DXF. A file that is neither, or cannot be
    // opened, leaves the present map in place.
    QImageReader reader(fileName);
    QImage image = reader.read();
    if (!image.isNull()) {
        // The clearing has to come before the assignment, since it empties picture_ as well as the
        // drawing.
        ClearMap();
        picture_ = image;
        ShowMap();
        return;
    }
    if (QFileInfo(fileName).suffix().compare(QLatin1String("dxf"), Qt::CaseInsensitive) != 0)
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    // Parsing goes into a local object before anything is cleared, so an exception from it leaves
    // the old map, its text and its preview untouched.
    auto drawing = std::make_unique<TDXFDrawing>();
    drawing->LoadFromStringStream(text);
    ClearMap();
    dxfText_ = QString::fromUtf8(text);
    dxf_ = std::move(drawing);
    ShowMap();
    // A new drawing brings its own coordinates, so its settings page is opened and the origin is
    // asked for straight away. Cancelling that question keeps the drawing with the previous
    // origin.
    Pages->setCurrentIndex(3);
    ChangeOrigin();
}

// The origin is not reset, so it carries over to the next drawing.
void TSiecZbOptionsForm::ClearMap()
{
    picture_ = QImage();
    dxfText_.clear();
    dxf_.reset();
    ShowMap();
}

void TSiecZbOptionsForm::ChangeOrigin()
{
    // The question works on copies, so the stored origin survives a cancelled dialog. Without a
    // drawing the question is not asked at all.
    double x = originX_, y = originY_;
    if (dxf_ && AskOrigin(dxf_.get(), x, y)) {
        originX_ = x;
        originY_ = y;
        ShowMap();
    }
}

void TSiecZbOptionsForm::ShowMap()
{
    // The preview starts as a white sheet, which is what remains when there is no map.
    QPixmap preview(Podglad->minimumSize());
    preview.fill(Qt::white);
    if (!picture_.isNull()) {
        // Proportions are kept, so a picture of 1000 x 500 becomes 320 x 160 within the 320 x 220
        // preview; the label centres it.
        preview = QPixmap::fromImage(picture_.scaled(Podglad->minimumSize(), Qt::KeepAspectRatio));
    } else if (dxf_) {
        // The painter lives only in this branch, so it is finished before the pixmap is given to
        // the label.
        QPainter painter(&preview);
        painter.setPen(Qt::black);
        dxf_->PaintTo(painter, preview.rect(), true, true);
    }
    Podglad->setPixmap(preview);
    // Bounds and sizes exist only for a drawing and read 0 for a picture or an empty map. A
    // drawing from X = 100 to X = 350 gives a length of 250. The origin is shown in either case.
    const bool map = dxf_ != nullptr;
    ZmienUcsBtn->setEnabled(map);
    EditExtLewa->SetValue(map ? dxf_->ExtMinX : 0);
    EditExtPrawa->SetValue(map ? dxf_->ExtMaxX : 0);
    EditExtGora->SetValue(map ? dxf_->ExtMaxY : 0);
    EditExtDol->SetValue(map ? dxf_->ExtMinY : 0);
    EditDlugosc->SetValue(map ? dxf_->ExtMaxX - dxf_->ExtMinX : 0);
    EditSzerokosc->SetValue(map ? dxf_->ExtMaxY - dxf_->ExtMinY : 0);
    EditUcsX->SetValue(originX_);
    EditUcsY->SetValue(originY_);
}
