/*
 * Holds the fixed vocabularies of the catalogue data: pairs of a short key and its Polish caption,
 * and the list of selection key names. The functions keep no state and build their lists anew on
 * each call; GroupCaption looks its key up in Groups.
 */
#include "MakerFiles.h"

#include <QStringList>

namespace CatalogueKeys {

QList<QPair<QString, QString>> Applications()
{
    return {{"SC", "Ścieki komunalne"}, {"DR", "Odwadnianie i drenaż"}, {"WC", "Woda czysta"},
            {"CO", "Instalacje grzewcze"}, {"ST", "Studnie głębinowe"}, {"PR", "Przemysł"},
            {"NAW", "Nawadnianie"}};
}

QList<QPair<QString, QString>> Constructions()
{
    return {{"zatap", "Zatapialna"}, {"sucha", "Sucha zabudowa"}, {"pion", "Pionowa"},
            {"poz", "Pozioma"}, {"inline", "W linii rurociągu"}, {"wiel", "Wielostopniowa"},
            {"w_kan", "Wirnik kanałowy"}, {"w_vort", "Wirnik wolnowirowy (vortex)"},
            {"w_otw", "Wirnik otwarty"}, {"w_zam", "Wirnik zamknięty"}, {"w_smig", "Wirnik śmigłowy"}};
}

QList<QPair<QString, QString>> Groups()
{
    return {{"SCIEKI", "Pompy do ścieków"}, {"WODA", "Pompy do wody czystej"},
            {"GRZEW", "Pompy obiegowe"}, {"STUDNIE", "Pompy głębinowe"}};
}

// An unknown key comes back unchanged: "WODA" gives "Pompy do wody czystej", "XYZ" gives "XYZ".
QString GroupCaption(const QString& key)
{
    for (const auto& g : Groups())
        if (g.first == key)
            return g.second;
    return key;
}

QStringList SelectionKeyNames()
{
    QStringList names{"Do ścieków", "Do wody czystej", "Zatapialna", "Sucha zabudowa",
                      "Silnik jednofazowy", "Regulacja obrotów", "Wykonanie przeciwwybuchowe",
                      "Rozdrabniacz", "Wielostopniowa", "Do wody gorącej", "Studzienna", "Osiowa"};
    // Pads the 12 real names to 56 entries. Numbers count from 1, so the fillers run from "Klucz
    // 13" to "Klucz 56".
    while (names.size() < 56)
        names << QStringLiteral("Klucz %1").arg(names.size() + 1);
    return names;
}

} // namespace CatalogueKeys
