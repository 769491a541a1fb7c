// The pipeline window's element grid: one row per element with its losses,
// editing and deleting.
#include "pipeline/r_opor.h"

#include "DbgEx.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "opor.h"
#include "pipeline/ElAbFrm.h"
#include "pipeline/PipelineUi.h"
#include "SysUtils.h"
#include "WholeText.h"
#include "ZxMath.h"

#include <memory>

#include <QApplication>
#include <algorithm>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds the element grid with the totals panel and the OK button beneath it. The totals are
// placed by hand in PlaceSumEdits and not by a layout, because they have to follow the grid's
// columns.
QWidget* TRura::BuildElements()
{
    auto* group = new QGroupBox(QStringLiteral("Elementy"));
    SiatkaO = new QTableWidget(1, colCount, group);
    SiatkaO->setObjectName(QStringLiteral("SiatkaO"));
    SiatkaO->setHorizontalHeaderLabels({QStringLiteral("L.p."), QStringLiteral("Nazwa elementu"),
                                        QStringLiteral("Długość/Sztuk"), QStringLiteral("Średnica [mm]"),
                                        QStringLiteral("Opór [m]"), QStringLiteral("Opór [kPa]"),
                                        QStringLiteral("V przepł [m/s]"), QStringLiteral("Re"), QString()});
    SiatkaO->verticalHeader()->hide();
    SiatkaO->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SiatkaO->setSelectionBehavior(QAbstractItemView::SelectRows);
    SiatkaO->setSelectionMode(QAbstractItemView::SingleSelection);
    SiatkaO->setColumnWidth(colLp, 36);
    SiatkaO->setColumnWidth(colNazwa, 180);
    SiatkaO->setColumnWidth(colUsun, 28);
    // Widens each column to its title where needed. It comes after the fixed widths so that it can
    // only enlarge them.
    for (int col = 0; col < colCount; ++col)
        SiatkaO->setColumnWidth(col, std::max(SiatkaO->columnWidth(col), HeaderTitleWidth(SiatkaO->horizontalHeader(), col)));
    connect(SiatkaO, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { EditElem(row); });
    connect(SiatkaO, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col == colUsun)
            DeleteElem(row);
    });
    // Resizing a column or scrolling sideways moves the loss columns, so the totals are placed
    // again each time.
    connect(SiatkaO->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceSumEdits(); });
    connect(SiatkaO->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceSumEdits(); });

    SumPanel = new QWidget(group);
    SumPanel->setObjectName(QStringLiteral("SumPanel"));
    SumPanel->setMinimumHeight(28);
    SumLab = new QLabel(QStringLiteral("Opór całkowity"), SumPanel);
    SumDHEdit = ShowEdit(SumPanel, QStringLiteral("SumDHEdit"));
    SumDHkPaEdit = ShowEdit(SumPanel, QStringLiteral("SumDHkPaEdit"));
    NiepelnyLab = new QLabel(group);
    NiepelnyLab->setObjectName(QStringLiteral("NiepelnyLab"));
    NiepelnyLab->setStyleSheet(QStringLiteral("color: red"));
    NiepelnyLab->hide();
    OKBtn = new QPushButton(QStringLiteral("OK"), group);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    connect(OKBtn, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(SiatkaO, 1);
    layout->addWidget(SumPanel);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(NiepelnyLab, 1);
    bottom->addWidget(OKBtn);
    layout->addLayout(bottom);
    return group;
}

// Works in the panel's coordinates. With a caption 80 wide, least4 is 86; in a panel 400 wide,
// loss columns of 70 at 250 and 320 put the fields exactly there and the caption at 250 - 80 - 6 =
// 164.
void TRura::PlaceSumEdits()
{
    // the totals stand under the loss columns, their caption to the left;
    // with those columns scrolled out of view to the right, at the panel's
    // right end, to the left, right of their caption
    const int x0 = SiatkaO->x() - SumPanel->x();
    SumLab->adjustSize();
    const int least4 = SumLab->width() + 6;
    // as wide as their columns where the panel has room, never narrower
    // than their text: the panel keeps room for the caption and both
    // texts, so the window is made no narrower than that
    const int text4 = EditWidthFor(SumDHEdit, SumDHEdit->text());
    const int text5 = EditWidthFor(SumDHkPaEdit, SumDHkPaEdit->text());
    SumPanel->setMinimumWidth(least4 + text4 + text5);
    const int room = SumPanel->width() - least4;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when the panel is still too narrow for both texts.
    const int w4 = std::clamp(SiatkaO->columnWidth(colDH), text4, std::max(text4, room - text5));
    const int w5 = std::clamp(SiatkaO->columnWidth(colDP), text5, std::max(text5, room - w4));
    const int column5 = x0 + SiatkaO->columnViewportPosition(colDP) + SiatkaO->frameWidth();
    const int column4 = x0 + SiatkaO->columnViewportPosition(colDH) + SiatkaO->frameWidth();
    // The right field is placed first, as the left one must end where it begins. With 70-wide
    // columns scrolled out to 600 and 670 in a 400-wide panel, x5 becomes 330 and x4 260.
    const int x5 = std::min(std::max(column5, least4 + w4), SumPanel->width() - w5);
    const int x4 = std::min(std::max(column4, least4), x5 - w4);
    SumDHEdit->setGeometry(x4, 2, w4, 24);
    SumDHkPaEdit->setGeometry(x5, 2, w5, 24);
    SumLab->move(qMax(0, x4 - SumLab->width() - 6), 6);
}

// Redraws the whole grid from the pipeline. Without elements one blank row remains, which
// SelectedElem does not count as an element. The value columns only grow here; they are not
// narrowed again when the values get shorter.
void TRura::FillGrid()
{
    TKopZad* kop = Kop();
    const int count = kop ? kop->ElList()->GetCount() : 0;
    SiatkaO->setRowCount(qMax(count, 1));
    SiatkaO->clearContents();
    for (int i = 0; i < count; ++i)
        FillRow(i, kop->ElList()->GetElem(i));
    // a value column grows to its longest value (a large flow's losses)
    for (int col = colL; col <= colRe; ++col)
        SiatkaO->setColumnWidth(col, std::max(SiatkaO->columnWidth(col), static_cast<const QAbstractItemView*>(SiatkaO)->sizeHintForColumn(col)));
}

// Tells how much wider the grid would have to be to show all columns beside a vertical scroll bar.
// Columns totalling 700 and a bar of 16 in a viewport of 650 give 66; in a viewport of 800 the
// result is 0.
int TRura::MissingGridWidth() const
{
    int columns = SiatkaO->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, SiatkaO);
    for (int col = 0; col < colCount; ++col)
        columns += SiatkaO->columnWidth(col);
    return std::max(0, columns - SiatkaO->viewport()->width());
}

// Fills one row from the element and the current flow. The info state decides which values the
// element can supply; the others read "brak".
void TRura::FillRow(int row, TElemAbstract* elem)
{
    const int state = elem->GetInfoState();
    const auto cell = [&](int col, int bit, const std::function<double()>& value, const char* mask) {
        // flow_ is tested before the value is computed, because the loss, velocity and Reynolds
        // functions below dereference it. Without a flow even length and diameter read "brak".
        const QString text = (state & bit) && flow_ ? FormatOrBrak(value, QLatin1String(mask)) : QStringLiteral("brak");
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SiatkaO->setItem(row, col, item);
    };
    auto* lp = new QTableWidgetItem(QString::number(row + 1));
    lp->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SiatkaO->setItem(row, colLp, lp);
    SiatkaO->setItem(row, colNazwa, new QTableWidgetItem(elem->Nazwa()));
    TCieczPlyw* flow = flow_;
    // Mean velocity, the flow divided by the pipe's cross-section. It is evaluated only inside
    // cell, where FormatOrBrak catches an EMathError.
    const auto velocity = [elem, flow] { return CheckedDivide(flow->GetQ(), CircleArea(elem->d())); };
    cell(colL, eisLength, [elem] { return elem->l(); }, "0.0");
    // Metres to millimetres: 0.05 shows as 50.0.
    cell(colD, eisDiameter, [elem] { return elem->d() * 1000; }, "0.0");
    cell(colDH, eisHeadLoss, [elem, flow] { return elem->dH(flow); }, "0.000");
    // Pascals to kilopascals: 2500 shows as 2.50.
    cell(colDP, eisHeadLoss, [elem, flow] { return elem->dP(flow) / 1000; }, "0.00");
    cell(colV, eisDiameter, velocity, "0.00");
    cell(colRe, eisDiameter, [=] { return Reynolds(elem->d(), velocity(), flow->GetNi()); }, "0.00");
    auto* usun = new QTableWidgetItem(style()->standardIcon(QStyle::SP_TrashIcon), QString());
    usun->setToolTip(QStringLiteral("Usuwanie elementu listy"));
    SiatkaO->setItem(row, colUsun, usun);
}

// Returns the current row as an element index, or -1 when there is no pipeline, no current row or
// just the blank row of an empty list.
int TRura::SelectedElem() const
{
    const int row = SiatkaO->currentRow();
    return Kop() && row >= 0 && row < Kop()->ElList()->GetCount() ? row : -1;
}

// Runs the element's own editor modally with the window's flow and tells whether it was accepted.
// An element without such an editor counts as cancelled, so callers need no separate case.
bool TRura::RunEditor(TElemAbstract* elem, bool newElement)
{
    QPointer<TElemAbstPrzeplFrm> editor(qobject_cast<TElemAbstPrzeplFrm*>(elem->DajOkno(QStringLiteral("+ED"))));
    if (!editor)
        return false;
    editor->SetNewElement(newElement);
    editor->SetCieczPlyw(flow_);
    const bool ok = editor->exec() == QDialog::Accepted;
    // The result has been read already, and the QPointer is null if the dialog is gone by now,
    // which makes the delete harmless.
    delete editor.data();
    return ok;
}

void TRura::EditElem(int index)
{
    TKopZad* kop = Kop();
    if (!kop || index < 0 || index >= kop->ElList()->GetCount())
        return;
    // The editor works on a copy: "Anuluj", Esc and the close box leave the
    // element as it was.
    TElemAbstract* elem = kop->ElList()->GetElem(index);
    const std::unique_ptr<TElemAbstract> copy(elem->Copy());
    if (RunEditor(copy.get(), false)) {
        // The values go into the existing object, so the element keeps its place in the list and
        // pointers to it stay valid.
        elem->TakeValues(*copy);
        ElementsChanged();
    } else {
        RefreshView();
    }
}

bool TRura::AskDelete()
{
    return QMessageBox::question(this, QStringLiteral("Potwierdź"), QStringLiteral("Czy na pewno usunąć element ?"),
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

// The question is the last condition, so it is asked only for an element that exists.
void TRura::DeleteElem(int index)
{
    TKopZad* kop = Kop();
    if (!kop || index < 0 || index >= kop->ElList()->GetCount() || !AskDelete())
        return;
    kop->ElList()->Delete(index);
    ElementsChanged();
}

// Handles Esc without modifiers, and Delete while the element grid has the focus, so that Delete
// in a text field still edits the text. Other keys go to TZadForm.
void TRura::keyPressEvent(QKeyEvent* e)
{
    // Esc closes the window as its "OK" and its frame's close button do
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (e->key() == Qt::Key_Delete && SiatkaO->hasFocus()) {
        // With no element selected this passes -1, and DeleteElem returns without asking.
        DeleteElem(SelectedElem());
        return;
    }
    TZadForm::keyPressEvent(e);
}
