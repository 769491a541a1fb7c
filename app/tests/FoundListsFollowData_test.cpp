// The found lists of the station windows as a user keeps them through the
// work: searched, a pump chosen with "Wybierz pompę"
// (which moves the duty head the station needs), then each input the duty
// point depends on typed in turn. After each step the list holds the
// working points, values and scores the search gives on the data as they
// stand, in score order; a choice the station keeps stays on its pump.
// Saved and opened again with "Otwórz", the list comes back as it stood,
// with its choice and the results and report the window showed.
#include "FoundListCheck.h"
#include "CardShown.h"
#include "card/CardParametry.h"
#include "card/FormPompy.h"
#include "ModalAnswers.h"
#include "PP_PompyZnalezFormU.h"
#include "PdfText.h"
#include "PodgladRaportU.h"
#include "PPS_PelvForm.h"
#include "PPS_SedvForm.h"
#include "SampleMainWindow.h"
#include "SysUtils.h"
#include "TaskWindow.h"
#include "Main_Xan.h"
#include "ZadFrmU.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct TFoundListStationCase {
    const char* name;
    const char* menu;
    // Enters the station's levels and inflow.
    std::function<void(QWidget*)> enter;
    // Runs "Szukaj"; the found list it shows.
    std::function<TPP_PompyZnalezForm*(QWidget*)> search;
    // The inputs the duty point depends on, each typed in turn.
    std::vector<std::pair<const char*, std::function<void(QWidget*)>>> inputs;
};

template <class Form> Form* FormAs(QWidget* w) { return qobject_cast<Form*>(w); }

template <class Form> TFoundListStationCase SedvFamilyListCase(const char* name, const char* menu)
{
    return {name, menu,
            [](QWidget* w) {
                auto* form = FormAs<Form>(w);
                form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
                form->GetTask()->WspHst = 0.02; // a discharge pipeline whose loss rises with the flow
                TypeInto(form->Rz_terenu, QStringLiteral("100"));
                TypeInto(form->Rz_dopl, QStringLiteral("97"));
                TypeInto(form->Rz_tlocz, QStringLiteral("98"));
                TypeInto(form->Rz_kol, QStringLiteral("104"));
                TypeInto(form->Qs, QStringLiteral("12"));
            },
            [](QWidget* w) {
                auto* form = FormAs<Form>(w);
                form->PPS_PageControl->setCurrentIndex(1);
                QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
                return form->PompyZnalez.data();
            },
            {{"Rz_kol", [](QWidget* w) {
                  auto* form = FormAs<Form>(w);
                  form->PPS_PageControl->setCurrentIndex(0);
                  TypeInto(form->Rz_kol, QStringLiteral("104.3"));
              }},
             {"Qs", [](QWidget* w) {
                  auto* form = FormAs<Form>(w);
                  form->PPS_PageControl->setCurrentIndex(0);
                  TypeInto(form->Qs, QStringLiteral("12.5"));
              }}}};
}

// A station whose edits and "Szukaj" are found by their names: the data
// typed in, the search run (its data check answered "Nie": search with the
// data as they are), the inputs its duty point depends on typed in turn.
using TTyped = std::vector<std::pair<const char*, const char*>>;

void TypeNamed(QWidget* form, const char* name, const char* text)
{
    auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    ShowPageOf(edit);
    TModalAnswers answers({Press(QMessageBox::No), Press(QMessageBox::No)});
    TypeInto(edit, QString::fromLatin1(text));
}

TFoundListStationCase NamedStationCase(const char* name, const char* menu, std::function<void(QWidget*)> kind,
                                       TTyped data, TTyped inputs)
{
    TFoundListStationCase c{name, menu,
                            [kind, data](QWidget* w) {
                                auto* form = qobject_cast<TZadForm*>(w);
                                form->AskYesNoCancel = [](const QString&, const QString&) {
                                    return int(QMessageBox::No);
                                };
                                if (kind)
                                    kind(w);
                                for (const auto& [edit, text] : data)
                                    TypeNamed(w, edit, text);
                            },
                            [](QWidget* w) {
                                auto* szukaj = w->findChild<QPushButton*>(QStringLiteral("SzukajBtn"));
                                EXPECT_NE(szukaj, nullptr);
                                if (!szukaj)
                                    return static_cast<TPP_PompyZnalezForm*>(nullptr);
                                ShowPageOf(szukaj);
                                TModalAnswers answers({Press(QMessageBox::No), Press(QMessageBox::No)});
                                QTest::mouseClick(szukaj, Qt::LeftButton);
                                return w->findChild<TPP_PompyZnalezForm*>();
                            },
                            {}};
    for (const auto& [edit, text] : inputs)
        c.inputs.emplace_back(edit, [edit, text](QWidget* w) { TypeNamed(w, edit, text); });
    return c;
}

// What the window shows of its results: the texts on its "Wyniki" tab,
// brought to the front as the user's click brings it.
QStringList ResultsShown(QWidget* form)
{
    QStringList shown;
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) {
            if (!TabCaption(tabs, i).startsWith(QStringLiteral("Wyniki")))
                continue;
            {
                TModalAnswers answers({Press(QMessageBox::No), Press(QMessageBox::No)});
                tabs->setCurrentIndex(i);
            }
            // Labels a fill adds show once their layout's queued show ran.
            QCoreApplication::processEvents();
            QWidget* page = tabs->widget(i);
            for (const QLineEdit* e : page->findChildren<QLineEdit*>())
                if (e->isVisibleTo(page))
                    shown << e->objectName() + u'=' + e->text();
            for (const QLabel* l : page->findChildren<QLabel*>())
                if (l->isVisibleTo(page) && !l->text().isEmpty())
                    shown << l->objectName() + u'=' + l->text();
        }
    return shown;
}

// The text of the report the window's "Raport" tab shows, brought to the
// front as the user's click brings it; empty without a PDF reader.
QString ReportShown(QWidget* form, const QString& pdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (TabCaption(tabs, i) == QLatin1String("Raport")) {
                TModalAnswers answers({Press(QMessageBox::No), Press(QMessageBox::No)});
                tabs->setCurrentIndex(i);
            }
    // A report is built again once the refresh has worked out what it prints.
    QCoreApplication::processEvents();
    for (TPodgladRaport* preview : form->findChildren<TPodgladRaport*>())
        if (preview->isVisibleTo(form) && preview->Printer()) {
            QFile::remove(pdf);
            preview->Printer()->ExportToPdf(pdf);
            return PdfText(pdf);
        }
    return {};
}

// The report's lines but the project's name, which a saved task takes from its file.
QStringList ReportLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty() && !line.contains(QStringLiteral("PROJEKT:")))
            lines << line.simplified();
    return lines;
}

// The texts one window shows and the other does not, each way.
void ExpectSameTexts(QStringList shown, QStringList before)
{
    QStringList gone;
    for (const QString& t : before)
        if (!shown.removeOne(t))
            gone << t;
    EXPECT_TRUE(gone.isEmpty() && shown.isEmpty()) << "shown before only:\n" << gone.join(u'\n').toStdString()
                                                   << "\nshown after only:\n" << shown.join(u'\n').toStdString();
}

// The station rows: each station's data, its search and the inputs its
// duty point depends on.
std::vector<TFoundListStationCase> StationCases()
{
    return {
        SedvFamilyListCase<TPPS_SedvForm>("SEDRIN", "Przepompownia SEDRIN"),
        SedvFamilyListCase<TPPS_PelvForm>("PELVON", "Przepompownia PELVON"),
        NamedStationCase("DORVENT", "Przepompownia DORVENT", nullptr,
                         {{"EditRz_terenu", "100"}, {"EditRz_dopl", "97,5"}, {"EditRz_tlocz", "98"},
                          {"EditRz_kolt", "104"}, {"EditQs", "20"}},
                         {{"EditRz_kolt", "105,5"}, {"EditQs", "24"}}),
        NamedStationCase(
            "HALVORN", "Przepompownia HALVORN",
            [](QWidget* w) {
                QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("LabMontSciekowa")), Qt::LeftButton);
            },
            {{"EditRz_terenu", "100"}, {"EditRz_napl", "98,5"}, {"EditRz_tlocz", "99"}, {"EditRz_kol", "106"},
             {"EditQs", "10"}},
            {{"EditRz_kol", "107,5"}, {"EditQs", "12"}}),
        NamedStationCase("QZK", "Przepompownia ścieków KESTROL typ QZK", nullptr,
                         {{"EditRz_terenu", "100"}, {"EditRz_dopl", "98"}, {"EditRz_tlocz", "99"},
                          {"EditRz_kol", "104"}, {"EditQs", "10"}},
                         {{"EditRz_kol", "104,3"}, {"EditQs", "10,5"}}),
        NamedStationCase("QZJ", "Przepompownia wód deszczowych KESTROL typ QZJ", nullptr,
                         {{"EditRz_terenu", "100"}, {"EditRz_dopl", "98"}, {"EditRz_tlocz", "99"},
                          {"EditRz_kol", "104"}, {"EditQs", "30"}},
                         {{"EditRz_kol", "104,3"}, {"EditQs", "31"}}),
    };
}

class FoundListsFollowData : public SampleMainWindowTest {};

} // namespace

// Guards the mends: after "Wybierz pompę" moved the duty head (and after a
// typed level or inflow) the list's points followed, but the scores stayed
// those of the search (PELVON's 0,802 where its formula gave 0,814) and
// so did the order; a regulated pump took its nominal power and an
// efficiency of that power.
TEST_F(FoundListsFollowData, StationListsAreScoredAndOrderedForThePresentDutyPoint)
{
    QTemporaryDir dir;
    const std::vector<TFoundListStationCase> cases = StationCases();
    for (const TFoundListStationCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* form = OpenTaskWindow(window, QString::fromUtf8(c.menu));
        ASSERT_NE(form, nullptr);
        auto* task = qobject_cast<TZadSzukPomp*>(qobject_cast<TZadForm*>(form)->Zadanie());
        ASSERT_NE(task, nullptr);
        c.enter(form);
        TPP_PompyZnalezForm* found = c.search(form);
        ASSERT_NE(found, nullptr);
        ASSERT_GT(task->GetPompaCount(), 2) << found->PowodLab->text().toStdString();
        found->Grid->setCurrentIndex(found->Grid->model()->index(2, 0));
        QTest::mouseClick(found->ButWybierz, Qt::LeftButton);
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        const QString chosen = task->GetSelectedPompa()->GetNazwa();
        {
            SCOPED_TRACE("chosen");
            EXPECT_GT(ExpectListScoredAsTheSearchScoresIt(task), 0);
        }
        // A station drops its choice with the data it was made on, or keeps
        // it chosen.
        for (const auto& [input, type] : c.inputs) {
            SCOPED_TRACE(input);
            type(form);
            if (task->GetSelectedPompa())
                EXPECT_EQ(task->GetSelectedPompa()->GetNazwa(), chosen);
            ExpectListScoredAsTheSearchScoresIt(task);
            // A list kept through the change says a new search may list others.
            EXPECT_EQ(found->EarlierDataLab->isVisibleTo(found), task->GetPompaCount() > 0);
        }
        // Saved as the inputs left it and opened again with "Otwórz": the
        // same list in the same order and scores, the same choice, the same
        // results; so too after a new search and choice.
        for (const char* when : {"as the inputs left it", "searched again"}) {
            SCOPED_TRACE(when);
            if (QString::fromLatin1(when) == QLatin1String("searched again")) {
                found = c.search(form);
                ASSERT_NE(found, nullptr);
                EXPECT_FALSE(found->EarlierDataLab->isVisibleTo(found));
                found->Grid->setCurrentIndex(found->Grid->model()->index(2, 0));
                QTest::mouseClick(found->ButWybierz, Qt::LeftButton);
                ASSERT_NE(task->GetSelectedPompa(), nullptr);
            }
            ExpectListScoredAsTheSearchScoresIt(task);
            const QString saved = task->GetSelectedPompa() ? task->GetSelectedPompa()->GetNazwa() : QString();
            const QList<TKeptPump> list = KeptList(task);
            const QString file = dir.filePath(QString::fromLatin1(c.name) + QString::fromLatin1(when) + ".tbz");
            task->SaveToFile(file);
            const QStringList results = ResultsShown(form);
            const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
            const QStringList report = ReportLines(ReportShown(form, pdf));
            CloseTaskWindows(window);
            form = OpenThroughOtworz(window, file);
            ASSERT_NE(form, nullptr);
            task = qobject_cast<TZadSzukPomp*>(qobject_cast<TZadForm*>(form)->Zadanie());
            ASSERT_NE(task, nullptr);
            const QList<TKeptPump> reread = KeptList(task);
            ExpectListScoredAsTheSearchScoresIt(task);
            EXPECT_EQ(KeptNames(reread), KeptNames(list));
            for (int i = 0; i < std::min(reread.size(), list.size()); ++i)
                EXPECT_NEAR(reread.at(i).score, list.at(i).score, 1e-9) << list.at(i).name.toStdString();
            EXPECT_EQ(task->GetSelectedPompa() ? task->GetSelectedPompa()->GetNazwa() : QString(), saved);
            ExpectSameTexts(ResultsShown(form), results);
            ExpectSameTexts(ReportLines(ReportShown(form, pdf)), report);
        }
        ForgetTaskChanges(window);
        CloseTaskWindows(window);
    }
}

namespace {

// The card of the pump in that row of the found list, opened with "Pokaż pompę".
TFormPompy* ShowPumpCard(TPP_PompyZnalezForm* found, int row)
{
    ShowPageOf(found->ButPokaz);
    found->Grid->setCurrentIndex(found->Grid->model()->index(row, 0));
    QTest::mouseClick(found->ButPokaz, Qt::LeftButton);
    TPompa* pump = found->GetPompa(row);
    for (QWidget* w : QApplication::allWidgets())
        if (auto* card = qobject_cast<TFormPompy*>(w); card && card->Pompa() == pump)
            return card;
    return nullptr;
}

} // namespace

// Guards the mend: a card opened with "Pokaż pompę" from a station's found
// list kept the duty point of the search after the station's inputs were
// typed, where the list beside it showed the new points. Each input typed
// in turn, the open card shows what a card opened afresh shows, or "brak"
// where the station dropped the list its pump was found in.
TEST_F(FoundListsFollowData, CardsOpenedFromAStationsListFollowItsData)
{
    for (const TFoundListStationCase& c : StationCases()) {
        SCOPED_TRACE(c.name);
        QWidget* form = OpenTaskWindow(window, QString::fromUtf8(c.menu));
        ASSERT_NE(form, nullptr);
        auto* task = qobject_cast<TZadSzukPomp*>(qobject_cast<TZadForm*>(form)->Zadanie());
        ASSERT_NE(task, nullptr);
        c.enter(form);
        TPP_PompyZnalezForm* found = c.search(form);
        ASSERT_NE(found, nullptr);
        ASSERT_GT(task->GetPompaCount(), 2) << found->PowodLab->text().toStdString();
        TFormPompy* card = ShowPumpCard(found, 1);
        ASSERT_NE(card, nullptr);
        TPompa* pump = card->Pompa();
        for (const auto& [input, type] : c.inputs) {
            SCOPED_TRACE(input);
            const QStringList before = CardPointShown(card);
            type(form);
            const QStringList kept = CardPointShown(card);
            EXPECT_NE(kept, before) << "the card kept " << kept.join(u' ').toStdString();
            if (task->PumpList.IndexOf(pump) < 0) {
                // The station dropped its list with the data: the card of a
                // pump no longer found has no working point for them.
                EXPECT_EQ(card->Parametry->labQrVal->text(), QStringLiteral("brak"));
                break;
            }
            card->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            card = ShowPumpCard(found, int(task->PumpList.IndexOf(pump)));
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(CardPointShown(card).join(u' '), kept.join(u' ')) << "the open card against one opened afresh";
        }
        card->close();
        ForgetTaskChanges(window);
        CloseTaskWindows(window);
    }
}
