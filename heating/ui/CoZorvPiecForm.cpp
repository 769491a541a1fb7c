/*
 * Works out the boiler output a house needs from its type, wall class, heated area and the indoor
 * and outdoor temperatures. Fill copies these from a task into the dialog's own fields; radios,
 * edits and the two temperature dialogs change the fields and then call Recompute, which keeps Pk
 * and its label current. Store writes everything back and is meant to be called after the dialog
 * was accepted. Until then the task is not touched.
 */
#include "CoZorvPiecForm.h"

#include "CoDialogs.h"
#include "CoTempWForm.h"
#include "CoTempZForm.h"
#include "CoZorvZadU.h"
#include "NumberEdit.h"
#include "SysUtils.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The position in this list is the house type itself: it is the radio's id, the index into
// kDomMemo and, plus one, the number in the picture's file name. The lists must keep the same
// order and length.
const QStringList kDomy{QStringLiteral("Wolnostojący"), QStringLiteral("Bliźniak"),
                        QStringLiteral("Szeregowy         ")};
// Tied to TypScian, kScianaMemo and the wall pictures in the same way, with four entries.
const QStringList kSciany{QStringLiteral("1. K > 1.3  W/m2 K"), QStringLiteral("2. K < 0.85 W/m2 K"),
                          QStringLiteral("3. K < 0.7 W/m2 K                         "),
                          QStringLiteral("4. K < 0.55 W/m2 K")};

const QStringList kDomMemo[] = {
    {QStringLiteral("Dom jednorodzinny wolnostojący")},
    {QStringLiteral("Dom jednorodzinny w zabudowie bliźniaczej lub skrajny"),
     QStringLiteral("segment w zabudowie szeregowej")},
    {QStringLiteral("Dom wielorodzinny lub segment wewnętrzny w zabudowie szeregowej")},
};

const QStringList kScianaMemo[] = {
    {QStringLiteral("Cieplochronność niższa niż wymagania PN-82/B-02020."),
     QStringLiteral("Współczynnik przenikalności    K > 1.3  W/m2 K"),
     QStringLiteral("Ściany: cegla pełna.  Dach:   stropodach izolowany żużlobetonem i płytą pilśniową. "
                    "(Typowe budynki wykonane do 1980r)")},
    {QStringLiteral("Ciepłochronność wymagana przez PN-82/B-02020."),
     QStringLiteral("Współczynnik przenikalności    K < 0.85 W/m2 K."),
     QStringLiteral("Ściany: termoizolacja zew. 6-10 cm styropian lub wełna.  Dach:   stropodach z termoizolacja "
                    "6-10 cm styropian lub wełna. (Typowe budynki wykonane w latach 1980-1990 lub starsze "
                    "ocieplone)")},
    {QStringLiteral("Ciepłochronność wymagana przez PN-91/B-02020."),
     QStringLiteral("Współczynnik przenikalności    K < 0.7 W/m2 K."),
     QStringLiteral("Ściany: z przegrodą powietrzną, 6-10 cm styropian lub wełna. Dach i piwnica: "
                    "termoizolacja 6-10 cm styropian lub welna  (Typowe budynki wykonane po 1990r")},
    {QStringLiteral("Cieplochronnosc wymagana przez PN-91/B-02020."),
     QStringLiteral("Współczynnik przenikalności    K < 0.55 W/m2 K."),
     QStringLiteral("Ściany: z przegrodą powietrzną, 6-10 cm pianka poliuretan. Dach i piwnica: termoizolacja "
                    "6-10 cm pianka poliuretan (Typowe budynki wykonane po 1990r o podwyzszonej "
                    "cieplochronnosci)")},
};

QPlainTextEdit* Memo()
{
    auto* memo = new QPlainTextEdit;
    memo->setReadOnly(true);
    memo->setMinimumSize(300, 90);
    return memo;
}

// Adds one radio per item to the left side of box, with the item's position as its id. The box
// must already have a QHBoxLayout, because the cast below does not check; the group is owned by
// the box.
QButtonGroup* Radios(QGroupBox* box, const QStringList& items)
{
    auto* col = new QVBoxLayout;
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i]);
        group->addButton(radio, i);
        col->addWidget(radio);
    }
    // Takes up the spare height, so the radios stay together at the top.
    col->addStretch();
    static_cast<QHBoxLayout*>(box->layout())->insertLayout(0, col);
    return group;
}

QString Plain(double v) { return FloatToStr(v); }

// Design air temperatures [°C] and heated areas [m2] beyond any house.
constexpr double kAirTemperature = 60;
constexpr double kMaxArea = 1e6;

// The dialog's edits refuse in its own words.
TNumberField PiecField(const QString& caption, double min, double max)
{
    return {caption, min, max, false, QStringLiteral("Błędny format liczby")};
}

} // namespace

TPiecForm::TPiecForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PiecForm"));
    setWindowTitle(QStringLiteral("Wymagana moc cieplna kotła"));
    // Kept in a replaceable function so that the temperature dialogs can be run in another way.
    // The default runs the dialog modally and gives true for OK alone.
    ExecDialog = [](QDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateChoices());
    layout->addWidget(CreateValues());
    AddOkAnuluj(this, layout);
}

QWidget* TPiecForm::CreateChoices()
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Builds one choice box with radios at the left and a picture above a description at the
    // right. The picture and the memo are handed back through the reference parameters, the radio
    // group as the result.
    const auto group = [&](const QString& caption, const QStringList& items, QLabel*& image,
                           QPlainTextEdit*& memo) {
        auto* g = new QGroupBox(caption);
        // The box needs this layout before Radios is called, which inserts its column there.
        auto* inner = new QHBoxLayout(g);
        image = new QLabel;
        image->setFixedSize(160, 100);
        memo = Memo();
        auto* right = new QVBoxLayout;
        right->addWidget(image);
        right->addWidget(memo);
        inner->addLayout(right);
        QButtonGroup* radios = Radios(g, items);
        row->addWidget(g);
        return radios;
    };
    rgDom = group(QStringLiteral("Dom"), kDomy, imgDom, memoDom);
    rgSciana = group(QStringLiteral("Współczynnik przenikalności"), kSciany, imgSciana, memoSciana);
    // Only a user's click arrives here. Fill checks the radios with setChecked, which does not
    // emit idClicked, and refreshes the dialog itself.
    connect(rgDom, &QButtonGroup::idClicked, this, [this](int id) {
        TypDomu = id;
        ShowPictures();
        Recompute();
    });
    connect(rgSciana, &QButtonGroup::idClicked, this, [this](int id) {
        TypScian = id;
        ShowPictures();
        Recompute();
    });
    return box;
}

QWidget* TPiecForm::CreateValues()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(80);
        e->setAlignment(Qt::AlignRight);
        // Brings Enter in these edits to eventFilter.
        e->installEventFilter(this);
        return e;
    };
    edTwew = edit("edTwew");
    edTzew = edit("edTzew");
    edA = edit("edA");
    // Temperatures run from -60 to 60, the area from 0 to 1000000.
    SetNumberField(edTwew, PiecField(QStringLiteral("Ti [°C]"), -kAirTemperature, kAirTemperature));
    SetNumberField(edTzew, PiecField(QStringLiteral("Te [°C]"), -kAirTemperature, kAirTemperature));
    SetNumberField(edA, PiecField(QStringLiteral("A [m2]"), 0, kMaxArea));
    btnTwew = new QPushButton(QStringLiteral("Twew"));
    btnTzew = new QPushButton(QStringLiteral("Tzew"));
    labK = new QLabel;
    labPk = new QLabel;
    for (QLabel* l : {labK, labPk}) {
        l->setObjectName(l == labK ? QStringLiteral("labK") : QStringLiteral("labPk"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(80);
    }
    const auto caption = [](const QString& text, const QString& unit) {
        return std::pair{new QLabel(text), new QLabel(unit)};
    };
    // One entry per grid line: caption and unit, the widget with the value, and a helper button or
    // null. The edits, buttons and labels must exist before the table is filled.
    const struct {
        std::pair<QLabel*, QLabel*> text;
        QWidget* value;
        QWidget* button;
    } rows[] = {
        {caption(QStringLiteral("Temperatura obliczeniowa w budynku   Ti ="), QStringLiteral("[ °C]")), edTwew, btnTwew},
        {caption(QStringLiteral("Temperatura obliczeniowa na zewnątrz Te ="), QStringLiteral("[°C}")), edTzew, btnTzew},
        {caption(QStringLiteral("Pole powierzchni ogrzewanej                  A ="), QStringLiteral("[m2]")), edA, nullptr},
        {caption(QStringLiteral("Współczynnik przenikalności cieplnej    K ="), QStringLiteral("[W/m2/K]")), labK, nullptr},
        {caption(QStringLiteral("Wymagana moc cieplna kotła              Pk ="), QStringLiteral("[kW]")), labPk, nullptr},
    };
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(row.text.first, r, 0);
        grid->addWidget(row.value, r, 1);
        grid->addWidget(row.text.second, r, 2);
        if (row.button)
            grid->addWidget(row.button, r, 3);
        ++r;
    }
    auto* note = Memo();
    note->setPlainText(QStringLiteral("UWAGA !\n  W obliczeniach uwzględniono \nciepło  wentylacji dla  wymiany \n"
                                      "powietrza  w  pomieszczeniach\nw ciągu godziny"));
    note->setMinimumSize(230, 100);
    // Placed after the loop because r is then the number of lines, 5, and the note spans them all
    // in the column beside the buttons.
    grid->addWidget(note, 0, 4, r, 1);
    // EditExit takes the field by reference, so one function serves all three edits.
    connect(edTwew, &QLineEdit::editingFinished, this, [this] { EditExit(edTwew, Twew); });
    connect(edTzew, &QLineEdit::editingFinished, this, [this] { EditExit(edTzew, Tzew); });
    connect(edA, &QLineEdit::editingFinished, this, [this] { EditExit(edA, A); });
    connect(btnTwew, &QPushButton::clicked, this, &TPiecForm::BtnTwewClick);
    connect(btnTzew, &QPushButton::clicked, this, &TPiecForm::BtnTzewClick);
    return box;
}

// Loads the dialog from a task. The widgets are refreshed after all fields are set, because the
// pictures and the result depend on them.
void TPiecForm::Fill(const TCoZorvZad& task)
{
    // Both numbers index arrays and select radio buttons, so they are forced into range: a wall
    // class of 5 becomes 3, and -1 becomes 0.
    TypScian = qBound(0, task.TypScian, 3);
    TypDomu = qBound(0, task.TypDomu, 2);
    A = task.A;
    Twew = task.Twew;
    Tzew = task.Tzew;
    rgSciana->button(TypScian)->setChecked(true);
    rgDom->button(TypDomu)->setChecked(true);
    ShowEdits();
    ShowPictures();
    Recompute();
}

// Writes the choices and the resulting output to the task. Pk belongs to the current fields
// because the handlers that change them end in Recompute.
void TPiecForm::Store(TCoZorvZad& task) const
{
    // Unchanged, the dialog leaves the output the user may have typed.
    if (TypScian == task.TypScian && TypDomu == task.TypDomu && A == task.A && Twew == task.Twew
        && Tzew == task.Tzew)
        return;
    task.TypScian = TypScian;
    task.TypDomu = TypDomu;
    task.A = A;
    task.Twew = Twew;
    task.Tzew = Tzew;
    // The output the dialog shows: no heat demand below nothing.
    task.MocCieplna = std::max(0.0, Pk);
}

// Derives the output from the fields. Only the temperature difference matters: 20 inside and -20
// outside give 40, as 16 and -24 do. Pk keeps its sign; the label and Store both cut a negative
// result to 0, so the user gets the figure that was shown.
void TPiecForm::Recompute()
{
    Pk = TCoZorvZad::HeatDemand(TypDomu, TypScian, A, Twew - Tzew);
    labK->setText(FormatFloat(QStringLiteral("0.00"), TCoZorvZad::WallK(TypScian)));
    labPk->setText(FormatFloat(QStringLiteral("0.00"), std::max(0.0, Pk)));
}

// Writes the fields to the edits without a mask. setText does not emit editingFinished, so
// EditExit is not run by this.
void TPiecForm::ShowEdits()
{
    edTwew->setText(Plain(Twew));
    edTzew->setText(Plain(Tzew));
    edA->setText(Plain(A));
}

// Shows the picture and description of both choices. The memo arrays are indexed without a test,
// which relies on Fill's limits and on the radio ids.
void TPiecForm::ShowPictures()
{
    // File numbers start at 1: type 0 loads dom1.bmp and type 2 loads dom3.bmp. When a file cannot
    // be read, the label keeps what it had.
    const QImage dom = LoadProgramBmp(QStringLiteral("dom%1.bmp").arg(TypDomu + 1));
    if (!dom.isNull())
        imgDom->setPixmap(QPixmap::fromImage(dom).scaled(imgDom->size(), Qt::KeepAspectRatio));
    // Wall classes 0 to 3 load sciana1.bmp to sciana4.bmp. Scaling keeps the proportions inside
    // the 160 by 100 label, so a 320 by 100 picture is drawn as 160 by 50.
    const QImage sciana = LoadProgramBmp(QStringLiteral("sciana%1.bmp").arg(TypScian + 1));
    if (!sciana.isNull())
        imgSciana->setPixmap(QPixmap::fromImage(sciana).scaled(imgSciana->size(), Qt::KeepAspectRatio));
    memoDom->setPlainText(kDomMemo[TypDomu].join(u'\n'));
    memoSciana->setPlainText(kScianaMemo[TypScian].join(u'\n'));
}

void TPiecForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ShowPictures();
    Recompute();
}

// Passes an edit's text to the field behind value. Recompute runs after a refusal too; the field
// is then unchanged and so is the result.
void TPiecForm::EditExit(QLineEdit* edit, double& value)
{
    AcceptNumberEdit(edit, value); // a refused text leaves value and shows it again
    Recompute();
}

bool TPiecForm::eventFilter(QObject* watched, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter takes the value over but is then swallowed. Passed on, it would reach QDialog
            // and press the default button, closing the dialog while the user is still entering
            // data.
            Q_EMIT edit->editingFinished();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// Opens the room-class dialog with the present temperature, so the matching button is already
// pressed. After a cancel the field, the edit and the result stay as they are.
void TPiecForm::BtnTwewClick()
{
    TCoTempWewForm dialog(this);
    dialog.SetTemp(Twew);
    if (!ExecDialog(dialog))
        return;
    // Assigning the field and setting the text do not recalculate anything by themselves, so
    // Recompute has to follow.
    Twew = dialog.Temp();
    edTwew->setText(Plain(Twew));
    Recompute();
}

// The same course for the outdoor temperature, with the zone map. If the user accepts without
// clicking a zone, Temp() returns the value given to SetTemp and Tzew does not change.
void TPiecForm::BtnTzewClick()
{
    TCoTempZewForm dialog(this);
    dialog.SetTemp(Tzew);
    if (!ExecDialog(dialog))
        return;
    Tzew = dialog.Temp();
    edTzew->setText(Plain(Tzew));
    Recompute();
}
