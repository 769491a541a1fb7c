#pragma once
// An INI file as the generator builds it: sections and keys in the order
// they are first set (the catalogue trees are read in file order).
#include <QList>
#include <QPair>
#include <QString>

class IniData {
public:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> keys;
    };

    // Appends the key, or replaces the value of a key already set.
    void set(const QString& section, const QString& key, const QString& value);
    // Makes the section exist (a tree level may be empty).
    Section& section(const QString& name);

    QString value(const QString& section, const QString& key) const;
    const QList<Section>& sections() const { return sections_; }

private:
    QList<Section> sections_;
};
