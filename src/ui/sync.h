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

// A new request of the player's for a window (its menu entry or button) brings it to the front and
// gives it the keyboard: raising it only when it appears would leave a window that went behind
// the main window there for good. `gezeigt` is the request the window answered last.
inline void vorholenFalls(QWidget* w, const Window& m, uint32_t& gezeigt) {
    if (m.vorgeholt == gezeigt)
        return;
    gezeigt = m.vorgeholt;
    if (m.visible) {
        w->raise();
        w->activateWindow();
    }
}

// A label rendered from its model. It remembers what it last showed, so that a tick with nothing
// new compares a few bytes per label and builds no Qt string at all.
class LabelView {
public:
    LabelView() = default;
    explicit LabelView(QLabel* w) : w_(w) {}
    QLabel* widget() const { return w_; }

    void sync(const Label& m) {
        if (!init_ || m.caption != text_) {
            text_ = m.caption;
            w_->setText(qs(text_));
        }
        if (!init_ || m.foreColour != colour_) {
            colour_ = m.foreColour;
            QPalette p = w_->palette();
            p.setColor(QPalette::Active, QPalette::WindowText, qcolour(colour_));
            p.setColor(QPalette::Inactive, QPalette::WindowText, qcolour(colour_));
            w_->setPalette(p);
        }
        if (!init_ || m.enabled != enabled_) {
            enabled_ = m.enabled;
            w_->setEnabled(enabled_);
        }
        init_ = true;
    }

private:
    QLabel* w_ = nullptr;
    std::string text_;
    Rgb colour_ = 0;
    bool enabled_ = true;
    bool init_ = false;
};

}  // namespace wl::ui
