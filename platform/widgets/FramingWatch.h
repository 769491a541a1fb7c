#pragma once
// The window manager's late reports on a window just shown: until it has
// framed the window, it may report the window where it was first shown
// after the program moved it, and its frame margins are not known. The
// watch gives the program's place the last word and, once the window is
// framed, sets the placer's place again with the margins now known and
// keeps the window inside the work area.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QEvent;
class QMdiArea;
class QWidget;

class TFramingWatch : public QObject {
public:
    TFramingWatch(const QMdiArea* area, QObject* parent);

    // window shown, with the frame the placer gave it (null when its own
    // code placed it): watched until the window manager has framed it, a
    // second at most.
    void Watch(QWidget* window, const QRect& placed);
    // Whether a window shown is not framed yet.
    bool Watching() const { return !awaited_.isEmpty(); }
    // A move, resize or hide of a top-level window, the program's or the
    // window system's.
    void Report(QWidget* window, const QEvent* e);

private:
    void Framed(QWidget* window);

    const QMdiArea* area_;
    // Windows shown and not framed by the window manager yet, each with the
    // frame the placer gave it (null when their own code placed them), its
    // inside then, the inside the program last asked for, those it asked
    // for before, the last place the window system said it lies at that
    // gave way to the last asked, and how often one did.
    struct TAwaited {
        QPointer<QWidget> window;
        QRect frame;
        QRect inside;
        QRect asked;
        QList<QRect> before;
        QRect refused;
        int gaveWay = 0;
    };
    QList<TAwaited> awaited_;
};
