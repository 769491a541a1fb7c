#pragma once
// Base of the program's MDI child and task windows: a default close
// action, the print protocol the main window drives through the messages
// WM_FORMCANPRINT / WM_FORMPRINT, and a hook that refills the controls from
// the window's data object.
#include <QRect>
#include <QWidget>

class QMdiSubWindow;

constexpr int WM_FORMCANPRINT = 1031; // WM_USER + 7, answer 1 when the window can print
constexpr int WM_FORMPRINT = 1032;    // WM_USER + 8

class TVuxForm : public QWidget {
    Q_OBJECT
public:
    enum TCloseAction { caNone, caHide, caFree, caMinimize };
    Q_ENUM(TCloseAction)

private:
    Q_PROPERTY(TCloseAction DefaultCloseAction READ DefaultCloseAction WRITE SetDefaultCloseAction)
    // The window's place as the property savers name it; an MDI child's is
    // that of its frame in the MDI area, a top-level window's that of its
    // inside, which stays where it is put whether or not the window manager
    // has framed the window yet (its frame would creep by its margins).
    // While the window is maximised, or lies where "Kaskada" or "Kafle" put
    // it, its place is the normal one it had before.
    Q_PROPERTY(int Left READ Left WRITE SetLeft STORED false)
    Q_PROPERTY(int Top READ Top WRITE SetTop STORED false)
    Q_PROPERTY(int Width READ Width WRITE SetWidth STORED false)
    Q_PROPERTY(int Height READ Height WRITE SetHeight STORED false)

public:
    explicit TVuxForm(QWidget* parent = nullptr);
    // A window freed by whoever owns it (its task, another window) takes its
    // MDI frame along, so no empty frame is left behind.
    ~TVuxForm() override;

    TCloseAction DefaultCloseAction() const { return defaultCloseAction_; }
    void SetDefaultCloseAction(TCloseAction value) { defaultCloseAction_ = value; }

    int Left() const { return NormalPlace().x(); }
    int Top() const { return NormalPlace().y(); }
    int Width() const { return NormalPlace().width(); }
    int Height() const { return NormalPlace().height(); }
    // The place the window has when it is neither maximised nor arranged.
    QRect NormalPlace() const;
    // Whether the window has had a normal place (one opened maximised may
    // never have had one).
    bool HasNormalPlace() const { return normalPlace_.isValid() || AtNormalPlace(); }
    // Whether the window lies at its normal place now.
    bool AtNormalPlace() const;
    // A window kept while closed, shown again, takes its normal place back.
    void ReturnToNormalPlace();
    void SetLeft(int value) { MoveTo(QPoint(value, Top())); }
    void SetTop(int value) { MoveTo(QPoint(Left(), value)); }
    void SetWidth(int value) { Frame()->resize(value, Height()); }
    void SetHeight(int value) { Frame()->resize(Width(), value); }

    // Prints what the window shows; empty here.
    virtual void PrintView();
    // Whether PrintView does anything; false here.
    virtual bool CanPrint();
    // Refills the controls from the window's data object; empty here.
    virtual void RefreshView();

    // The close handler: sets action to DefaultCloseAction. Descendants that
    // handle closing set action first and then call this or their base.
    virtual void FormClose(QObject* sender, TCloseAction& action);
    // Asked before closing; false keeps the window open.
    virtual bool CloseQuery();

    QMdiSubWindow* MdiSubWindow() const;
    bool IsMdiChild() const { return MdiSubWindow() != nullptr; }
    // The MDI frame of an MDI child, else the window itself.
    QWidget* Frame() const;

    // An MDI child hides and shows with its frame, so it can be hidden and
    // shown again like any window.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* e) override;
    // The frame's moves and sizes: the normal place follows them.
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Moves the place named by Left and Top.
    void MoveTo(const QPoint& place);
    void closeEvent(QCloseEvent* e) override;

private:
    void FollowPlace();

    TCloseAction defaultCloseAction_ = caFree;
    QRect normalPlace_;
    bool arranged_ = false; // placed by "Kaskada" or "Kafle" since
};

// What the user typed into the focused control of form and has not left
// yet is taken as a Tab would take it (the control loses the focus and has
// it back), so a save, print or close question sees it.
void CommitTypedText(QWidget* form);
// Asks a window whether it can print (WM_FORMCANPRINT answered 1).
bool FormCanPrint(QWidget* form);
// Asks a window to print (WM_FORMPRINT), after CommitTypedText.
void FormPrint(QWidget* form);
