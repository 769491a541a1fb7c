/*
 * Gives a window the flags of a dialog and an event filter, owned by that window, which fixes its
 * size on show and on later layout requests.
 */
#include "DialogBorder.h"

#include <QEvent>
#include <QWidget>

namespace {

// Fixes a window's size as it is shown, and again where its contents
// come to need more.
class TFixedBorder : public QObject {
public:
    explicit TFixedBorder(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::Show || (e->type() == QEvent::LayoutRequest && window->isVisible()))
            Fix(window);
        return false;
    }

private:
    static void Fix(QWidget* window)
    {
        // Takes the larger of each side, so it never shrinks: 300 by 200 with a hint of 280 by 240
        // becomes 300 by 240.
        const QSize size = window->size().expandedTo(window->minimumSizeHint());
        if (window->minimumSize() != size || window->maximumSize() != size)
            window->setFixedSize(size);
    }
};

} // namespace

void SetDialogBorder(QWidget* window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    new TFixedBorder(window);
}
