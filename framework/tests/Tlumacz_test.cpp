/*
 * Tests the translator that replaces the Polish texts of Qt widgets with the English ones of a DBF
 * table. The fixture writes that table into a temporary folder and opens a new translator on it
 * for each test, so a test may change options or leave widgets translated without touching the
 * next one. Tests either look up single texts through TranslateFor and TranslateText, or build a
 * small window, hand its root to TranslateComponent and read the captions back. The last test
 * works without the fixture, because it needs a folder that has no table.
 */
#include "Tlumacz.h"

#include "DbfFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// Googletest finds this printer by argument-dependent lookup, so it has to stand in the global
// namespace, where QString lives, and not in the unnamed one below. Without it a failed comparison
// would print the string in googletest's generic form.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// One record of the table. The rows are written as plain braced lists, so the order of the members
// counts; a false first value makes the row an exclusion, as the one for btnSkip.
struct Row {
    bool translating;
    QString unikalny, grupa, objNazwa, objClass, angielski;
};

// A small "Tlumaczenia" table in a temporary folder.
class TlumaczTest : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so the tests use tl without
    // checking it.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The order and the overlaps of the rows matter to the tests. "Zapisz jako..." stands
        // before "Zapisz", so a search by beginning would hit the longer text first; the two
        // "Otwórz" rows differ by object name and the two "Moc" rows by group, with "Silniki"
        // first.
        WriteTable({
            {true, "Opcje", "", "", "", "Options"},
            {true, "Anuluj", "", "", "", "Cancel"},
            {true, "Główne", "", "", "", "General"},
            {true, "Czekaj na naciśnięcie OK", "", "", "", "Wait for OK"},
            {true, "Zamknij okno", "", "", "", "Close the window"},
            {true, "Pompy", "", "", "", "Pumps"},
            {true, "Zapisz jako...", "", "", "", "Save as..."},
            {true, "Zapisz", "", "", "", "Save"},
            {true, "Plik", "", "", "", "File"},
            {true, "Otwórz", "", "btnA", "", "Open A"},
            {true, "Otwórz", "", "btnB", "QPushButton", "Open B"},
            {true, "Moc", "Silniki", "", "", "Motor power"},
            {true, "Moc", "Pompy", "", "", "Pump power"},
            {false, "", "", "btnSkip", "QPushButton", ""},
            {true, "Bufor Pomp", "", "", "", "Pump buffer"},
            {true, "Pokaż bufor", "", "", "", "Show the buffer"},
            {true, "Tarsil", "", "", "", "Tarsil"},
        });
        // The constructor looks for the file at once, so the table has to be written before this.
        // The folder is passed with its closing slash.
        tl = std::make_unique<TTlumacz>(dir.path() + u'/', "Tlumaczenia");
        ASSERT_TRUE(tl->HasTable());
    }

    void WriteTable(const std::vector<Row>& rows)
    {
        const QString path = dir.filePath("Tlumaczenia.DBF");
        // The columns stand in the same order as the values handed to EncodeRecord below; a new
        // column needs a new value and one more flag there.
        TDbfFile::Create(path, {{"TLUMACZYC", 'L', 0, 1, 0}, {"UNIKALNY", 'C', 0, 60, 0}, {"GRUPA", 'C', 0, 20, 0},
                                {"OBJ_NAZWA", 'C', 0, 20, 0}, {"OBJ_CLASS", 'C', 0, 20, 0},
                                {"ANGIELSKI", 'C', 0, 60, 0}});
        // The file object is local, so it is gone before the translator opens the same table.
        TDbfFile t(path);
        for (const Row& r : rows)
            t.AppendRecord(t.EncodeRecord(-1, {r.translating, r.unikalny, r.grupa, r.objNazwa, r.objClass, r.angielski},
                                          std::vector<bool>(6, true)));
    }

    // Declared before tl and so destroyed after it: the translator is gone when the folder is
    // removed.
    QTemporaryDir dir;
    std::unique_ptr<TTlumacz> tl;
};

// Makes a widget whose constructor takes a text and a parent, names it and puts it into the
// parent's layout. The parent must already have a layout, since layout() is used without a check;
// it also owns the returned widget.
template <class W>
W* Add(QWidget* parent, const QString& name, const QString& text)
{
    auto* w = new W(text, parent);
    w->setObjectName(name);
    parent->layout()->addWidget(w);
    return w;
}

} // namespace

TEST_F(TlumaczTest, TranslatesAWindowAndWhatItOwns)
{
    QDialog form;
    form.setObjectName("OptionsForm");
    form.setWindowTitle("Opcje");
    new QVBoxLayout(&form);
    auto* cancel = Add<QPushButton>(&form, "CancelButton", "Anuluj");
    cancel->setToolTip("Zamknij okno");
    auto* group = Add<QGroupBox>(&form, "grp", "Główne");
    new QVBoxLayout(group);
    auto* wait = Add<QCheckBox>(group, "chkInitWaitOK", "Czekaj na naciśnięcie OK");
    auto* unknown = Add<QLabel>(&form, "lab", "Nieznany napis");
    // From here on the widgets are only children of the form and not in its layout; being owned is
    // enough for the translation to reach them.
    auto* combo = new QComboBox(&form);
    combo->addItems({"Pompy", "", "Anuluj"});
    auto* list = new QListWidget(&form);
    list->addItems({"Zapisz", ""});
    auto* pages = new QTabWidget(&form);
    // Made without a parent, since addTab takes the page over.
    auto* page = new QWidget;
    pages->addTab(page, "Główne");
    // Only cell (0, 1) gets an item, so the grid also holds a cell whose item() is null.
    auto* grid = new QTableWidget(1, 2, &form);
    grid->setItem(0, 1, new QTableWidgetItem("Pompy"));

    tl->TranslateComponent(&form);

    EXPECT_EQ(form.windowTitle(), "Options");
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_EQ(cancel->toolTip(), "Close the window");
    EXPECT_EQ(group->title(), "General");
    EXPECT_EQ(wait->text(), "Wait for OK");
    // The table has no row for "Nieznany napis", and MarkUntranslated is on unless a test turns it
    // off, so the label shows the mark.
    EXPECT_EQ(unknown->text(), "***");
    EXPECT_EQ(combo->itemText(0), "Pumps");
    EXPECT_EQ(combo->itemText(1), ""); // an empty item stays empty
    EXPECT_EQ(combo->itemText(2), "Cancel");
    EXPECT_EQ(list->item(0)->text(), "Save"); // its own row, not a longer text's
    EXPECT_EQ(list->item(1)->text(), "");
    EXPECT_EQ(pages->tabText(0), "General");
    EXPECT_EQ(grid->item(0, 1)->text(), "Pumps");
}

// A QMenu's title is the text of its menuAction, so a walk can meet the same text as a menu and as
// an action of its parent. A second lookup would search for "File", find no row and leave "***".
TEST_F(TlumaczTest, MenusAreTranslatedOnceEach)
{
    QDialog form;
    auto* bar = new QMenuBar(&form);
    QMenu* file = bar->addMenu("Plik");
    QAction* save = file->addAction("Zapisz");
    QMenu* sub = file->addMenu("Otwórz");
    QAction* pumps = sub->addAction("Pompy");

    tl->TranslateComponent(&form);

    EXPECT_EQ(file->title(), "File");
    EXPECT_EQ(save->text(), "Save");
    EXPECT_EQ(sub->title(), "Open A"); // mode 0: the first translating row of that text
    EXPECT_EQ(pumps->text(), "Pumps");
}

// Guards the mend: the button used to be looked up again with the action's
// translated text and showed "***".
TEST_F(TlumaczTest, ToolButtonShowsItsTranslatedAction)
{
    QMainWindow window;
    auto* action = new QAction("Bufor Pomp", &window);
    // Set explicitly, because a QAction without a tool tip of its own derives one from its text,
    // and the button's tool tip would then not show a lookup of its own.
    action->setToolTip("Pokaż bufor");
    action->setStatusTip("Pokaż bufor");
    QToolBar* bar = window.addToolBar("bar");
    bar->addAction(action);
    // The tool bar makes this button itself when the action is added. The button follows its
    // default action, so it changes as soon as the action's text does.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    ASSERT_NE(button, nullptr);

    tl->TranslateComponent(&window);

    EXPECT_EQ(action->text(), "Pump buffer");
    EXPECT_EQ(action->statusTip(), "Show the buffer");
    EXPECT_EQ(button->text(), "Pump buffer");
    EXPECT_EQ(button->toolTip(), "Show the buffer");
}

// Guards the mend: a translation used to be final; translating the English
// texts again marked them all.
TEST_F(TlumaczTest, RestoreOriginalsBringsBackWhatTheTranslationReplaced)
{
    QDialog form;
    form.setWindowTitle("Opcje");
    new QVBoxLayout(&form);
    auto* cancel = Add<QPushButton>(&form, "CancelButton", "Anuluj");
    cancel->setToolTip("Zamknij okno");
    auto* changed = Add<QLabel>(&form, "lab", "Pompy");
    auto* combo = new QComboBox(&form);
    combo->addItems({"Pompy", "Anuluj"});
    auto* pages = new QTabWidget(&form);
    pages->addTab(new QWidget, "Główne");
    auto* tree = new QTreeWidget(&form);
    new QTreeWidgetItem(tree, QStringList{"Zapisz"});
    auto* list = new QListWidget(&form);
    list->addItem("Plik");

    // The second round shows that the restore really gave back the Polish texts: had "Cancel"
    // stayed on the button, the next lookup would find no row and the button would read "***".
    for (int round = 0; round < 2; ++round) {
        tl->TranslateComponent(&form);
        EXPECT_TRUE(tl->Translated());
        EXPECT_EQ(cancel->text(), "Cancel");
        EXPECT_EQ(tree->topLevelItem(0)->text(0), "Save");
        if (round == 1)
            changed->setText("Nowy napis"); // set by the window since: stays
        tl->RestoreOriginals();
        EXPECT_FALSE(tl->Translated());
        EXPECT_EQ(form.windowTitle(), "Opcje");
        EXPECT_EQ(cancel->text(), "Anuluj");
        EXPECT_EQ(cancel->toolTip(), "Zamknij okno");
        // In round 0 the label still reads "Pumps" when the restore comes, so it gets "Pompy"
        // back. In round 1 the window has replaced "Pumps" by then, and the restore has to leave
        // the newer text.
        EXPECT_EQ(changed->text(), round == 0 ? "Pompy" : "Nowy napis");
        EXPECT_EQ(combo->itemText(0), "Pompy");
        EXPECT_EQ(combo->itemText(1), "Anuluj");
        EXPECT_EQ(pages->tabText(0), "Główne");
        EXPECT_EQ(tree->topLevelItem(0)->text(0), "Zapisz");
        EXPECT_EQ(list->item(0)->text(), "Plik");
    }
}

// A name the user typed ("Pompy") reads as an entry of the table; it is the
// task's value all the same and keeps its words in every language.
TEST_F(TlumaczTest, LeavesWhatTheUserTypedOrATaskHoldsAsItIs)
{
    QDialog form;
    new QVBoxLayout(&form);
    // Both edits hold the same word and differ only in being read-only, so that flag alone decides
    // which one is translated.
    auto* typed = new QLineEdit("Pompy", &form);
    auto* shown = new QLineEdit("Pompy", &form);
    shown->setReadOnly(true);
    auto* combo = new QComboBox(&form);
    combo->setEditable(true);
    combo->addItems({"Anuluj", "Plik"});
    // Item 0 stays current while the edit shows another word. QComboBox copies a changed current
    // item into its edit, so translating "Anuluj" could wipe out what the user typed.
    combo->setEditText("Pompy");
    auto* memo = new QPlainTextEdit("Pompy", &form);
    auto* names = new QComboBox(&form);
    names->addItems({"Pompy", "Zapisz"});
    // On a combo box the mark covers the items, on the label below it covers the text. Both would
    // otherwise be found in the table.
    MarkTaskValue(names);
    auto* status = new QLabel("Pompy", &form);
    MarkTaskValue(status);

    tl->TranslateComponent(&form);

    EXPECT_EQ(typed->text(), "Pompy");
    EXPECT_EQ(shown->text(), "Pumps"); // the program's own text in a read-only edit
    EXPECT_EQ(combo->currentText(), "Pompy");
    EXPECT_EQ(combo->itemText(0), "Cancel");
    EXPECT_EQ(memo->toPlainText(), "Pompy");
    EXPECT_EQ(names->itemText(0), "Pompy");
    EXPECT_EQ(names->itemText(1), "Zapisz");
    EXPECT_EQ(status->text(), "Pompy");

    typed->setText("Pompy2"); // typed on while the window is in English
    tl->RestoreOriginals();
    EXPECT_EQ(typed->text(), "Pompy2");
    EXPECT_EQ(combo->itemText(0), "Anuluj");
}

TEST_F(TlumaczTest, TextWithTrailingBlankFindsTheRowOfItsWord)
{
    // The null argument means that no control is given, so the lookup goes by the text alone. The
    // result is the row's own translation, without the blank.
    EXPECT_EQ(tl->TranslateFor("Tarsil ", nullptr), "Tarsil");
    // Each of the two words has a row, but the whole text has none; only blanks at the end are
    // overlooked.
    EXPECT_EQ(tl->TranslateFor("Tarsil  Pompy", nullptr), "***");
}

// With the option off a text without a row is left as it was. The button has no parent and no
// children, so this also covers a single widget as the root.
TEST_F(TlumaczTest, WithoutMarkUntranslatedTheCaptionStays)
{
    QPushButton b("Nieznany");
    tl->MarkUntranslated = false;
    tl->TranslateComponent(&b);
    EXPECT_EQ(b.text(), "Nieznany");
}

// Guards the mend: a text took the row of a longer text that begins with it
// ("Ustawienia" read "Printer setup", "Zapisz" "Save as..."), and the same
// words on two controls one translation; a text takes its own row, the
// row naming its control first.
TEST_F(TlumaczTest, ByTextMatchesTheRowOfTheWholeTextNamingItsControlFirst)
{
    EXPECT_EQ(tl->TranslateFor("Zapisz", nullptr), "Save");
    EXPECT_EQ(tl->TranslateFor("Zapisz jako...", nullptr), "Save as...");
    EXPECT_EQ(tl->TranslateFor("Zapis", nullptr), "***");
    // An empty text gives an empty result and no mark, although the table holds an exclusion row
    // with an empty text.
    EXPECT_EQ(tl->TranslateFor("", nullptr), "");
    QPushButton a("Otwórz"), b("Otwórz"), other("Otwórz");
    a.setObjectName("btnA");
    b.setObjectName("btnB");
    other.setObjectName("btnC");
    EXPECT_EQ(tl->TranslateFor("Otwórz", &a), "Open A");
    EXPECT_EQ(tl->TranslateFor("Otwórz", &b), "Open B");
    // No row names btnC, so the row with an empty object name serves it.
    EXPECT_EQ(tl->TranslateFor("Zamknij okno", &other), "Close the window");
}

TEST_F(TlumaczTest, MatchModesCompareNameAndClass)
{
    QPushButton a("Otwórz"), b("Otwórz");
    a.setObjectName("btnA");
    b.setObjectName("btnB");
    // Mode 1 goes by the object name: btnA is found although its row leaves the class empty.
    tl->MatchMode = 1;
    EXPECT_EQ(tl->TranslateFor("Otwórz", &a), "Open A");
    EXPECT_EQ(tl->TranslateFor("Otwórz", &b), "Open B");
    // Mode 2 wants the class as well, which only the row of btnB gives.
    tl->MatchMode = 2;
    EXPECT_EQ(tl->TranslateFor("Otwórz", &a), "***"); // no class in its row
    EXPECT_EQ(tl->TranslateFor("Otwórz", &b), "Open B");
    // In mode 3 even the row whose name and class both fit btnB is not taken.
    tl->MatchMode = 3;
    EXPECT_EQ(tl->TranslateFor("Otwórz", &b), "***");
}

TEST_F(TlumaczTest, ExclusionRowLeavesComponentAlone)
{
    QPushButton skip("Anuluj");
    skip.setObjectName("btnSkip");
    skip.setToolTip("Zamknij okno");
    // In mode 2 the row "Anuluj", which has neither name nor class, would not fit, and a failed
    // lookup would show "***". The unchanged text therefore comes from the exclusion row for
    // btnSkip.
    tl->MatchMode = 2;
    tl->TranslateComponent(&skip);
    EXPECT_EQ(skip.text(), "Anuluj");
    EXPECT_EQ(skip.toolTip(), "Zamknij okno");
    tl->MatchMode = 0; // exclusions count only in modes 1 and 2
    tl->TranslateComponent(&skip);
    EXPECT_EQ(skip.text(), "Cancel");
}

TEST_F(TlumaczTest, CaptionsOnlyLeavesItemsAndOwnedComponents)
{
    QDialog form;
    form.setWindowTitle("Opcje");
    auto* button = new QPushButton("Anuluj", &form);
    // Kept apart from the form and translated as a root of its own, so that its unchanged item
    // shows the rule for items and not the one for owned components.
    QComboBox combo;
    combo.addItem("Pompy");
    tl->CaptionsOnly = true;
    tl->TranslateComponent(&form);
    tl->TranslateComponent(&combo);
    EXPECT_EQ(form.windowTitle(), "Options");
    EXPECT_EQ(button->text(), "Anuluj");
    EXPECT_EQ(combo.itemText(0), "Pompy");
}

// "Moc" has one row in the group "Silniki" and one in "Pompy". With UseGroup on, the current Group
// picks between them, for TranslateText and TranslateFor alike, and may change between two
// lookups.
TEST_F(TlumaczTest, GroupSelectsTheRowOfItsGroup)
{
    tl->UseGroup = true;
    tl->Group = "Pompy";
    EXPECT_EQ(tl->TranslateText("Moc"), "Pump power");
    tl->Group = "Silniki";
    EXPECT_EQ(tl->TranslateText("Moc"), "Motor power");
    EXPECT_EQ(tl->TranslateFor("Moc", nullptr), "Motor power");
    tl->Group = "Silniki";
    tl->UseGroup = false;
    EXPECT_EQ(tl->TranslateText("Moc"), "Motor power"); // first row of the table
}

TEST_F(TlumaczTest, LogsLookupsAfterItsHeader)
{
    const QString logName = dir.filePath("Tlumacz.log");
    tl->OpenLog(logName);
    tl->SetLogging(true);
    tl->TranslateText("Pompy");
    // The log is read while the translator is still alive, so its lines have to be in the file as
    // soon as the lookup returns.
    QFile f(logName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split('\n');
    // Stops the test before lines[0] to lines[2] are read from a shorter list.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("*** LOG TLUMACZENIA JEZYKOW, "));
    EXPECT_TRUE(lines[0].endsWith(", " + logName + " ***"));
    EXPECT_EQ(lines[1], "***");
    EXPECT_EQ(lines[2], " * Grupa: , Jezyk: ANGIELSKI | Pompy -> Pumps");
}

TEST(Tlumacz, MissingTableIsReportedOnceAndChangesNothing)
{
    QTemporaryDir empty;
    QString shown;
    // Queued before the translator is made, because its constructor stays inside the message box
    // until that is closed. The timer fires in the box's own event loop, notes title and text and
    // accepts it.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->windowTitle() + '|' + box->text();
            box->accept();
        }
    });
    TTlumacz tl(empty.path() + u'/', "Tlumaczenia");
    EXPECT_EQ(shown, "Błąd|Nie ma pliku z tłumaczeniami");
    EXPECT_FALSE(tl.HasTable());
    QPushButton b("Anuluj");
    // No timer waits for a second message box, so one shown here would block the test.
    tl.TranslateComponent(&b);
    EXPECT_EQ(b.text(), "Anuluj");
}
