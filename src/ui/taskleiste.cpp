#include "ui/taskleiste.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef WENDLINIE_X11
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#endif

namespace wl::ui {

#ifdef WENDLINIE_X11
namespace {

xcb_atom_t atomVon(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t frage =
        xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(c, frage, nullptr);
    const xcb_atom_t atom = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(antwort);
    return atom;
}

// Whether the window's _NET_WM_STATE already holds the atom.
bool hatZustand(xcb_connection_t* c, xcb_window_t w, xcb_atom_t zustand, xcb_atom_t atom) {
    const xcb_get_property_cookie_t frage =
        xcb_get_property(c, 0, w, zustand, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t* antwort = xcb_get_property_reply(c, frage, nullptr);
    bool da = false;
    if (antwort && antwort->format == 32 && antwort->type == XCB_ATOM_ATOM) {
        const auto* werte = static_cast<const xcb_atom_t*>(xcb_get_property_value(antwort));
        const int n = xcb_get_property_value_length(antwort) / 4;
        for (int i = 0; i < n && !da; ++i)
            da = werte[i] == atom;
    }
    std::free(antwort);
    return da;
}

}  // namespace
#endif

void ausDerTaskleiste(QWidget* fenster) {
#ifdef WENDLINIE_X11
    // Only on the X11 platform itself: the offscreen platform offers the interface too, without
    // a connection behind it.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !fenster ||
        !fenster->isWindow())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c == nullptr)
        return;
    // Before the window is mapped the state is a plain property of it, which Qt keeps and adds
    // its own states to when it maps the window.
    const auto w = static_cast<xcb_window_t>(fenster->winId());
    const xcb_atom_t zustand = atomVon(c, "_NET_WM_STATE");
    const xcb_atom_t ohneTaskleiste = atomVon(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (zustand == XCB_ATOM_NONE || ohneTaskleiste == XCB_ATOM_NONE ||
        hatZustand(c, w, zustand, ohneTaskleiste))
        return;
    xcb_change_property(c, XCB_PROP_MODE_APPEND, w, zustand, XCB_ATOM_ATOM, 32, 1, &ohneTaskleiste);
    xcb_flush(c);
#else
    (void)fenster;
#endif
}

}  // namespace wl::ui
