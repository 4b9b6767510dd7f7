#pragma once

#include <QFont>
#include <QRect>

namespace wl::ui {

// The game gives every size and position in twips (1/1440 inch, 15 to a pixel at 96 dpi). Qt's
// device-independent pixels already follow the screen's scale factor, so one conversion here keeps
// the layout on normal and high-DPI screens alike.
inline int px(int twips) {
    return (twips + 7) / 15;
}
inline QRect rectTw(int x, int y, int w, int h) {
    return QRect(px(x), px(y), px(w), px(h));
}

// The face the panel and the small windows were laid out for, a small sans-serif of 8 points;
// Liberation Sans has the metrics of the classic one. Their controls sit at fixed places, so a
// larger desktop font would run out of them. Menus, message boxes and the windows with a layout of
// their own take the desktop's font at its size.
inline QFont panelSchrift() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8.25);
    return f;
}

// A bold face that sets only the weight: family and size stay the window's, which follow the zoom
// step.
inline QFont fett() {
    QFont f;
    f.setBold(true);
    return f;
}

}  // namespace wl::ui
