/*
 * Shows the motor record of the pump as rows of text and opens the card of the motor itself. The
 * constructor only builds the rows; the values appear when ShowMotor is called, and it has to be
 * called again after the motor record changes. Texts come from the database record, while
 * OpenMotorCard goes through the pump object, so the two paths can succeed or fail independently.
 */
#include "card/CardSilnik.h"

#include "card/CardData.h"
#include "card/CardRows.h"
#include "card/FormPompy.h"
#include "databases/DBPompy.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "motors/MotorElektr.h"
#include "motors/MotorPhase.h"
#include "motors/PompaMotor.h"
#include "pump/Pompa.h"
#include "SysUtils.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TCardSilnik::TCardSilnik(TFormPompy& card, QWidget* page) : QObject(page), card_(card)
{
    auto* group = NewRowsGroup(page, "SilnikBox", QStringLiteral("Podstawowe dane silnika napędowego"));
    LabPzn = AddValueRow(group, "LabMotPzn", QStringLiteral("Moc znamionowa (P2)"), QStringLiteral("[ kW ]"));
    LabPrad = AddValueRow(group, "LabMotPrad", QStringLiteral("Prąd znamionowy"), QStringLiteral("[ A ]"));
    LabNzn = AddValueRow(group, "LabMotNzn", QStringLiteral("Obroty"), QStringLiteral("[ obr/min ]"));
    LabTyp = AddValueRow(group, "LabMotTyp", QStringLiteral("Zasilanie"), {});
    LabCosF = AddValueRow(group, "LabMotCosF", QStringLiteral("Cos( fi )"), QStringLiteral("[ - ]"));
    LabSprawnosc = AddValueRow(group, "LabMotSprawnosc", QStringLiteral("Sprawność"), QStringLiteral("[ - ]"));
    LabIP = AddValueRow(group, "LabMotIP", QStringLiteral("Stopień ochrony IP"), {});
    LabKlasa = AddValueRow(group, "LabMotKlasa", QStringLiteral("Klasa izolacji"), {});
    LabP1 = AddValueRow(group, "LabMotP1", QStringLiteral("Moc pobierana z sieci (P1)"), QStringLiteral("[ kW ]"));
    LabParn3 = AddValueRow(group, "LabParn3", QStringLiteral("Minimalny poziom wody"), QStringLiteral("[mm]"));
    bbtnProdSiln = new QPushButton(QStringLiteral("Producent"), page);
    bbtnProdSiln->setObjectName(QStringLiteral("bbtnProdSiln"));
    // Stays hidden until ShowMotor finds a maker for the motor.
    bbtnProdSiln->hide();
    connect(bbtnProdSiln, &QPushButton::clicked, this, [this] { OpenMotorCard(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addWidget(bbtnProdSiln, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

double TCardSilnik::RatedEfficiency() const
{
    TDBPompy* db = card_.DB();
    // Zero stands for an unknown efficiency, and ShowMotor tests for it before dividing.
    return db && db->GetM() ? RatedEfficiencyOfRow(db->GetM()) : 0;
}

void TCardSilnik::ShowMotor()
{
    TDBPompy* db = card_.DB();
    // The minimum water level is read from the G record, unlike the other fields, which belong to
    // the motor record M.
    const std::pair<QLabel*, const char*> fields[] = {
        {LabPzn, "M.M_PZN"}, {LabPrad, "M.PRAD"}, {LabNzn, "M.M_NZN"}, {LabTyp, "M.M_TYP"},
        {LabCosF, "M.COSF"}, {LabIP, "M.IP"}, {LabKlasa, "M.KLASA"}, {LabParn3, "G.PARN3"}};
    for (const auto& [label, field] : fields)
        label->setText(CardFieldText(db, QLatin1String(field)));
    // A current of 0 is one the maker did not give.
    if (CardFieldNumber(db, QStringLiteral("M.PRAD")) <= 0)
        LabPrad->clear();
    // The input power is the rated power divided by the efficiency: 7.5 kW at 0.88 gives 8.52 kW.
    // Without a positive efficiency there is nothing to divide by, so P1 is left blank and the
    // text says that data is missing.
    const double eta = RatedEfficiency();
    if (eta > 0) {
        LabSprawnosc->setText(FormatFloat(QStringLiteral("0.000"), eta));
        LabP1->setText(FormatFloat(QStringLiteral("0.00"), CardFieldNumber(db, QStringLiteral("M.M_PZN")) / eta));
    } else {
        LabSprawnosc->setText(QStringLiteral("brak danych"));
        LabP1->clear();
    }
    // A motor of a maker whose motor database the program knows.
    const QString prod = CardFieldText(db, QStringLiteral("M.PROD"));
    const QString name = CardFieldText(db, QStringLiteral("M.ID_NAZWA"));
    // Both the maker and the motor name must be filled in before the maker is looked up; a null
    // result hides the button.
    const TProducent* maker = prod.isEmpty() || name.isEmpty() ? nullptr : Producenci.FindProducent(prod);
    bbtnProdSiln->setVisible(maker != nullptr);
    if (maker)
        bbtnProdSiln->setText(maker->GetShortName());
}

QWidget* TCardSilnik::OpenMotorCard()
{
    TMotorElektr* motor = card_.Pompa() ? GetPompaMotor(card_.Pompa()) : nullptr;
    if (!motor)
        return nullptr;
    // This reference keeps the motor alive while its form is being created. It is given back below
    // whether or not a form came out, so the form has to live on its own reference.
    motor->AddRef();
    // The card takes its own reference and shows itself as an MDI child.
    auto* form = qobject_cast<QWidget*>(motor->CreateForm(nullptr, QStringLiteral("/MDI")));
    motor->Release();
    return form;
}
