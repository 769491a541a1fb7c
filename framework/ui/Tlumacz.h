#pragma once
// The interface translator: maps the Polish texts of a window and of what it
// owns to another language through the dBase table "Tlumaczenia". Applied on
// demand; RestoreOriginals puts back the texts a translation replaced.
#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class QWidget;
class TDbfFile;

class TTlumacz {
public:
    // Opens dir + tableName + ".DBF"; when it is missing shows "Nie ma pliku
    // z tłumaczeniami" and translates nothing afterwards.
    TTlumacz(const QString& dir, const QString& tableName);
    ~TTlumacz();
    TTlumacz(const TTlumacz&) = delete;
    TTlumacz& operator=(const TTlumacz&) = delete;

    bool HasTable() const { return table_ != nullptr; }
    // Whether translated texts are on screen (RestoreOriginals has work).
    bool Translated() const { return !undo_.empty(); }
    // Every text a translation replaced and that still reads as translated
    // gets its original back; texts changed since then stay.
    void RestoreOriginals();

    // Translates c and, by its class, its items and the components it owns.
    void TranslateComponent(QObject* c);
    // Lookup by text (and Group when UseGroup); for hints and grid cells.
    QString TranslateText(const QString& text);
    // Lookup in the current MatchMode, for every other text; by text, a row
    // naming the component comes first, then one naming none.
    QString TranslateFor(const QString& text, const QObject* component);

    void SetLogging(bool value);
    bool Logging() const { return logging_; }
    // Creates fileName afresh with the log's header lines.
    void OpenLog(const QString& fileName);

    bool CaptionsOnly = false;     // only captions and texts, no items or owned components
    quint8 MatchMode = 0;          // 0 text; 1 text and name; 2 text, name and class
    bool MarkUntranslated = true;  // an untranslated text becomes UntranslatedMark
    bool TranslateHints = true;
    bool UseGroup = false;
    QString UntranslatedMark = QStringLiteral("***");
    QString LanguageColumn = QStringLiteral("ANGIELSKI");
    QString Group;

private:
    struct Key;
    int FindRow(const Key& key) const;
    bool RowMatches(int rec, const Key& key) const;
    QString Lookup(const QString& text, const Key& key) const;
    bool IsExcluded(const QObject* c) const;
    void TranslateHint(QObject* c);
    void TranslateByClass(QObject* c);
    void TranslateOwned(QObject* c);
    void Log(const QString& line);
    // Sets the translated text through set, remembering how to undo it.
    void Replace(QObject* owner, const std::function<QString()>& get, const std::function<void(const QString&)>& set,
                 const QString& translated);
    template <class T>
    void Replace(T* c, QString (T::*get)() const, void (T::*set)(const QString&), const QString& translated)
    {
        Replace(c, [c, get] { return (c->*get)(); }, [c, set](const QString& s) { (c->*set)(s); }, translated);
    }

    std::unique_ptr<TDbfFile> table_;
    QFile log_;
    bool logging_ = false;
    std::vector<std::function<void()>> undo_;
};

// w shows a value a task holds or the user typed (a list of a task's names,
// a status line naming its element): the translator leaves its text alone,
// as it does with every edit the user can type into.
void MarkTaskValue(QWidget* w);

// The program-wide translator on "Tlumaczenia" in the program folder,
// created on the first call. A text without a row stays as it is.
TTlumacz& GetTlumacz();
