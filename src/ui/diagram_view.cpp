/*
 * Paints the signal-box diagram from the screen model. The layout tables give each element's place
 * in twips and a member pointer into `Screen`, from which colour and visibility are read. `sync`
 * takes a snapshot of every element's colour and visibility in table order and repaints only when
 * it differs from the last one shown. `paintEvent` redraws only elements that touch the exposed
 * rectangle, painting in 100 % coordinates under a scale to the zoom.
 */
#include "ui/diagram_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "interlocking/layout.h"
#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

namespace {

// 15 twips make one pixel at 100 %: 3840 twips become 256.
QPointF punkt(int x, int y) {
    return QPointF(x / 15.0, y / 15.0);
}

// Hidden elements all record the same value, so a colour change while hidden causes no repaint.
uint32_t merke(Rgb colour, bool visible) {
    return visible ? colour : 0xFF000000u;
}

}  // namespace

DiagramView::DiagramView(QWidget* parent, const Screen& ui) : QWidget(parent), ui_(ui) {
    // Clicks pass through to the controls lying over the view.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The view paints the panel's white itself, so Qt need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    shown_.reserve(128);
    scratch_.reserve(128);
    // A first snapshot at construction means the first `sync` repaints only on a real change.
    snapshot(shown_);
}

// Both buffers are filled from the same tables in the same order, so they can be compared element
// by element.
void DiagramView::snapshot(std::vector<uint32_t>& out) const {
    out.clear();
    for (const DiagramLine& l : kDiagramLines)
        out.push_back(merke((ui_.*l.member).colour, (ui_.*l.member).visible));
    for (const DiagramLine& l : kDiagramCrossings)
        out.push_back(merke((ui_.*l.member).colour, (ui_.*l.member).visible));
    for (const DiagramSignal& s : kDiagramSignals)
        out.push_back(merke((ui_.*s.member).fillColour, (ui_.*s.member).visible));
    for (const DiagramPlatform& s : kDiagramPlatforms)
        out.push_back(merke((ui_.*s.member).fillColour, (ui_.*s.member).visible));
}

void DiagramView::sync() {
    snapshot(scratch_);
    if (scratch_ != shown_) {
        // Swapping keeps both buffers' storage, so a sync allocates nothing.
        shown_.swap(scratch_);
        update();
    }
}

void DiagramView::setZoom(double z) {
    if (z == zoom_)
        return;
    zoom_ = z;
    update();
}

void DiagramView::paintEvent(QPaintEvent* e) {
    // Most repaints are a few labels of the lists that changed their text; only what lies under
    // them is drawn again. The painter works in the 100 % layout and scales to the zoom.
    const QRectF bereich(e->rect().x() / zoom_, e->rect().y() / zoom_, e->rect().width() / zoom_,
                         e->rect().height() / zoom_);
    auto trifft = [&bereich](QPointF a, QPointF b) {
        // The box is widened by 4 units on each side, so wide lines just outside the area still
        // count.
        return QRectF(a, b).normalized().adjusted(-4, -4, 4, 4).intersects(bereich);
    };
    QPainter p(this);
    p.scale(zoom_, zoom_);
    // With the opaque-paint attribute set, this fill must cover the whole exposed area; the extra
    // unit covers rounding at the scaled edges.
    p.fillRect(bereich.adjusted(-1, -1, 1, 1), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);

    // The frame of the lists: under the diagram, between the train list and the restrictions,
    // under the restrictions and the summary, between those two.
    p.setPen(QPen(Qt::black, 1));
    // The frame lines are not tested against the area; the painter clips them.
    p.drawLine(punkt(0, 3840), punkt(13440, 3840));
    p.drawLine(punkt(6720, 3840), punkt(6720, 8160));
    p.drawLine(punkt(6720, 5640), punkt(13440, 5640));
    p.drawLine(punkt(11280, 3840), punkt(11280, 5640));

    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    // A caption occupies a box of 2400 by 255 twips.
    for (const DiagramCaption& c : kDiagramCaptions) {
        if (!trifft(punkt(c.x, c.y), punkt(c.x + 2400, c.y + 255)))
            continue;
        p.setPen(qcolour(c.colour));
        p.drawText(QRectF(punkt(c.x, c.y), QSizeF(px(2400), px(255))), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromUtf8(c.text));
    }

    auto linie = [&p, &trifft, this](const DiagramLine& l) {
        const Line& m = ui_.*l.member;
        if (!m.visible || !trifft(punkt(l.x1, l.y1), punkt(l.x2, l.y2)))
            return;
        p.setPen(QPen(qcolour(m.colour), l.width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(punkt(l.x1, l.y1), punkt(l.x2, l.y2));
    };
    for (const DiagramLine& l : kDiagramLines)
        linie(l);

    // Platforms and signals are tested only for visibility, not against the area.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const DiagramPlatform& b : kDiagramPlatforms) {
        const Shape& m = ui_.*b.member;
        if (!m.visible)
            continue;
        p.setPen(QPen(qcolour(kBahnsteigRand), 1));
        p.setBrush(qcolour(m.fillColour));
        p.drawRect(rectTw(b.x, b.y, b.w, b.h));
    }
    for (const DiagramSignal& s : kDiagramSignals) {
        const Shape& m = ui_.*s.member;
        if (!m.visible)
            continue;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(qcolour(m.fillColour));
        // A rectangle drawn with a 1-pixel pen covers one pixel more than its size, so it is
        // shrunk by one to stay within its box.
        p.drawRect(rectTw(s.x, s.y, s.w, s.h).adjusted(0, 0, -1, -1));
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Crossings are drawn last, over the track lines and rectangles.
    for (const DiagramLine& l : kDiagramCrossings)
        linie(l);
}

}  // namespace wl::ui
