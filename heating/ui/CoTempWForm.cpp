/*
 * Lets the user pick an indoor temperature from a table of room classes, each shown as a checkable
 * button beside a read-only description. The constructor builds both from kRooms and uses the
 * temperature itself as the button's id, so a click only has to copy the id into temp_. The owner
 * gives a starting value with SetTemp, runs the dialog and reads Temp() when it was accepted. A
 * click changes temp_ at once, so after a cancel it may hold a value the user did not confirm.
 */
#include "CoTempWForm.h"

#include "CoDialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct TRoomClass {
    int temp;
    QStringList lines;
};

// Temperatures must be whole and distinct, because each doubles as a button id. A new row needs no
// other change: the constructor loops over the table.
const TRoomClass kRooms[] = {
    {5,
     {QStringLiteral("pomieszczenia nie przeznaczone do stałego przebywania ludzi oraz pomieszczenia ogrzewane "),
      QStringLiteral("dyżurnie")}},
    {8,
     {QStringLiteral("pomieszczenia nie przeznaczone do stałego przebywania ludzi, w którtch jednorazowy pobyt "),
      QStringLiteral("osób, znajdujących się w ruchu i w okryciach zewnętrznych nie przekracza 1h; pomieszczenia, w "),
      QStringLiteral("których moc cieplna zainstalowanych urządzeń technologicznych, oświetlenia itp., odniesiona do "),
      QStringLiteral("1m3 pomieszczenia, przekracza 25 W")}},
    {12,
     {QStringLiteral("pomieszczenia przeznaczone do stałego przebywania ludzi, znajdujących się w okryciach "),
      QStringLiteral("zewnętrznych lub wykonujących ciężką pracę fizyczną;"),
      QStringLiteral("pomieszczenia, w których moc cieplna zainstalowanych urządzeń technologicznych, oświetlenia "),
      QStringLiteral("itp., odniesiona do 1m2 pomieszczenia, wynosi 10 do 24 W")}},
    {16,
     {QStringLiteral("pomieszczenia przeznaczone do przebywania ludzi w okryciach zewnętrznych w pozycji siedzącej, "),
      QStringLiteral("bez okryć zewnętrznych znajdujących się w ruchu lub wykonujących lżejsze prace fizyczne, "),
      QStringLiteral("pomieszczenia, w których moc cieplna zainstalowanych urządzeń technologicznych, oświetlenia "),
      QStringLiteral("itp., odniesiona do 1m3 pomieszczenia, nie przekracza 10 W")}},
    {20,
     {QStringLiteral("pomieszczenia przeznaczone do przebywania ludzi bez okryć zewnętrznych nie wykonujących w "),
      QStringLiteral("sposób ciągły pracy fizycznej")}},
    {25, {QStringLiteral("pomieszczenia przeznaczone do rozbierania lub przebywania ludzi bez odzieży")}},
    {32,
     {QStringLiteral("pomieszczenia wymagające podwyższonej temperatury, nie wyposażone w specialne urządzenia "),
      QStringLiteral("technologiczne")}},
};

} // namespace

TCoTempWewForm::TCoTempWewForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CoTempWewForm"));
    setWindowTitle(QStringLiteral("Wartości obliczeniowe temperatury powietrza w pomieszczeniach ogrzewanych"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Buttons = new QButtonGroup(this);
    Buttons->setExclusive(true);
    int r = 0;
    for (const TRoomClass& room : kRooms) {
        auto* button = new QToolButton;
        button->setText(QStringLiteral("+%1").arg(room.temp));
        button->setCheckable(true);
        button->setMinimumSize(48, 40);
        Buttons->addButton(button, room.temp);
        auto* memo = new QPlainTextEdit(room.lines.join(u'\n'));
        memo->setReadOnly(true);
        memo->setMinimumWidth(640);
        // The height follows the line count: one line gives 38 pixels, two give 54, four give 86.
        memo->setFixedHeight(22 + 16 * int(room.lines.size()));
        grid->addWidget(button, r, 0, Qt::AlignTop);
        grid->addWidget(memo, r, 1);
        ++r;
    }
    // idClicked comes from a user's click and not from setChecked, so SetTemp does not pass
    // through here.
    connect(Buttons, &QButtonGroup::idClicked, this, [this](int id) { temp_ = id; });
    layout->addLayout(grid);
    AddOkAnuluj(this, layout);
}

void TCoTempWewForm::SetTemp(double value)
{
    // Stored even when no class has it: 21 presses no button, and Temp() still returns 21.
    temp_ = value;
    // Ids are whole numbers, so 20.5 finds the button of 20 and the comparison then turns it down.
    if (QAbstractButton* button = Buttons->button(int(value)); button && int(value) == value)
        button->setChecked(true);
}
