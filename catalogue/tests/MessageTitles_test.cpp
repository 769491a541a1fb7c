// The catalogue windows' own message boxes carry the program's caption.
#include "filters/FiltZadFrmU.h"
#include "fitting/StoczYorvZadFrmU.h"
#include "ModalAnswers.h"
#include "search/StdZadFrmU.h"

#include <gtest/gtest.h>
#include <functional>

// Guards the mend: a box titled with the application's name showed the
// executable's "tarsil" instead of the program's caption.
TEST(MessageTitles, WindowMessagesCarryTheProgramsCaption)
{
    TStdZadForm duty;
    TFiltrPompForm filter;
    TStoczYorvZadForm fitting;
    const std::function<void(const QString&)> shows[] = {duty.ShowMessage, filter.ShowMessage, fitting.ShowMessage};
    for (const auto& show : shows) {
        TModalAnswers answers({Press(QMessageBox::Ok)});
        show(QStringLiteral("Wymagana wysokość podnoszenia Hw musi być większa od zera."));
        EXPECT_EQ(answers.Titles, QStringList{"Tarsil"});
    }
}
