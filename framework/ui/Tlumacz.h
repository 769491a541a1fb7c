#pragma once
// The interface translator: maps the Polish texts of a window and of what it
// owns to another language through the dBase table "Tlumaczenia". Applied on
// demand; a translation cannot be undone except by restarting.
#include <QFile>
#include <QString>
#include <memory>

class QObject;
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

    // Translates c and, by its class, its items and the components it owns.
    void TranslateComponent(QObject* c);
    // Lookup by text (and Group when UseGroup); for hints and grid cells.
    QString TranslateText(const QString& text);
    // Lookup in the current MatchMode, for every other text.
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

    std::unique_ptr<TDbfFile> table_;
    QFile log_;
    bool logging_ = false;
};

// The program-wide translator on "Tlumaczenia" in the program folder,
// created on the first call.
TTlumacz& GetTlumacz();
