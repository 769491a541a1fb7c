#include "filters/TypyForm.h"

#include "IniFile.h"
#include "makers/Producenci.h"
#include "makers/PumpsBaseInfo.h"
#include "search/FiltZadU.h"
#include "zx_sys.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QPainter>

namespace {

// The key in a first column as wide as "00000000000000", the caption after it.
class TTypyDelegate : public QStyledItemDelegate {
public:
    TTypyDelegate(const TTypyForm* form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString caption = opt.text;
        opt.text.clear();
        QStyledItemDelegate::paint(painter, opt, index);
        const int keyWidth = opt.fontMetrics.horizontalAdvance(QStringLiteral("00000000000000"));
        QRect r = opt.rect.adjusted(opt.decorationSize.width() + 8, 1, 0, 0);
        painter->save();
        painter->setPen(opt.state & QStyle::State_Selected ? opt.palette.highlightedText().color()
                                                          : opt.palette.text().color());
        const QString key = form_->Keys.value(index.row());
        painter->drawText(r, Qt::AlignLeft | Qt::AlignTop, key);
        r.setLeft(r.left() + keyWidth);
        painter->drawText(r, Qt::AlignLeft | Qt::AlignTop, caption);
        painter->restore();
    }

private:
    const TTypyForm* form_;
};

const QString kStructure = QStringLiteral("STRUCTURE");

} // namespace

TTypyForm::TTypyForm(QWidget* parent) : TKeyCheckListForm(QStringLiteral("Typy"), Dictionary(), parent)
{
    CheckList->setItemDelegate(new TTypyDelegate(this, CheckList));
    resize(480, 360);
}

void TTypyForm::SetAvailable(const QStringList& list)
{
    CheckList->clear();
    Keys.clear();
    for (const QString& key : list)
        AddItem(key, Dictionary().value(key, QStringLiteral("-")));
}

const QMap<QString, QString>& TTypyForm::Dictionary()
{
    static const QMap<QString, QString> dictionary = [] {
        QMap<QString, QString> types;
        for (int i = 0; i < Producenci.Count(); ++i) {
            TProducent* maker = Producenci.GetProducent(i);
            auto* info = dynamic_cast<TPumpsBaseInfo*>(maker->GetBaseInfo(QStringLiteral("PUMPS")));
            if (!info)
                continue;
            for (const QString& key : info->Ini().ReadSection(kStructure))
                types.insert(TFiltrPompZad::TypeKey(key, maker->GetIdent()),
                             StrBefore(QStringLiteral("|"), info->Ini().ReadString(kStructure, key, {})));
        }
        return types;
    }();
    return dictionary;
}
