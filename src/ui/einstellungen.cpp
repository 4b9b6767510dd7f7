#include "ui/einstellungen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "display/menu.h"
#include "game/commands.h"
#include "ui/main_window.h"

namespace wl::ui {

namespace {

const QString kZoom = QStringLiteral("zoom");
const QString kGeschwindigkeit = QStringLiteral("geschwindigkeit");

QString platzSchluessel(const QWidget* f) {
    return QStringLiteral("fenster/") + f->objectName();
}

// The main window and the windows of the window table that the front end places freely.
bool merkbar(const MainWindow& w, const QWidget* f) {
    if (f == &w)
        return true;
    const Fenster* zeile = findeFenster(f->objectName().toStdString());
    return zeile && zeile->platz == Platz::Frei;
}

}  // namespace

void einstellungenLaden(QSettings& s, MainWindow& w, Game& g) {
    const int zoom = s.value(kZoom).toInt();
    if (std::find(std::begin(kZoomStufen), std::end(kZoomStufen), zoom) != std::end(kZoomStufen))
        g.ui.zoom = zoom;
    const int v = s.value(kGeschwindigkeit).toInt();
    if (v >= g.ui.hscSpeed.min && v <= g.ui.hscSpeed.max)
        w.startGeschwindigkeit(v);
    for (QWidget* f : w.fenster()) {
        if (!merkbar(w, f) || !s.contains(platzSchluessel(f)))
            continue;
        const QPoint p = s.value(platzSchluessel(f)).toPoint();
        // A screen that has gone since (a second monitor) must not leave a window out of reach.
        if (QGuiApplication::screenAt(p) != nullptr)
            w.platzVorgeben(f, p);
    }
}

void einstellungenSichern(QSettings& s, const MainWindow& w, const Game& g) {
    s.setValue(kZoom, g.ui.zoom);
    s.setValue(kGeschwindigkeit, g.ui.hscSpeed.value);
    for (QWidget* f : w.fenster()) {
        // A window never shown has no place of its own yet.
        if (merkbar(w, f) && (f == &w || f->testAttribute(Qt::WA_Moved)))
            s.setValue(platzSchluessel(f), f->pos());
    }
    s.sync();
}

}  // namespace wl::ui
