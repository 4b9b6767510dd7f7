/*
 * Draws the program's pictures in code with QPainter: the logo with its title, the window icon,
 * and one icon per button picture. logoPixmap and windowIcon each paint a single-track line with a
 * passing loop and a green and a red signal lamp, in the navy and signal green declared here.
 * knopfIcon renders zeichne's drawing, laid out on a 48-unit grid, at two pixel sizes into one
 * QIcon. Each call paints a fresh pixmap.
 */
#include "ui/artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace wl::ui {

namespace {
const QColor kNavy(0, 0, 128);
const QColor kSignalGreen(0, 160, 0);
}  // namespace

QPixmap logoPixmap(int width, int height) {
    // Twice the requested size with a device pixel ratio of 2, so Qt treats the result as width ×
    // height logical pixels and all coordinates below stay in those units; logoPixmap(200, 60)
    // gives 400 × 120 device pixels drawn in a 200 × 60 space.
    QPixmap pm(width * 2, height * 2);
    pm.setDevicePixelRatio(2.0);
    // A new QPixmap's contents are undefined, so it is cleared to transparent before painting.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    // The single track with its passing loop, as the line looks on the diagram.
    const double y = height * 0.72;
    const double loop = height * 0.18;
    // The pen width follows the height but never goes below 2: height 60 gives 2, height 90 gives
    // 3.
    QPen track(kNavy, std::max(2.0, height / 30.0), Qt::SolidLine, Qt::RoundCap);
    p.setPen(track);
    p.drawLine(QPointF(width * 0.04, y), QPointF(width * 0.96, y));
    // The loop leaves the track at 30 % of the width, reaches its full height at 38 %, runs level
    // to 62 % and rejoins at 70 %.
    QPainterPath path;
    path.moveTo(width * 0.30, y);
    path.lineTo(width * 0.38, y - loop);
    path.lineTo(width * 0.62, y - loop);
    path.lineTo(width * 0.70, y);
    p.drawPath(path);

    // Two signals: green for the train that may go, red for the one that waits in the loop.
    auto signal = [&](double x, double top, const QColor& c) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(c);
        p.drawEllipse(QPointF(x, top), height * 0.055, height * 0.055);
    };
    // Green lamp over the main track, left of the loop.
    signal(width * 0.22, y - height * 0.12, kSignalGreen);
    // Red lamp over the level stretch of the loop, drawn above the loop line rather than the main
    // track.
    signal(width * 0.66, y - loop - height * 0.12, Qt::red);

    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The font's pixel size is 36 % of the height, truncated to an int; the text is centred in the
    // top 48 % band, above the track.
    f.setPixelSize(static_cast<int>(height * 0.36));
    p.setFont(f);
    p.setPen(kNavy);
    p.drawText(QRectF(0, 0, width, height * 0.48), Qt::AlignCenter, QStringLiteral("Wendlinie"));
    return pm;
}

QIcon windowIcon() {
    // A fixed 64 × 64 picture with no device pixel ratio.
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kNavy);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    // The same track-and-loop shape as the logo, drawn white on the navy square.
    p.drawLine(QPointF(8, 44), QPointF(56, 44));
    p.drawLine(QPointF(20, 44), QPointF(26, 30));
    p.drawLine(QPointF(26, 30), QPointF(38, 30));
    p.drawLine(QPointF(38, 30), QPointF(44, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 200, 0));
    p.drawEllipse(QPointF(16, 18), 6, 6);
    p.setBrush(Qt::red);
    p.drawEllipse(QPointF(48, 18), 6, 6);
    return QIcon(pm);
}

namespace {

// Every button picture is drawn on a 48 × 48 grid and scaled by Qt.
void zeichne(QPainter& p, Knopfbild bild) {
    // The thick pen is the default for every picture; the thin one draws outlines and fine detail.
    const QPen linie(kNavy, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen duenn(kNavy, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(linie);
    p.setBrush(Qt::NoBrush);
    switch (bild) {
        // Draws nothing, so the icon stays fully transparent.
        case Knopfbild::Keins:
            break;
        case Knopfbild::Pause:
            p.setPen(Qt::NoPen);
            p.setBrush(kNavy);
            p.drawRoundedRect(QRectF(13, 10, 8, 28), 2, 2);
            p.drawRoundedRect(QRectF(27, 10, 8, 28), 2, 2);
            break;
        case Knopfbild::Telefon: {
            // A handset: two ear pieces joined by a curved grip.
            QPainterPath grip;
            grip.moveTo(12, 18);
            grip.cubicTo(12, 8, 36, 8, 36, 18);
            p.setPen(QPen(kNavy, 5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(grip);
            p.setPen(Qt::NoPen);
            p.setBrush(kNavy);
            p.drawRoundedRect(QRectF(6, 16, 12, 7), 3, 3);
            p.drawRoundedRect(QRectF(30, 16, 12, 7), 3, 3);
            // The cradle below.
            p.drawRoundedRect(QRectF(10, 28, 28, 12), 3, 3);
            p.setBrush(Qt::white);
            // Six white dots in two rows of three, at x = 17, 24, 31 and y = 32, 36.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c)
                    p.drawEllipse(QPointF(17 + 7 * c, 32 + 4 * r), 1.3, 1.3);
            break;
        }
        case Knopfbild::Stoerung:
            // A signal head whose lamp is being mended.
            p.drawLine(QPointF(16, 44), QPointF(16, 26));
            p.setBrush(kNavy);
            p.drawRoundedRect(QRectF(9, 4, 14, 24), 4, 4);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::red);
            p.drawEllipse(QPointF(16, 11), 3.5, 3.5);
            p.setBrush(kSignalGreen);
            p.drawEllipse(QPointF(16, 21), 3.5, 3.5);
            p.setPen(QPen(QColor(90, 90, 90), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(27, 41), QPointF(38, 28));
            p.setPen(QPen(QColor(90, 90, 90), 3));
            p.setBrush(Qt::NoBrush);
            // Qt gives arc angles in sixteenths of a degree; this arc starts at 200° and spans
            // 270°.
            p.drawArc(QRectF(34, 19, 11, 11), 200 * 16, 270 * 16);
            break;
        case Knopfbild::Nothalt: {
            QPolygonF acht;
            for (int i = 0; i < 8; ++i) {
                // The eight corners lie at 22.5° + 45° · i on a circle of radius 20 around (24,
                // 24), so the octagon's edges are horizontal and vertical.
                const double a = (22.5 + 45 * i) * M_PI / 180;
                acht << QPointF(24 + 20 * std::cos(a), 24 + 20 * std::sin(a));
            }
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(QColor(210, 0, 0));
            p.drawPolygon(acht);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(12, 21, 24, 6));
            break;
        }
        case Knopfbild::ZugInfo:
            // A timetable sheet.
            p.setPen(duenn);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 5, 30, 38));
            for (int r = 0; r < 5; ++r) {
                // The five rows fall at y = 13, 19.5, 26, 32.5 and 39.
                const double y = 13 + 6.5 * r;
                p.drawLine(QPointF(13, y), QPointF(21, y));
                p.drawLine(QPointF(25, y), QPointF(35, y));
            }
            break;
        case Knopfbild::StreckenInfo:
            // The line with a kilometre post.
            p.drawLine(QPointF(4, 34), QPointF(44, 34));
            p.setPen(duenn);
            // Ticks at x = 8, 16, 24, 32 and 40.
            for (int x = 8; x <= 40; x += 8)
                p.drawLine(QPointF(x, 31), QPointF(x, 37));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(16, 6, 16, 12));
            p.drawLine(QPointF(24, 18), QPointF(24, 30));
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 6, QFont::Bold));
            p.drawText(QRectF(16, 6, 16, 12), Qt::AlignCenter, QStringLiteral("km"));
            break;
        case Knopfbild::GleisInfo:
            // A passing loop with an information mark.
            p.drawLine(QPointF(4, 38), QPointF(44, 38));
            p.drawLine(QPointF(12, 38), QPointF(18, 30));
            p.drawLine(QPointF(18, 30), QPointF(30, 30));
            p.drawLine(QPointF(30, 30), QPointF(36, 38));
            p.setPen(Qt::NoPen);
            p.setBrush(kNavy);
            p.drawEllipse(QPointF(24, 13), 10, 10);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(24, 8), 1.8, 1.8);
            p.drawRect(QRectF(22.5, 11, 3, 9));
            break;
        case Knopfbild::Grafik: {
            // Height profile over the line.
            p.setPen(duenn);
            p.drawLine(QPointF(6, 6), QPointF(6, 42));
            p.drawLine(QPointF(6, 42), QPointF(44, 42));
            p.setPen(QPen(QColor(128, 64, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The brown line draws the height profile.
            QPolygonF hoehe{{8, 26}, {16, 22}, {22, 22}, {28, 34}, {34, 30}, {42, 16}};
            p.drawPolyline(hoehe);
            p.setPen(QPen(Qt::blue, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            // The blue stepped line draws a speed band below the profile.
            QPolygonF tempo{{8, 36}, {18, 36}, {18, 31}, {30, 31}, {30, 38}, {42, 38}};
            p.drawPolyline(tempo);
            break;
        }
        case Knopfbild::Auswertung:
            p.setPen(duenn);
            p.drawLine(QPointF(6, 42), QPointF(44, 42));
            p.setPen(Qt::NoPen);
            p.setBrush(kNavy);
            p.drawRect(QRectF(10, 26, 7, 16));
            p.setBrush(kSignalGreen);
            p.drawRect(QRectF(21, 12, 7, 30));
            p.setBrush(Qt::red);
            p.drawRect(QRectF(32, 20, 7, 22));
            break;
        case Knopfbild::Ende:
            // A door and the way out.
            p.setPen(duenn);
            p.setBrush(QColor(230, 230, 240));
            p.drawRect(QRectF(8, 6, 20, 36));
            p.setBrush(kNavy);
            p.drawEllipse(QPointF(23, 25), 1.8, 1.8);
            p.setPen(linie);
            p.drawLine(QPointF(24, 24), QPointF(42, 24));
            p.drawLine(QPointF(35, 17), QPointF(42, 24));
            p.drawLine(QPointF(35, 31), QPointF(42, 24));
            break;
    }
}

}  // namespace

QIcon knopfIcon(Knopfbild bild) {
    QIcon icon;
    // Two sizes go into one icon, so Qt can pick the closer one for normal and high-density
    // screens.
    for (int size : {48, 96}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Scales the 48-unit grid to the pixmap: factor 1 at 48 pixels, 2 at 96.
        p.scale(size / 48.0, size / 48.0);
        zeichne(p, bild);
        // Painting is ended before the pixmap is added to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace wl::ui
