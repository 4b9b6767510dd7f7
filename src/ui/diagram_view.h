#pragma once

#include <QWidget>
#include <vector>

#include "core/screen.h"

namespace wl::ui {

// The painted part of the signal box: the track lines, signals, platforms and level crossings of
// the diagram, the station names, and the thin lines that frame the lists below. It lies under
// every control of the main window and repaints only when a colour it shows has changed.
class DiagramView : public QWidget {
    Q_OBJECT
public:
    DiagramView(QWidget* parent, const Screen& ui);
    void sync();
    // The main window's zoom: the diagram is drawn anew at that scale.
    void setZoom(double z);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // Colour and visibility of every painted element, in the order of the layout tables.
    void snapshot(std::vector<uint32_t>& out) const;

    const Screen& ui_;
    double zoom_ = 1.0;
    std::vector<uint32_t> shown_;
    std::vector<uint32_t> scratch_;
};

}  // namespace wl::ui
