/*
 * Keeps Qt's transient parent and the X11 property WM_TRANSIENT_FOR in step for a window already
 * on the screen. SetTransientFor records the parent in Qt first, whatever the platform, then
 * writes the property itself over Qt's own connection.
 */
#include "TransientFor.h"

#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* X11Connection()
{
    // Null where Qt does not run on X11, on Wayland for one; SetTransientFor then stops after
    // telling Qt.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, false, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    // An xcb reply belongs to the caller. After a failed request it is null, which free takes.
    free(reply);
    return atom;
}

// The program's client leader, which Qt names as the transient parent of a
// dialog or tool window without one.
xcb_window_t ClientLeader(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_atom_t leader = Atom(c, "WM_CLIENT_LEADER");
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, false, window, leader, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    xcb_window_t found = XCB_WINDOW_NONE;
    // A window without the property still gets a reply, of length 0, so found stays
    // XCB_WINDOW_NONE.
    if (reply && xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
        found = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    free(reply);
    return found;
}

} // namespace

void SetTransientFor(QWindow* window, QWindow* parent)
{
    if (window->transientParent() == parent)
        return;
    window->setTransientParent(parent);
    xcb_connection_t* c = X11Connection();
    if (!c || !window->handle() || !window->isVisible())
        return;
    const auto xWindow = xcb_window_t(window->winId());
    const xcb_window_t transientFor = parent ? xcb_window_t(parent->winId()) : ClientLeader(c, xWindow);
    if (transientFor == XCB_WINDOW_NONE)
        xcb_delete_property(c, xWindow, XCB_ATOM_WM_TRANSIENT_FOR);
    else
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, xWindow, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &transientFor);
    // xcb buffers requests; unflushed, the change could wait for some later one.
    xcb_flush(c);
}
