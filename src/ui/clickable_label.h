#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace wl::ui {

// A label that reports a click: the clock, the track labels, the announcement labels.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            emit clicked();
        QLabel::mousePressEvent(e);
    }
};

}  // namespace wl::ui
