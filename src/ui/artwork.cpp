#include "ui/artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace wl::ui {

namespace {
const QColor kNavy(0, 0, 128);
const QColor kSignalGreen(0, 160, 0);
}  // namespace

QPixmap logoPixmap(int width, int height) {
    QPixmap pm(width * 2, height * 2);
    pm.setDevicePixelRatio(2.0);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    // The single track with its passing loop, as the line looks on the diagram.
    const double y = height * 0.72;
    const double loop = height * 0.18;
    QPen track(kNavy, std::max(2.0, height / 30.0), Qt::SolidLine, Qt::RoundCap);
    p.setPen(track);
    p.drawLine(QPointF(width * 0.04, y), QPointF(width * 0.96, y));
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
    signal(width * 0.22, y - height * 0.12, kSignalGreen);
    signal(width * 0.66, y - loop - height * 0.12, Qt::red);

    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(static_cast<int>(height * 0.36));
    p.setFont(f);
    p.setPen(kNavy);
    p.drawText(QRectF(0, 0, width, height * 0.48), Qt::AlignCenter, QStringLiteral("Wendlinie"));
    return pm;
}

QIcon windowIcon() {
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kNavy);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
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

}  // namespace wl::ui
