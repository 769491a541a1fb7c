/*
 * Converts between motor speed and supply frequency through a nominal pair, keeping four numbers
 * and their four edits in step. An accepted edit or a setter stores its value and calls Recalc,
 * which derives one required value from the other three numbers. The last value changed decides
 * the direction: a new required speed yields the frequency, while the other three yield the
 * required speed.
 */
#include "FreqFormU.h"

#include "EditN.h"
#include "NumberEdit.h"
#include "TypedNumber.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// A supply frequency [Hz] no motor passes.
constexpr double kMaxFrequency = 1000;

// The field of a frequency or speed edit: what fails the field's condition
// is refused in the condition's words (CR line breaks as Qt's labels break
// lines), a number past the largest the edit takes in the range's words.
TNumberFieldSource FreqField(const TEditN* edit, const QString& caption, double max, bool zeroAllowed,
                             const QString& condition)
{
    // The lambda runs when the field is asked for, so it judges the text as it stands then. For a
    // nominal frequency, "abc" or "-5" gets the condition's words, while "1500" is above 1000 and
    // leaves the message empty, so that the range's words are used.
    return [=] {
        TNumberField field{caption, 0, max, !zeroAllowed};
        double typed = 0;
        if (!TryStrToFloatTyped(edit->text(), typed) || typed <= max)
            field.message = QStringLiteral("BŁĄD !\rNiespełniony warunek:\r%1").arg(condition).replace(u'\r', u'\n');
        return field;
    };
}

// b·x/a, 0 when a is 0 (no nominal value entered yet).
double Proportion(double b, double x, double a)
{
    // With 50 Hz and 1450 rpm nominal, a required 40 Hz gives 1450 * 40 / 50 = 1160 rpm, and 1160
    // rpm gives 50 * 1160 / 1450 = 40 Hz back.
    return a == 0 ? 0 : b * x / a;
}

} // namespace

TFreqCalcForm::TFreqCalcForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kalkulator obroty - częstotlowość"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    CzestotliwoscLab = new QLabel(QStringLiteral("Częstotliwość"), this);
    ObrotyLab = new QLabel(QStringLiteral("Obroty"), this);
    NominalneLab = new QLabel(QStringLiteral("Nominalne"), this);
    WymaganeLab = new QLabel(QStringLiteral("Wymagane"), this);
    // The edits must exist before CreateLayout and HookAccepts, which use their pointers.
    CzestNomEdit = MakeEdit(4);
    CzestWymEdit = MakeEdit(4);
    ObrNomEdit = MakeEdit(5);
    ObrWymEdit = MakeEdit(5);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Anuluj"), this);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    CreateLayout();
    HookAccepts();
    setFixedSize(271, 166);
    CzestWymEdit->setFocus();
}

TEditN* TFreqCalcForm::MakeEdit(int precision)
{
    auto* edit = new TEditN(this);
    edit->SetEditType(TEditN::etFloat);
    edit->SetFloatFormat(TEditN::ffGeneral);
    edit->SetPrecision(precision);
    edit->SetDigits(5);
    edit->SetRequired(true);
    // Matches the zero the value members start with.
    edit->setText(QStringLiteral("0"));
    return edit;
}

void TFreqCalcForm::CreateLayout()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(CzestotliwoscLab, 0, 1);
    grid->addWidget(ObrotyLab, 0, 2);
    grid->addWidget(NominalneLab, 1, 0);
    grid->addWidget(CzestNomEdit, 1, 1);
    grid->addWidget(ObrNomEdit, 1, 2);
    grid->addWidget(WymaganeLab, 2, 0);
    grid->addWidget(CzestWymEdit, 2, 1);
    grid->addWidget(ObrWymEdit, 2, 2);
    grid->addWidget(OkBtn, 3, 1);
    grid->addWidget(CancelBtn, 3, 2);
}

void TFreqCalcForm::HookAccepts()
{
    // A row ties an edit to its rule, the member it fills and the direction of Recalc. The nominal
    // values must be above 0 because they serve as divisors; the required ones may be 0.
    const struct {
        TEditN* edit;
        TNumberFieldSource field;
        double TFreqCalcForm::*value;
        bool fromFrequency;
    } edits[] = {
        {CzestNomEdit, FreqField(CzestNomEdit, QStringLiteral("Częstotliwość nominalna [Hz]"), kMaxFrequency, false,
                                 QStringLiteral("Częstotlowość nominalna > 0")),
         &TFreqCalcForm::CzestNom, true},
        {ObrNomEdit, FreqField(ObrNomEdit, QStringLiteral("Obroty nominalne [obr/min]"), FieldRange::kSpeed, false,
                               QStringLiteral("Obroty nominalne > 0")),
         &TFreqCalcForm::ObrNom, true},
        {CzestWymEdit, FreqField(CzestWymEdit, QStringLiteral("Częstotliwość wymagana [Hz]"), kMaxFrequency, true,
                                 QStringLiteral("Częstotlowość wymagana >= 0")),
         &TFreqCalcForm::CzestWym, true},
        {ObrWymEdit, FreqField(ObrWymEdit, QStringLiteral("Obroty wymagane [obr/min]"), FieldRange::kSpeed, true,
                               QStringLiteral("Obroty wymagane >= 0")),
         &TFreqCalcForm::ObrWym, false},
    };
    // The field refuses what it cannot take before the edit accepts.
    for (const auto& e : edits) {
        SetNumberField(e.edit, e.field);
        // The row's members are captured by copy, since the table is gone when the constructor
        // returns and the handler runs later.
        e.edit->OnAccept = [this, edit = e.edit, value = e.value, fromFrequency = e.fromFrequency](QObject*, bool&) {
            this->*value = edit->AsFloat();
            Recalc(fromFrequency);
        };
    }
}

bool TFreqCalcForm::Execute()
{
    // Accepted edits go into the members at once, so after Cancel these may already differ from
    // what the caller set; the result has to be checked before they are used.
    return exec() == QDialog::Accepted;
}

void TFreqCalcForm::SetCzestNom(double Value)
{
    CzestNom = Value;
    CzestNomEdit->SetAsFloat(Value);
    Recalc(true);
}

void TFreqCalcForm::SetObrNom(double Value)
{
    ObrNom = Value;
    ObrNomEdit->SetAsFloat(Value);
    Recalc(true);
}

void TFreqCalcForm::SetObrWym(double Value)
{
    // Set the nominal pair before this. With a nominal speed of 0 the frequency becomes 0, and a
    // nominal value set afterwards would then overwrite the required speed with 0.
    ObrWym = Value;
    ObrWymEdit->SetAsFloat(Value);
    Recalc(false);
}

void TFreqCalcForm::Recalc(bool FromFrequency)
{
    if (FromFrequency) {
        ObrWym = Proportion(ObrNom, CzestWym, CzestNom);
        ObrWymEdit->SetAsFloat(ObrWym);
    } else {
        CzestWym = Proportion(CzestNom, ObrWym, ObrNom);
        CzestWymEdit->SetAsFloat(CzestWym);
    }
}
