/*
 * Builds the tank choice from the Kvz tank table and adds the pump count and the station's
 * position. NazwaZb, LiPomp and Teren hold the choice: clicks write to them, and Refresh sets the
 * controls from them. Code that changes the fields while the dialog is open has to call Refresh
 * itself; showing the dialog does it too.
 */
#include "PSZbiornik.h"

#include "KvzTables.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

std::vector<TTankChoiceGroup> KvzTankGroups()
{
    TTankChoiceGroup thin{QStringLiteral("Cienkoscienne"),
                          QStringLiteral("Zbiorniki cienkościenne ( TWS, PE )"), QStringLiteral("ZB_KvzStalMin.bmp"),
                          {}, QStringLiteral("KESTR")};
    TTankChoiceGroup thick{QStringLiteral("Gruboscienne"),
                           QStringLiteral("Zbiorniki grubościenne ( PMB, KBZ )"), QStringLiteral("ZP_KvzPoliMin.bmp"),
                           {}, QStringLiteral("KESTR")};
    for (int i = 0; i < KvzTables::kTankCount; ++i) {
        const QString name = QLatin1String(KvzTables::TankAt(i)->name);
        const bool steel = KvzTables::IsSteel(name);
        (steel ? thin : thick).tanks.emplace_back(QString(name).remove(steel ? "Stal" : "Pol"), name);
    }
    return {thin, thick};
}

} // namespace

TPSZbiornik::TPSZbiornik(QWidget* parent) : TTankChoiceDialog(KvzTankGroups(), 3, parent)
{
    PumpCountBox()->setTitle(QStringLiteral("Liczba pomp"));
    // A new tank may take fewer pumps, so the choice is followed by a full Refresh.
    for (const auto& [radio, code] : Radios())
        connect(radio, &QRadioButton::clicked, this, [this] {
            NazwaZb = KodZbior();
            Refresh();
        });
    for (int n = 1; n <= 3; ++n)
        connect(PumpButton(n), &QAbstractButton::clicked, this, [this, n] { LiPomp = n; });
    auto* position = new QGroupBox(QStringLiteral("Położenie przepompowni"));
    position->setObjectName(QStringLiteral("Polozenie"));
    auto* h = new QHBoxLayout(position);
    PozaCiagiem = new QRadioButton(QStringLiteral("Poza ciągiem komunikacyjnym"));
    WCiagu = new QRadioButton(QStringLiteral("W ciągu komunikacyjnym"));
    h->addWidget(PozaCiagiem);
    h->addWidget(WCiagu);
    connect(PozaCiagiem, &QRadioButton::clicked, this, [this] { Teren = true; });
    connect(WCiagu, &QRadioButton::clicked, this, [this] { Teren = false; });
    // The cast relies on the base dialog using a QVBoxLayout. Inserting at count - 1 keeps the
    // base's last item at the bottom.
    auto* v = static_cast<QVBoxLayout*>(layout());
    v->insertWidget(v->count() - 1, position);
}

QAbstractButton* TPSZbiornik::PumpButton(int n) const
{
    // Button ids start at 0, so three pumps are id 2.
    return PumpGroup()->button(n - 1);
}

void TPSZbiornik::Refresh()
{
    SetKodZbior(NazwaZb);
    const KvzTables::TTankType* t = KvzTables::TankAt(KvzTables::TankIndex(NazwaZb));
    const int most = t ? t->maxPumps : 3; // a name outside the table limits nothing
    // One pump is possible in any tank, so its button is left alone.
    for (int n = 2; n <= 3; ++n)
        PumpButton(n)->setEnabled(n <= most);
    // The lowered count is written back to the field: with LiPomp 3 and a tank for 2, LiPomp
    // becomes 2.
    LiPomp = std::clamp(LiPomp, 1, most);
    SetPumpCount(LiPomp);
    PozaCiagiem->setChecked(Teren);
    WCiagu->setChecked(!Teren);
}

void TPSZbiornik::showEvent(QShowEvent* e)
{
    Refresh();
    TTankChoiceDialog::showEvent(e);
}
