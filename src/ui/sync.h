#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>

#include "core/screen.h"

namespace wl::ui {

// Rendering touches a widget only when its value changed: a tick must stay cheap, and Qt repaints
// whatever it is told to set.

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

inline void setText(QLabel* w, const std::string& text) {
    QString t = qs(text);
    if (w->text() != t)
        w->setText(t);
}

inline void setText(QAbstractButton* w, const std::string& text) {
    QString t = qs(text);
    if (w->text() != t)
        w->setText(t);
}

inline void setShown(QWidget* w, bool visible) {
    if (w->isVisible() != visible)
        w->setVisible(visible);
}

inline void setEnabled(QWidget* w, bool enabled) {
    if (w->isEnabled() != enabled)
        w->setEnabled(enabled);
}

inline QColor qcolour(Rgb c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

inline void setForeColour(QLabel* w, Rgb c) {
    QColor qc = qcolour(c);
    QPalette p = w->palette();
    if (p.color(QPalette::WindowText) != qc) {
        p.setColor(QPalette::WindowText, qc);
        w->setPalette(p);
    }
}

}  // namespace wl::ui
