/*
 * Inspects a window's visible widgets and returns, as lines of text, what a user could not read or
 * reach. TChecker measures the window, then descends child by child, picks tests by widget type
 * and gathers messages in Faults. ForEachPage brings up tab pages in turn so that one checker can
 * run on each. PlaceFaults, SizeFaults and CutPageFaults look at geometry alone and ask MdiFrameOf
 * whether the window is an MDI child. Hidden widgets are skipped, so the window must be shown
 * first, while UseDesignScreenOffscreen must run before the application object is made.
 */
#include "LayoutCheck.h"

#include "MdiContents.h"
#include "NumberEdit.h"
#include "SysUtils.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFocusFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRubberBand>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyleOptionButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace {

// A text is reported when it holds this anywhere, not just when it equals it.
const QString kMissingText = QStringLiteral("***");
// Rows of an item view looked at; more are never on screen at once.
constexpr int kRowsLooked = 200;
// Intersections this thin are frames touching, not widgets lying over others.
constexpr int kTouch = 1;

QString Shown(const QString& text)
{
    // 37 characters and three dots: a shortened text is exactly 40 long, the longest that passes
    // uncut.
    return text.size() > 40 ? text.left(37) + QStringLiteral("...") : text;
}

// The widget by class, name and text, with the names of its parents up to
// the window, so a fault can be found in the form.
QString Describe(const QWidget* w, const QString& text = QString())
{
    QStringList path;
    // Climbing from the inside out and prepending puts the outermost parent first, as in
    // "Page/Group". Unnamed parents and those with Qt's internal "qt_" names are left out, since
    // they can't be looked up in a form.
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(p->objectName());
    QString d = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        d += QStringLiteral(" '%1'").arg(w->objectName());
    if (!text.isEmpty())
        d += QStringLiteral(" \"%1\"").arg(Shown(text));
    if (!path.isEmpty())
        d += QStringLiteral(" in ") + path.join(u'/');
    return d;
}

QString WithoutMnemonics(QString text)
{
    // The doubled "&&" is parked as \x01 before single ampersands go, or both of its characters
    // would be deleted. "&Open && Close" becomes "Open & Close".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

int TextWidth(const QFontMetrics& fm, const QString& text)
{
    // A text with line breaks needs the width of its longest line only; an empty text needs 0.
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

bool Elides(const QWidget* w)
{
    // A widget that never had the property set yields an invalid variant, which reads as false, so
    // the exemption must be asked for.
    return w->property(kElidesTextProperty).toBool();
}

// Of the numbers a number field takes, the one that needs the most room,
// as the edit shows its number now (its decimals); empty for an edit that
// has no number field, grows with its text or shows no number.
QString WidestTypedNumber(const QLineEdit* edit)
{
    // The group captures the digits after the separator: "12,50" gives two decimals, and a whole
    // number leaves it uncaptured with length 0.
    static const QRegularExpression number(QStringLiteral("^\\s*-?\\d+(?:[.,](\\d+))?\\s*$"));
    const QRegularExpressionMatch shown = number.match(edit->text());
    // This test stands before NumberFieldOf, so that a field is read only from an edit that has
    // one.
    if (!HasNumberField(edit) || GrowsWithText(edit) || !shown.hasMatch())
        return {};
    const TNumberField field = NumberFieldOf(edit);
    const int decimals = int(shown.capturedLength(1));
    // The point in the mask is only a placeholder; FormatFloat writes the user's own separator, so
    // the measured text matches what is typed.
    const QString mask = decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
    const QFontMetrics fm = edit->fontMetrics();
    QString widest;
    // Either end may be the wider one, by its minus sign or by its digits. With a range of -5 to
    // 1000 and two decimals, "-5.00" is measured first and then replaced by "1000.00".
    for (const double end : {field.min, field.max})
        if (const QString text = FormatFloat(mask, end); fm.horizontalAdvance(text) > fm.horizontalAdvance(widest))
            widest = text;
    return widest;
}

// The view's own item option, as it paints its cells with.
struct TViewOption : QAbstractItemView {
    static QStyleOptionViewItem Of(const QAbstractItemView* view)
    {
        // initViewItemOption is protected in QAbstractItemView, but its address may be taken when
        // named through this subclass. The call still dispatches virtually, so a table's or tree's
        // own settings, such as word wrap, are in the option. No TViewOption object is ever made.
        QStyleOptionViewItem option;
        (view->*&TViewOption::initViewItemOption)(&option);
        return option;
    }
};

// The indexes a user can reach in the view: the rows under its root and,
// in a tree, the rows under every expanded item; at most kRowsLooked.
QModelIndexList ShownIndexes(const QAbstractItemView* view)
{
    // The model must not be null; CheckCells tests that before it calls here.
    const QAbstractItemModel* model = view->model();
    const auto* tree = qobject_cast<const QTreeView*>(view);
    QModelIndexList shown;
    QModelIndexList parents{view->rootIndex()};
    // Counts rows over all parents together, so a deep tree stops at the same limit as a flat
    // table.
    int rows = 0;
    while (!parents.isEmpty() && rows < kRowsLooked) {
        const QModelIndex parent = parents.takeFirst();
        for (int r = 0; r < model->rowCount(parent) && rows < kRowsLooked; ++r, ++rows)
            for (int c = 0; c < model->columnCount(parent); ++c) {
                const QModelIndex index = model->index(r, c, parent);
                shown << index;
                // A row's children hang under its first column, so only that index is queued.
                // Parents are taken from the front, which lists the tree level by level.
                if (c == 0 && tree && tree->isExpanded(index))
                    parents << index;
            }
    }
    return shown;
}

// One checker may run Check many times while the window changes pages: Faults is only added to,
// never cleared, so a caller that repeats the check has to drop duplicates itself.
class TChecker {
public:
    explicit TChecker(const QString& windowName) : window_(windowName) {}

    void Check(QWidget* root)
    {
        // Must be set before the walk, because CheckReach climbs from each control until it meets
        // root_.
        root_ = root;
        CheckWindowSize(root);
        CheckTree(root);
    }
    QStringList Faults;

private:
    void Fault(const QString& what) { Faults << window_ + QStringLiteral(": ") + what; }

    void CheckWindowSize(QWidget* root)
    {
        // For an MDI child the frame around it is what takes up room, so that is measured instead
        // of the contents.
        QWidget* frame = root;
        if (auto* sub = MdiFrameOf(root))
            frame = sub;
        // A top-level window's title bar and borders are outside size() and come only with
        // frameGeometry(). An MDI frame draws its own, so size() already has them.
        const QSize size = frame->isWindow() ? frame->frameGeometry().size() : frame->size();
        const QSize screen = TestScreen();
        if (size.width() > screen.width() || size.height() > screen.height())
            Fault(QStringLiteral("window is %1x%2, larger than %3x%4")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(screen.width())
                      .arg(screen.height()));
        Missing(root, root->windowTitle());
        // Asks menuWidget() and not menuBar(), because menuBar() would create an empty bar in a
        // window that has none and so change what is being checked.
        if (auto* main = qobject_cast<QMainWindow*>(root))
            if (QMenuBar* bar = main->menuWidget() ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr)
                for (QAction* a : bar->actions())
                    if (a->isVisible())
                        Missing(bar, a->text());
    }

    void CheckTree(QWidget* w)
    {
        CheckWidget(w);
        CheckOverlaps(w);
        for (QObject* o : w->children()) {
            auto* child = qobject_cast<QWidget*>(o);
            // A hidden child ends the descent, so its whole subtree is skipped. Child windows,
            // such as a dialog owned by this one, are left out too, as they are not laid out
            // inside it.
            if (child && child->isVisible() && !child->isWindow())
                CheckTree(child);
        }
    }

    void CheckWidget(QWidget* w)
    {
        // The first matching type wins and the rest of the chain is skipped; a widget of no listed
        // type gets only the tests after the chain and the overlap test.
        if (auto* label = qobject_cast<QLabel*>(w))
            CheckLabel(label);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            CheckButton(button);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            CheckEdit(edit);
        else if (auto* header = qobject_cast<QHeaderView*>(w))
            CheckHeader(header);
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            CheckTabs(tabs);
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            Missing(group, group->title());
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            Missing(combo, combo->currentText());
        // A second, separate test: buttons and edits already handled above come through here as
        // well, and spin boxes come in for the first time.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QAbstractSpinBox*>(w)) {
            CheckHeight(w);
            CheckReach(w);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            CheckCells(view);
    }

    void Missing(const QWidget* w, const QString& text)
    {
        if (text.contains(kMissingText))
            Fault(Describe(w, text) + QStringLiteral(" shows \"***\""));
    }

    void TooNarrow(const QWidget* w, const QString& text, int need, int room)
    {
        // A text that fills its room exactly is not a fault, and a widget marked as eliding may be
        // narrower than its text.
        if (need > room && !Elides(w))
            Fault(Describe(w, text) + QStringLiteral(" needs %1 px, has %2").arg(need).arg(room));
    }

    void CheckLabel(QLabel* label)
    {
        const QString text = label->text();
        Missing(label, text);
        // A label showing a picture has no text laid out to measure.
        if (text.isEmpty() || !label->pixmap().isNull())
            return;
        // Wrapped text adapts to any width, so what can run out is the height.
        if (label->wordWrap()) {
            // Its lines need the height they take at its width.
            const int need = label->heightForWidth(label->width());
            if (need > label->height() && !Elides(label))
                Fault(Describe(label, text) + QStringLiteral(" is %1 px high, its lines %2").arg(label->height()).arg(need));
            return;
        }
        // Decides as QLabel does: an explicit format counts as it is, and automatic text is tested
        // for markup.
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        const QFontMetrics fm = label->fontMetrics();
        // A label with a buddy shows its mnemonic underlined, not as "&".
        QString plain = label->buddy() ? WithoutMnemonics(text) : text;
        // Tags must not count as width, so the markup is laid out and read back as plain text.
        // Line breaks in it come back as '\n', which the width and the line count below both rely
        // on.
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(text);
            plain = doc.toPlainText();
        }
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        // A negative indent means automatic in QLabel: half the width of an "x" if the label has a
        // frame, otherwise nothing.
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? fm.horizontalAdvance(u'x') / 2 : 0;
        TooNarrow(label, text, TextWidth(fm, plain), room.width() - indent);
        const int lines = int(plain.count(u'\n')) + 1;
        // Two pixels of the lines' full height may be missing. Two lines of a 15 px font need 2 *
        // 15 - 2 = 28 px.
        const int need = lines * fm.height() - 2;
        if (need > room.height() && !Elides(label))
            Fault(Describe(label, text) + QStringLiteral(" is %1 px high, its text %2").arg(room.height()).arg(need));
    }

    void CheckButton(QAbstractButton* button)
    {
        // Qt gives this name to the button a tool bar shows when its items don't fit. Only visible
        // widgets get here, so meeting it means the bar overflows, and the fault is laid to the
        // bar, its parent.
        if (button->objectName() == u"qt_toolbar_ext_button") {
            Fault(Describe(button->parentWidget()) + QStringLiteral(" overflows: buttons hide behind \"»\""));
            return;
        }
        const QString text = WithoutMnemonics(button->text());
        Missing(button, text);
        if (text.isEmpty())
            return;
        const QFontMetrics fm = button->fontMetrics();
        const int textWidth = TextWidth(fm, text);
        // The 4 px stand for the gap between icon and text, so a 16 px icon adds 20 px.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        QStyle* style = button->style();
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
            // The style's contents rectangle leaves out the box or circle, whose size varies with
            // the style, so the text is compared with what really remains beside it.
            const QRect room = style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                     &opt, button);
            TooNarrow(button, text, textWidth + icon, room.width());
            return;
        }
        if (auto* tool = qobject_cast<QToolButton*>(button)) {
            // A button may leave the choice to the style; it has to be resolved first, or none of
            // the cases below would match.
            Qt::ToolButtonStyle st = tool->toolButtonStyle();
            if (st == Qt::ToolButtonFollowStyle)
                st = Qt::ToolButtonStyle(style->styleHint(QStyle::SH_ToolButtonStyle, nullptr, tool));
            // With only its icon on show the text can't be cut. A button set to icon only but
            // lacking an icon goes on and is measured by its text.
            if (st == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                return;
            // With a text of 40 px and an icon of 20 px, gap included, beside needs 60 and under
            // needs 40; the next line adds 4 to each.
            const int need = st == Qt::ToolButtonTextBesideIcon ? textWidth + icon
                : st == Qt::ToolButtonTextUnderIcon             ? std::max(textWidth, icon)
                                                                : textWidth;
            TooNarrow(button, text, need + 4, tool->width());
            return;
        }
        // Other buttons are held to text, icon and 6 px for the border: a 60 px text without an
        // icon needs a button of 66 px.
        TooNarrow(button, text, textWidth + icon + 6, button->width());
    }

    // An edit shows the whole of its text, and a number field the whole of
    // every number its range lets the user type, at the decimals it shows:
    // a narrower edit scrolls to its cursor and shows the number's tail.
    void CheckEdit(QLineEdit* edit)
    {
        const QString text = edit->displayText();
        Missing(edit, text);
        // A spin box or combo box lays out and scrolls its own edit.
        if (text.isEmpty() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget())
            || qobject_cast<QComboBox*>(edit->parentWidget()))
            return;
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const QMargins m = edit->textMargins();
        // The frame counts on both sides. An edit 100 px wide with a 2 px frame and no margins has
        // 100 - 4 - 4 = 92 px, of which TextInEdit gives one to the cursor.
        const int room = edit->width() - 2 * frame - m.left() - m.right() - 4;
        const QFontMetrics fm = edit->fontMetrics();
        TooNarrow(edit, text, TextInEdit(fm, text), room);
        // Tested apart from the present text, since "5" may fit while the largest value the field
        // takes does not. Elides is asked here because this goes to Fault directly and not through
        // TooNarrow.
        if (const QString widest = WidestTypedNumber(edit); !widest.isEmpty() && !Elides(edit)
            && TextInEdit(fm, widest) > room)
            Fault(Describe(edit, text) + QStringLiteral(" cannot show \"%1\", a value its field takes: needs %2 px, has %3")
                                             .arg(widest)
                                             .arg(TextInEdit(fm, widest))
                                             .arg(room));
    }

    // The width an edit needs for text: the text and its cursor's pixel.
    static int TextInEdit(const QFontMetrics& fm, const QString& text)
    {
        return fm.horizontalAdvance(text) + 1;
    }

    void CheckHeader(QHeaderView* header)
    {
        QAbstractItemModel* model = header->model();
        if (!model)
            return;
        const bool across = header->orientation() == Qt::Horizontal;
        // Columns are all looked at, but rows stop at 2000 so that a long table doesn't slow the
        // check down.
        const int count = std::min(header->count(), across ? header->count() : 2000);
        // The sections of selected rows or columns are drawn in bold.
        QFont font = header->font();
        font.setBold(font.bold() || header->highlightSections());
        const QFontMetrics fm(font);
        for (int i = 0; i < count; ++i) {
            // A section that takes no space shows no title, so there is nothing to cut.
            if (header->isSectionHidden(i) || header->sectionSize(i) <= 0)
                continue;
            const QString text = model->headerData(i, header->orientation(), Qt::DisplayRole).toString();
            Missing(header, text);
            if (text.isEmpty())
                continue;
            const int room = HeaderLabelWidth(header, i);
            if (TextWidth(fm, text) > room && !Elides(header)) {
                Fault(Describe(header, text) + QStringLiteral(" section %1 needs %2 px, has %3")
                                                   .arg(i)
                                                   .arg(TextWidth(fm, text))
                                                   .arg(room));
                return; // one per header is enough to find it
            }
        }
    }

    // The room the style leaves a section's title, less its sort arrow's.
    static int HeaderLabelWidth(const QHeaderView* header, int section)
    {
        QStyleOptionHeader option;
        option.initFrom(header);
        const bool across = header->orientation() == Qt::Horizontal;
        option.state |= across ? QStyle::State_Horizontal : QStyle::State_None;
        option.orientation = header->orientation();
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
            option.sortIndicator = QStyleOptionHeader::SortDown;
        // A section's size runs along its header: it is the width in a horizontal header and the
        // height in a vertical one, and the header itself gives the other side.
        option.rect = across ? QRect(0, 0, header->sectionSize(section), header->height())
                             : QRect(0, 0, header->width(), header->sectionSize(section));
        return header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
    }

    void CheckTabs(QTabBar* tabs)
    {
        // The style's padding for both sides of a tab together; half of it is demanded below. A 50
        // px text without an icon and a padding of 24 needs 50 + 12 = 62 px.
        const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            const QString text = WithoutMnemonics(tabs->tabText(i));
            Missing(tabs, text);
            // Such a bar shortens its titles by its own setting, so only the search for "***"
            // above applies to it.
            if (tabs->elideMode() != Qt::ElideNone)
                continue;
            const int icon = tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width() + 4;
            TooNarrow(tabs, text, tabs->fontMetrics().horizontalAdvance(text) + icon + space / 2,
                      tabs->tabRect(i).width());
        }
    }

    // A control the user cannot bring into view whole: lying past the edge
    // of a parent, up to the window, that does not scroll it into view.
    void CheckReach(QWidget* control)
    {
        if (qobject_cast<QAbstractSpinBox*>(control->parentWidget())
            || qobject_cast<QComboBox*>(control->parentWidget()))
            return; // their own edit
        // The part of the control still visible, kept in the coordinates of the widget the loop
        // stands at. Each step moves it into the parent's coordinates and cuts it to the parent: a
        // button 80 px wide at x = 250 in a panel of 300 keeps 50 px and is reported.
        QRect seen = control->rect();
        // The climb ends at the checked root, so anything around the root, such as an MDI frame,
        // does not cut the control here.
        for (QWidget* w = control; w != root_ && !w->isWindow(); w = w->parentWidget()) {
            QWidget* parent = w->parentWidget();
            seen.translate(w->pos());
            // A widget masking out part of itself hides its controls there
            // on purpose (a panel slid away, its toggle left in view).
            if (!parent->mask().isEmpty() && !parent->mask().intersects(seen))
                return;
            // A scroll area's page is brought into view by its scroll bars:
            // at best the control stands at the viewport's corner.
            if (auto* scroll = qobject_cast<QAbstractScrollArea*>(parent->parentWidget());
                scroll && scroll->viewport() == parent && !seen.isEmpty())
                seen = QRect(QPoint(), seen.size().boundedTo(parent->size()));
            else
                seen = seen.intersected(parent->rect());
        }
        // One pixel may be lost in either direction. If nothing is left the rectangle is empty,
        // which is below any real control's size and so is reported too.
        if (seen.width() < control->width() - kTouch || seen.height() < control->height() - kTouch)
            Fault(Describe(control, Text(control))
                  + QStringLiteral(" shows %1x%2 of its %3x%4 and no scroll bar brings the rest into view")
                        .arg(seen.width())
                        .arg(seen.height())
                        .arg(control->width())
                        .arg(control->height()));
    }

    void CheckHeight(QWidget* w)
    {
        const int font = w->fontMetrics().height();
        // Only the bare line height is asked for, without borders, so this catches controls
        // squashed by their layout and not merely tight ones.
        if (w->height() < font)
            Fault(Describe(w) + QStringLiteral(" is %1 px high, lower than its font (%2 px)").arg(w->height()).arg(font));
    }

    void CheckCells(QAbstractItemView* view)
    {
        QAbstractItemModel* model = view->model();
        if (!model)
            return;
        const QModelIndexList shown = ShownIndexes(view);
        // Runs ahead of the eliding exemption below, because a view that may shorten its texts
        // still must not show "***". One hit per view ends the whole test.
        for (const QModelIndex& index : shown) {
            const QString text = index.data().toString();
            if (text.contains(kMissingText)) {
                Fault(Describe(view, text) + QStringLiteral(" shows \"***\" in row %1").arg(index.row()));
                return;
            }
        }
        // Qt's own file dialog sizes its lists itself.
        if (Elides(view) || qobject_cast<QFileDialog*>(view->window()))
            return;
        for (const QModelIndex& index : shown)
            if (CutCell(view, index))
                return; // one per view is enough to find it
    }

    // A cell whose text and icon the view cannot show whole: narrower than
    // they are on one line, unless the view wraps them into the cell's
    // height; a cell past the view's edge counts as cut where the view
    // cannot scroll to it.
    bool CutCell(QAbstractItemView* view, const QModelIndex& index)
    {
        const QString text = index.data().toString();
        QRect room = view->visualRect(index);
        // Has to come before the cut at the viewport's edge: here an empty rectangle means a cell
        // that isn't laid out, while after the cut it means a column wholly out of reach, which
        // must count as a fault.
        if (text.isEmpty() || room.width() <= 0 || room.height() <= 0)
            return false;
        // A maximum of 0 means the view cannot scroll sideways. A cell from x = 180 to 259 in a
        // viewport of 200 px then has 20 px of room instead of 80.
        if (view->horizontalScrollBar()->maximum() == 0)
            room.setRight(std::min(room.right(), view->viewport()->width() - 1));
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
        QStyleOptionViewItem option = TViewOption::Of(view);
        // Asking the delegate that paints the cell takes in its icon, margins and font, which a
        // plain text width would miss.
        const QSize line = delegate->sizeHint(option, index);
        if (line.width() <= room.width())
            return false;
        if (option.features & QStyleOptionViewItem::WrapText) {
            // The delegate wraps at the width of the option's rectangle, so it needs the cell's
            // before the second hint. The cell passes only if the wrapped lines fit its height
            // too.
            option.rect = room;
            const QSize wrapped = delegate->sizeHint(option, index);
            if (wrapped.width() <= room.width() && wrapped.height() <= room.height())
                return false;
        }
        Fault(Describe(view, text) + QStringLiteral(" cuts row %1 column %2: needs %3x%4 px, has %5x%6")
                                         .arg(index.row())
                                         .arg(index.column())
                                         .arg(line.width())
                                         .arg(line.height())
                                         .arg(room.width())
                                         .arg(room.height()));
        return true;
    }

    // Widgets meant to lie over others: MDI children, focus and rubber-band
    // frames, size grips, and backdrops: bare widgets and frames (bevels)
    // and text-less labels (sketches) that controls are placed on.
    static bool MayOverlap(const QWidget* w)
    {
        if (qobject_cast<const QMdiSubWindow*>(w) || qobject_cast<const QFocusFrame*>(w)
            || qobject_cast<const QRubberBand*>(w) || qobject_cast<const QSizeGrip*>(w))
            return true;
        if (auto* label = qobject_cast<const QLabel*>(w))
            return label->text().isEmpty();
        // The types are compared exactly, so a subclass with its own meta object, such as a scroll
        // area, is no backdrop. A panel with child widgets isn't one either: lying over another
        // widget, it would hide real controls.
        const QMetaObject* type = w->metaObject();
        return (type == &QFrame::staticMetaObject || type == &QWidget::staticMetaObject)
            && w->findChildren<QWidget*>().isEmpty();
    }

    // Where a widget shows on its parent: a widget masking out part of
    // itself (a panel slid away but for its button) shows only its mask.
    static QRegion Footprint(const QWidget* w)
    {
        // The mask is in the widget's own coordinates and is moved by pos() to the parent's, where
        // geometry() already lies; otherwise the regions of two siblings could not be compared.
        return w->mask().isEmpty() ? QRegion(w->geometry()) : w->mask().translated(w->pos());
    }

    void CheckOverlaps(QWidget* parent)
    {
        if (qobject_cast<QMdiArea*>(parent->parentWidget()))
            return; // the MDI area's viewport: its children overlap by design
        QList<QWidget*> shown;
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Siblings on hidden pages and widgets without area cover nothing, and dropping them
            // here keeps the comparison of pairs short.
            if (w && w->isVisible() && !w->isWindow() && !w->size().isEmpty() && !MayOverlap(w))
                shown << w;
        }
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j) {
                // Both sides must exceed kTouch: a shared strip of 1x200 passes as touching
                // frames, while a shared patch of 2x2 is reported.
                const QRect both = (Footprint(shown[i]) & Footprint(shown[j])).boundingRect();
                if (both.width() > kTouch && both.height() > kTouch)
                    Fault(Describe(shown[i], Text(shown[i])) + QStringLiteral(" overlaps ")
                          + Describe(shown[j], Text(shown[j])));
            }
    }

    static QString Text(const QWidget* w)
    {
        if (auto* label = qobject_cast<const QLabel*>(w))
            return label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            return button->text();
        if (auto* edit = qobject_cast<const QLineEdit*>(w))
            return edit->text();
        // Describe leaves an empty text out, so other widgets are named by class, name and parents
        // alone.
        return QString();
    }

    QString window_;
    QWidget* root_ = nullptr;
};

// A page shown asks its layouts again one level up per pass of the event
// loop; a window that grows to its contents does so a pass later.
void Settle()
{
    for (int i = 0; i < 12; ++i)
        QCoreApplication::processEvents();
}

void VisitPages(QWidget* window, const std::function<void()>& visit, QList<QTabWidget*>& visited)
{
    // Visits the state as it stands first, then turns the pages. A single tab widget of three
    // pages is seen three times: once here and once for each page not shown at the start.
    visit();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        // A tab widget inside a page that isn't showing is passed over here and found by the
        // nested call once its page is up. The list is shared by all levels, so none is turned
        // twice and the recursion ends.
        if (!tabs->isVisible() || visited.contains(tabs))
            continue;
        visited << tabs;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            Settle();
            // The nested call does the visit for this page, after Settle, so that sizes are
            // measured when the layouts have come to rest.
            VisitPages(window, visit, visited);
        }
        // Puts the first page back before the loop goes on: the tab widgets inside it are next in
        // the list and would be skipped as invisible otherwise. The caller also gets its window
        // back on the page it had.
        tabs->setCurrentIndex(shown);
        Settle();
    }
}

} // namespace

QStringList LayoutFaults(QWidget* window, const QString& windowName)
{
    // Judges the pages now showing and turns none.
    TChecker checker(windowName);
    checker.Check(window);
    return checker.Faults;
}

QStringList LayoutFaultsOfAllPages(QWidget* window, const QString& windowName)
{
    TChecker checker(windowName);
    ForEachPage(window, [&] { checker.Check(window); });
    // Everything outside the tabs is checked again on each page, so its faults come back word for
    // word.
    checker.Faults.removeDuplicates();
    return checker.Faults;
}

void ForEachPage(QWidget* window, const std::function<void()>& visit)
{
    QList<QTabWidget*> visited;
    VisitPages(window, visit, visited);
}

// An MDI child is held against its work area and returns early. Any other window is held against
// the screen and main's bars, so main must not be null for it.
QStringList PlaceFaults(QWidget* window, const QMainWindow* main, const QString& windowName)
{
    const auto at = [](const QRect& r) {
        return QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    QStringList faults;
    const auto fault = [&](const QString& what) { faults << windowName + QStringLiteral(": ") + what; };
    if (auto* sub = MdiFrameOf(window); sub && sub->mdiArea()) {
        const QRect area = sub->mdiArea()->viewport()->rect();
        if (!area.contains(sub->geometry()))
            fault(QStringLiteral("window %1 reaches past the work area %2").arg(at(sub->geometry()), at(area)));
        return faults;
    }
    const QRect frame = window->frameGeometry();
    // Without a screen there is nothing to compare with, and the test is skipped instead of
    // reported.
    const QScreen* screen = window->screen();
    if (screen && !screen->availableGeometry().contains(frame))
        fault(QStringLiteral("window %1 reaches past the screen %2").arg(at(frame), at(screen->availableGeometry())));
    // Only tool bars directly under the main window are taken; one inside a panel is not among its
    // bars.
    QList<const QWidget*> bars;
    if (main->menuWidget())
        bars << main->menuWidget();
    for (const QToolBar* bar : main->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        bars << bar;
    // frameGeometry() of a free window is in screen coordinates, so each bar is mapped there
    // before the two are compared. The first bar covered is enough, and the loop stops.
    for (const QWidget* bar : bars)
        if (bar->isVisible() && QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()).intersects(frame)) {
            fault(QStringLiteral("window %1 lies over the main window's %2").arg(at(frame), bar->objectName()));
            break;
        }
    return faults;
}

QSize TestScreen()
{
    // Expects two positive numbers, as in "1280x800". An unset variable, a missing part or a word
    // that isn't a number, which toInt turns into 0, falls back to kDesignScreen.
    const QStringList wh = QString::fromLocal8Bit(qgetenv("TARSIL_TEST_SCREEN")).split(u'x');
    if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
        return QSize(wh[0].toInt(), wh[1].toInt());
    return kDesignScreen;
}

QStringList SizeFaults(QWidget* window, const QString& windowName)
{
    // Starts with the values for a free window, borders included, and replaces both together for
    // an MDI child, so size and room stay in step.
    QSize size = window->frameGeometry().size();
    QSize room = window->screen() ? window->screen()->availableGeometry().size() : TestScreen();
    if (auto* sub = MdiFrameOf(window); sub && sub->mdiArea()) {
        size = sub->size();
        room = sub->mdiArea()->viewport()->size();
    }
    // Bounding leaves the size unchanged only if both sides fit: 800x600 in a room of 1024x580
    // becomes 800x580, differs, and is reported.
    if (size.boundedTo(room) == size)
        return {};
    return {windowName
            + QStringLiteral(": window is %1x%2, larger than its work area %3x%4")
                  .arg(size.width())
                  .arg(size.height())
                  .arg(room.width())
                  .arg(room.height())};
}

namespace {

// The screen's description, removed when the test program ends: the
// platform reads it as the application starts.
struct TScreenFile {
    QString path;
    ~TScreenFile()
    {
        if (!path.isEmpty())
            QFile::remove(path);
    }
};

} // namespace

void UseDesignScreenOffscreen()
{
    // Goes on only when the variable is unset, empty or plainly "offscreen". The value set at the
    // end no longer equals that, so a second call changes nothing.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return; // a real display: its own screen
    // Static, so that the file outlives this function and is removed when the program exits
    // normally.
    static TScreenFile screenFile;
    // The process number keeps test programs running side by side from overwriting each other's
    // file; it can be had before an application object exists.
    const QString path = QDir::temp().filePath(QStringLiteral("tarsil-design-screen-%1.json").arg(QCoreApplication::applicationPid()));
    // Recorded before the file is opened, so it is cleaned up whichever way the function leaves.
    screenFile.path = path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QStringLiteral(R"({"screens": [{"name": "design", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(TestScreen().width())
                   .arg(TestScreen().height())
                   .toUtf8());
    file.close();
    // Comes after close(), when the contents are written out; if the file could not be opened, the
    // variable stays as it was.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
}

QStringList CutPageFaults(QWidget* window, const QString& windowName)
{
    QRect frame = window->frameGeometry();
    // Without a screen the area is a null rectangle, which contains nothing, so a free window then
    // gives no faults.
    QRect area = window->screen() ? window->screen()->availableGeometry() : QRect();
    if (auto* sub = MdiFrameOf(window); sub && sub->mdiArea()) {
        frame = sub->geometry();
        area = sub->mdiArea()->viewport()->rect();
    }
    QStringList faults;
    for (const QScrollArea* scroll : window->findChildren<QScrollArea*>()) {
        if (!scroll->isVisible() || !scroll->widget())
            continue;
        // What the viewport lacks of the page on each side, with a surplus counted as 0: a 600x500
        // page in a 620x400 viewport lacks 0x100.
        const QSize missing = (scroll->widget()->size() - scroll->viewport()->size()).expandedTo(QSize(0, 0));
        // Lets the window grow right and down by what is missing, from where it stands. With 0x100
        // missing, a 640x450 frame at (0, 0) would be 640x550: in an 800x600 area that fits, so
        // the scrolling was needless and is reported; in 800x500 it is accepted.
        if (missing == QSize(0, 0) || !area.contains(frame.adjusted(0, 0, missing.width(), missing.height())))
            continue;
        faults << windowName
                      + QStringLiteral(": %1 shows %2x%3 of its %4x%5 page although the work area has room for it whole")
                            .arg(Describe(scroll))
                            .arg(scroll->viewport()->width())
                            .arg(scroll->viewport()->height())
                            .arg(scroll->widget()->width())
                            .arg(scroll->widget()->height());
    }
    return faults;
}
