/*
 * Lists pump types in two columns, the key and its caption, by drawing the rows' text itself. The
 * delegate takes the caption from the list item and the key from the form's Keys at the same row,
 * so the two must stay in step. The captions come from a map built once from the makers' pump
 * databases, so the makers have to be loaded before the first call of Dictionary().
 */
#include "filters/TypyForm.h"

#include "IniFile.h"
#include "makers/Producenci.h"
#include "makers/PumpsBaseInfo.h"
#include "search/FiltZadU.h"
#include "zx_sys.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QPainter>

namespace {

// The key in a first column as wide as "00000000000000", the caption after
// it, both one pixel below the row's top. The item's own text is the
// caption: the style paints the row, its check box and no text.
class TTypyDelegate : public QStyledItemDelegate {
public:
    TTypyDelegate(const TTypyForm* form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString caption = opt.text;
        // The caption is saved and then removed from the option, else the style would draw it too,
        // in the place of the key.
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        r.setTop(opt.rect.top() + 1);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.state & QStyle::State_Selected ? opt.palette.highlightedText().color()
                                                          : opt.palette.text().color());
        painter->drawText(r, Qt::AlignLeft | Qt::AlignTop, form_->Keys.value(index.row()));
        // Moving only the left edge keeps the right one, so the caption gets what the key column
        // leaves.
        r.setLeft(r.left() + KeyColumnWidth(opt.fontMetrics));
        painter->drawText(r, Qt::AlignLeft | Qt::AlignTop, caption);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The inherited hint is measured from the caption alone, so the key column's width is
        // added.
        size.rwidth() += KeyColumnWidth(option.fontMetrics);
        return size;
    }

    static int KeyColumnWidth(const QFontMetrics& metrics)
    {
        return metrics.horizontalAdvance(QStringLiteral("00000000000000"));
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
    // The inherited version would skip a key the map lacks; here each one gets a row.
    for (const QString& key : list)
        AddItem(key, Dictionary().value(key, QStringLiteral("-")));
}

const QMap<QString, QString>& TTypyForm::Dictionary()
{
    static const QMap<QString, QString> dictionary = [] {
        QMap<QString, QString> types;
        for (int i = 0; i < Producenci.Count(); ++i) {
            TProducent* maker = Producenci.GetProducent(i);
            // The cast gives null both for a maker without this base and for one of another class;
            // either is skipped.
            auto* info = dynamic_cast<TPumpsBaseInfo*>(maker->GetBaseInfo(QStringLiteral("PUMPS")));
            if (!info)
                continue;
            // Should two entries give the same type key, the later caption replaces the earlier
            // one.
            for (const QString& key : info->Ini().ReadSection(kStructure))
                types.insert(TFiltrPompZad::TypeKey(key, maker->GetIdent()),
                             StrBefore(QStringLiteral("|"), info->Ini().ReadString(kStructure, key, {})));
        }
        return types;
    }();
    return dictionary;
}
