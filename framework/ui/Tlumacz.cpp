#include "Tlumacz.h"

#include "Cp1250.h"
#include "DbfFile.h"
#include "PathResolver.h"
#include "Settings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QMetaClassInfo>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>

// Key values of one lookup; a key matches a field that holds it whole.
struct TTlumacz::Key {
    bool translating = true; // TLUMACZYC
    std::optional<QString> unikalny, grupa, objNazwa, objClass;
};

namespace {

QString ClassOf(const QObject* c)
{
    return QString::fromLatin1(c->metaObject()->className());
}

bool IsMenu(const QObject* c)
{
    return qobject_cast<const QMenu*>(c) || qobject_cast<const QMenuBar*>(c);
}

// The program's windows, and a plain widget standing as a window of its own.
bool IsForm(const QObject* c)
{
    if (c->inherits("TVuxForm") || c->inherits("QDialog") || c->inherits("QMainWindow"))
        return true;
    const auto* w = qobject_cast<const QWidget*>(c);
    return w && w->isWindow() && qstrcmp(c->metaObject()->className(), "QWidget") == 0;
}

// The class a component is translated as: its own, or the one it names in
// its class information "TranslatedAs" (a plain menu item that carries data
// of the program's own).
QByteArray TranslatedClass(const QObject* c)
{
    const QMetaObject* meta = c->metaObject();
    const int info = meta->indexOfClassInfo("TranslatedAs");
    return QByteArray(info >= 0 ? meta->classInfo(info).value() : meta->className());
}

// Controls whose inner widgets are their own business (the edit of a combo
// box, the viewport of a list): translated as a whole, never entered.
bool IsLeafControl(const QObject* c)
{
    return qobject_cast<const QLabel*>(c) || qobject_cast<const QLineEdit*>(c)
        || qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QComboBox*>(c)
        || qobject_cast<const QAbstractSpinBox*>(c) || qobject_cast<const QAbstractItemView*>(c)
        || qobject_cast<const QTextEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c);
}

QString FieldText(const TDbfFile& t, int rec, int field)
{
    return field < 0 ? QString() : t.Value(rec, field).toString();
}

// Trailing blanks aside, as the table pads its fields.
QString Unpadded(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

// A key matches the field that holds it whole, so that a text with trailing
// blanks ("Tarsil ") finds its row and no text takes the row of a longer
// one that begins with it ("Ustawienia" that of "Ustawienia drukarki").
bool KeyMatches(const TDbfFile& t, int rec, int field, const QString& key)
{
    if (field < 0)
        return key.isEmpty();
    return Unpadded(FieldText(t, rec, field)) == Unpadded(key);
}

// A tool button that shows an action takes its text and hint from the
// action, which is translated on its own: looking the button up again would
// look up the translated text.
bool ShowsAction(const QObject* c)
{
    const auto* b = qobject_cast<const QToolButton*>(c);
    return b && b->defaultAction();
}

// The n-th item of the outline in iteration order, or nullptr.
QTreeWidgetItem* TreeItem(QTreeWidget* t, int n)
{
    QTreeWidgetItemIterator it(t);
    for (; *it && n > 0; ++it)
        --n;
    return *it;
}

QString TreeItemText(QTreeWidget* t, int n)
{
    QTreeWidgetItem* item = TreeItem(t, n);
    return item ? item->text(0) : QString();
}

void SetTreeItemText(QTreeWidget* t, int n, const QString& text)
{
    if (QTreeWidgetItem* item = TreeItem(t, n))
        item->setText(0, text);
}

} // namespace

TTlumacz::TTlumacz(const QString& dir, const QString& tableName)
{
    const QString path = ResolvePath(dir, tableName + QStringLiteral(".DBF"));
    if (QFileInfo(path).isFile()) {
        try {
            table_ = std::make_unique<TDbfFile>(path);
        } catch (const Exception&) {
            table_.reset(); // a damaged table counts as a missing one
        }
    }
    if (!table_)
        QMessageBox::critical(nullptr, QStringLiteral("Błąd"), QStringLiteral("Nie ma pliku z tłumaczeniami"));
}

TTlumacz::~TTlumacz() = default;

bool TTlumacz::RowMatches(int rec, const Key& key) const
{
    const TDbfFile& t = *table_;
    if (t.IsDeleted(rec) || t.Value(rec, t.FieldIndex(QStringLiteral("TLUMACZYC"))).toBool() != key.translating)
        return false;
    const auto matches = [&](const std::optional<QString>& value, const char* field) {
        return !value || KeyMatches(t, rec, t.FieldIndex(QLatin1String(field)), *value);
    };
    return matches(key.unikalny, "UNIKALNY") && matches(key.grupa, "GRUPA")
        && matches(key.objNazwa, "OBJ_NAZWA") && matches(key.objClass, "OBJ_CLASS");
}

int TTlumacz::FindRow(const Key& key) const
{
    if (!table_ || table_->FieldIndex(QStringLiteral("TLUMACZYC")) < 0)
        return -1;
    for (int rec = 0; rec < table_->RecordCount(); ++rec)
        if (RowMatches(rec, key))
            return rec;
    return -1;
}

QString TTlumacz::Lookup(const QString& text, const Key& key) const
{
    int rec = FindRow(key);
    const int column = table_ ? table_->FieldIndex(LanguageColumn) : -1;
    if (rec >= 0 && UseGroup && FieldText(*table_, rec, table_->FieldIndex(QStringLiteral("GRUPA"))) != Group)
        rec = -1;
    if (rec >= 0 && column >= 0)
        return FieldText(*table_, rec, column);
    return MarkUntranslated ? UntranslatedMark : text;
}

QString TTlumacz::TranslateText(const QString& text)
{
    if (text.isEmpty() || !table_)
        return text;
    Key key;
    key.unikalny = text;
    if (UseGroup)
        key.grupa = Group;
    const QString result = Lookup(text, key);
    Log(QStringLiteral(" * Grupa: ") + Group + QStringLiteral(", Jezyk: ") + LanguageColumn
        + QStringLiteral(" | ") + text + QStringLiteral(" -> ") + result);
    return result;
}

QString TTlumacz::TranslateFor(const QString& text, const QObject* component)
{
    if (text.isEmpty() || !table_)
        return text;
    if (MatchMode > 2)
        return MarkUntranslated ? UntranslatedMark : text;
    Key key;
    key.unikalny = text;
    if (MatchMode >= 1)
        key.objNazwa = component ? component->objectName() : QString();
    if (MatchMode == 2)
        key.objClass = component ? ClassOf(component) : QString();
    if (MatchMode == 0 && component && !component->objectName().isEmpty()) {
        // The same words mean different things on different controls
        // ("Zakończ" leaves the program, or stops a search): a row naming
        // the control is its own, then a row naming none.
        for (const QString& name : {component->objectName(), QString()}) {
            Key named = key;
            named.objNazwa = name;
            if (FindRow(named) >= 0)
                return Lookup(text, named);
        }
    }
    return Lookup(text, key);
}

namespace {

constexpr const char* kTaskValueProperty = "tarsilTaskValue";

// What the user typed or a task holds (a name, a description) is never the
// program's own text, even where it reads as one of the table's entries: an
// edit the user can type into, and a control the window marks as showing
// such a value (MarkTaskValue).
bool ShowsTaskValue(const QObject* c)
{
    if (c->property(kTaskValueProperty).toBool())
        return true;
    if (const auto* e = qobject_cast<const QLineEdit*>(c))
        return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(c))
        return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(c))
        return !e->isReadOnly();
    return false;
}

} // namespace

bool TTlumacz::IsExcluded(const QObject* c) const
{
    if (MatchMode != 1 && MatchMode != 2)
        return false;
    Key key;
    key.translating = false;
    key.objNazwa = c->objectName();
    if (MatchMode == 2)
        key.objClass = ClassOf(c);
    return FindRow(key) >= 0;
}

void TTlumacz::TranslateComponent(QObject* c)
{
    if (!c || !table_ || ShowsAction(c) || ShowsTaskValue(c) || IsExcluded(c))
        return;
    if (TranslateHints)
        TranslateHint(c);
    const QString who = QStringLiteral(" > ") + ClassOf(c) + u':' + c->objectName();
    Log(who + QStringLiteral(" > MOZNA TLUMACZYC"));
    TranslateByClass(c);
    Log(who + QStringLiteral(" > PRZETLUMACZONO"));
}

// The hint of a control; an action's hint is the one its tool buttons and
// the status line show.
void TTlumacz::TranslateHint(QObject* c)
{
    if (auto* w = qobject_cast<QWidget*>(c)) {
        Replace(w, &QWidget::toolTip, &QWidget::setToolTip, TranslateText(w->toolTip()));
    } else if (auto* a = qobject_cast<QAction*>(c); a && !a->statusTip().isEmpty()) {
        const QString hint = TranslateText(a->statusTip());
        Replace(a, &QAction::toolTip, &QAction::setToolTip, hint);
        Replace(a, &QAction::statusTip, &QAction::setStatusTip, hint);
    }
}

// What a form or menu owns: every object inside it, except what a nested
// form or menu owns itself and the inner widgets of controls.
void TTlumacz::TranslateOwned(QObject* c)
{
    for (QObject* child : c->children()) {
        TranslateComponent(child);
        if (!IsForm(child) && !IsMenu(child) && !IsLeafControl(child))
            TranslateOwned(child);
    }
}

void TTlumacz::TranslateByClass(QObject* c)
{
    const QByteArray cls = TranslatedClass(c);
    if (cls == "QLabel") {
        auto* l = static_cast<QLabel*>(c);
        Replace(l, &QLabel::text, &QLabel::setText, TranslateFor(l->text(), c));
    } else if (cls == "QLineEdit") {
        auto* e = static_cast<QLineEdit*>(c);
        Replace(e, &QLineEdit::text, &QLineEdit::setText, TranslateFor(e->text(), c));
    } else if (cls == "QPushButton" || cls == "QCheckBox" || cls == "QRadioButton" || cls == "QToolButton") {
        auto* b = static_cast<QAbstractButton*>(c);
        Replace(b, &QAbstractButton::text, &QAbstractButton::setText, TranslateFor(b->text(), c));
    } else if (cls == "QGroupBox") {
        auto* g = static_cast<QGroupBox*>(c);
        Replace(g, &QGroupBox::title, &QGroupBox::setTitle, TranslateFor(g->title(), c));
    } else if (cls == "QAction") {
        auto* a = static_cast<QAction*>(c);
        Replace(a, &QAction::text, &QAction::setText, TranslateFor(a->text(), c));
    } else if (IsMenu(c)) {
        if (!CaptionsOnly)
            TranslateOwned(c);
    } else if (IsForm(c)) {
        auto* form = static_cast<QWidget*>(c);
        Replace(form, &QWidget::windowTitle, &QWidget::setWindowTitle, TranslateFor(form->windowTitle(), c));
        if (!CaptionsOnly)
            TranslateOwned(c);
    } else if (CaptionsOnly) {
        return; // the rest are items, pages and nodes
    } else if (cls == "QPlainTextEdit" || cls == "QTextEdit") {
        auto* e = qobject_cast<QPlainTextEdit*>(c);
        auto* r = qobject_cast<QTextEdit*>(c);
        QStringList lines = (e ? e->toPlainText() : r->toPlainText()).split(u'\n');
        for (QString& line : lines)
            line = TranslateFor(line, c);
        if (e)
            Replace(e, &QPlainTextEdit::toPlainText, &QPlainTextEdit::setPlainText, lines.join(u'\n'));
        else
            Replace(r, &QTextEdit::toPlainText, &QTextEdit::setPlainText, lines.join(u'\n'));
    } else if (cls == "QListWidget") {
        auto* l = static_cast<QListWidget*>(c);
        for (int i = 0; i < l->count(); ++i)
            Replace(
                l, [l, i] { return i < l->count() ? l->item(i)->text() : QString(); },
                [l, i](const QString& s) { l->item(i)->setText(s); }, TranslateFor(l->item(i)->text(), c));
    } else if (cls == "QComboBox") {
        auto* b = static_cast<QComboBox*>(c);
        // An editable box's text is the user's; its items are the program's.
        const auto setItem = [b](int i, const QString& s) {
            const QString typed = b->currentText();
            b->setItemText(i, s);
            if (b->isEditable())
                b->setEditText(typed);
        };
        for (int i = 0; i < b->count(); ++i)
            Replace(
                b, [b, i] { return b->itemText(i); }, [setItem, i](const QString& s) { setItem(i, s); },
                TranslateFor(b->itemText(i), c));
    } else if (cls == "QTableWidget") {
        auto* t = static_cast<QTableWidget*>(c);
        for (int col = 0; col < t->columnCount(); ++col)
            for (int row = 0; row < t->rowCount(); ++row)
                if (QTableWidgetItem* item = t->item(row, col))
                    Replace(
                        t, [t, row, col] { return t->item(row, col) ? t->item(row, col)->text() : QString(); },
                        [t, row, col](const QString& s) { t->item(row, col)->setText(s); }, TranslateText(item->text()));
    } else if (cls == "QTabWidget") {
        auto* t = static_cast<QTabWidget*>(c);
        for (int i = 0; i < t->count(); ++i) {
            Replace(
                t, [t, i] { return t->tabText(i); }, [t, i](const QString& s) { t->setTabText(i, s); },
                TranslateFor(t->tabText(i), t->widget(i)));
            TranslateComponent(t->widget(i));
        }
    } else if (cls == "QTreeWidget") {
        auto* t = static_cast<QTreeWidget*>(c);
        // Items are found again by their place in the outline when restored.
        int n = 0;
        for (QTreeWidgetItemIterator it(t); *it; ++it, ++n)
            Replace(
                t, [t, n] { return TreeItemText(t, n); }, [t, n](const QString& s) { SetTreeItemText(t, n, s); },
                TranslateFor((*it)->text(0), c));
    }
}

void TTlumacz::Replace(QObject* owner, const std::function<QString()>& get,
                       const std::function<void(const QString&)>& set, const QString& translated)
{
    const QString original = get();
    if (translated == original)
        return;
    set(translated);
    undo_.push_back([guard = QPointer<QObject>(owner), get, set, original, translated] {
        if (guard && get() == translated)
            set(original);
    });
}

void TTlumacz::RestoreOriginals()
{
    // Newest first, so a text translated twice ends at its first original.
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it)
        (*it)();
    undo_.clear();
}

void TTlumacz::SetLogging(bool value)
{
    if (value && !log_.isOpen()) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(dir);
        OpenLog(QDir(dir).filePath(QStringLiteral("Tlumacz.log")));
    }
    logging_ = value;
}

void TTlumacz::OpenLog(const QString& fileName)
{
    log_.close();
    log_.setFileName(fileName);
    if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + u' '
        + locale.toString(now.time(), QLocale::LongFormat);
    log_.write(Cp1250::encode(QStringLiteral("*** LOG TLUMACZENIA JEZYKOW, ") + stamp + QStringLiteral(", ")
                              + fileName + QStringLiteral(" ***\n***\n")));
    log_.flush();
}

void TTlumacz::Log(const QString& line)
{
    if (!logging_ || !log_.isOpen())
        return;
    log_.write(Cp1250::encode(line + u'\n'));
    log_.flush();
}

void MarkTaskValue(QWidget* w)
{
    w->setProperty(kTaskValueProperty, true);
}

TTlumacz& GetTlumacz()
{
    static const std::unique_ptr<TTlumacz> tlumacz = [] {
        auto t = std::make_unique<TTlumacz>(ProgramDir, QStringLiteral("Tlumaczenia"));
        t->MarkUntranslated = false; // no mark reaches the screen
        return t;
    }();
    return *tlumacz;
}
