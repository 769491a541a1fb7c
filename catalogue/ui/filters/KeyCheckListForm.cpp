/*
 * Fills a list with checkable captions and keeps the matching keys in Keys, so row i of CheckList
 * and Keys.at(i) stand for the same entry. SetAvailable rebuilds both, SetChosen sets the marks
 * from a list of keys, and OK gathers the marked keys into Result. SetChosen has to follow
 * SetAvailable, since new rows start unchecked.
 */
#include "filters/KeyCheckListForm.h"

#include "IniFile.h"
#include "Settings.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// dictionary_ is a reference, so the map given here must outlive the dialog, as the static maps of
// the derived forms do.
TKeyCheckListForm::TKeyCheckListForm(const QString& caption, const QMap<QString, QString>& dictionary,
                                     QWidget* parent)
    : QDialog(parent), dictionary_(dictionary)
{
    setWindowTitle(caption);
    CheckList = new QListWidget(this);
    CheckList->setObjectName(QStringLiteral("CheckList"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    // Result is filled before accept() closes the dialog, so it is ready when exec() returns;
    // Anuluj leaves it as it was.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        OKBtnClick();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* v = new QVBoxLayout(this);
    v->addWidget(CheckList, 1);
    v->addWidget(buttons);
    resize(320, 360);
}

QString TKeyCheckListForm::CaptionOf(const QString& key) const { return dictionary_.value(key, key); }

void TKeyCheckListForm::AddItem(const QString& key, const QString& caption)
{
    auto* item = new QListWidgetItem(caption, CheckList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    Keys << key;
}

void TKeyCheckListForm::SetAvailable(const QStringList& list)
{
    CheckList->clear();
    Keys.clear();
    for (const QString& key : list)
        if (dictionary_.contains(key))
            AddItem(key, dictionary_.value(key));
}

void TKeyCheckListForm::SetChosen(const QStringList& list)
{
    // A key without a row drops out of Result: with rows A and B and a list of B and C, Result is
    // B.
    Result.clear();
    for (int i = 0; i < CheckList->count(); ++i) {
        const bool chosen = list.contains(Keys.at(i));
        CheckList->item(i)->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
        if (chosen)
            Result << Keys.at(i);
    }
}

void TKeyCheckListForm::OKBtnClick()
{
    Result.clear();
    for (int i = 0; i < CheckList->count(); ++i)
        if (CheckList->item(i)->checkState() == Qt::Checked)
            Result << Keys.at(i);
}

QMap<QString, QString> ReadIniDictionary(const QString& section)
{
    QMap<QString, QString> dictionary;
    if (!JvwIni)
        return dictionary;
    for (const QString& key : JvwIni->ReadSection(section))
        dictionary.insert(key, JvwIni->ReadString(section, key, key));
    return dictionary;
}
