#pragma once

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

}  // namespace wl::ui
