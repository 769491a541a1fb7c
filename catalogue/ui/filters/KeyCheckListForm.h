#pragma once
// The common part of the three check-list dialogs of the pump filter: a
// list of keys with their captions, the ones found in the kept pumps shown,
// the chosen ones checked; OK gives the checked keys.
#include <QDialog>
#include <QMap>
#include <QStringList>

class QListWidget;

class TKeyCheckListForm : public QDialog {
    Q_OBJECT
public:
    // Shows the keys of list the dialog knows (with their captions).
    virtual void SetAvailable(const QStringList& list);
    // Unchecks everything, then checks each shown key of list; Result := those.
    void SetChosen(const QStringList& list);
    void OKBtnClick();
    // The caption of a key, the key itself when it has none.
    QString CaptionOf(const QString& key) const;

    QListWidget* CheckList;
    QStringList Keys;    // key of each list item, by position
    QStringList Result;  // the chosen keys

protected:
    TKeyCheckListForm(const QString& caption, const QMap<QString, QString>& dictionary, QWidget* parent);
    void AddItem(const QString& key, const QString& caption);

    const QMap<QString, QString>& dictionary_;
};

// Keys and captions of a section of JVW.INI, in file order.
QMap<QString, QString> ReadIniDictionary(const QString& section);
