#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>

#include "core/game.h"
#include "game/aufzeichnung.h"
#include "game/windows.h"
#include "sim/autopilot.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wendlinie"));
    // The panel was laid out for a small sans-serif face of 8 points; Liberation Sans has the
    // metrics of the classic one.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    wl::ui::QtPlatform platform;

    // One running copy: two would share the save game and the best list. The lock lies with them,
    // so that an installed copy in a folder the player cannot write to still starts.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QLockFile lock(QDir(QString::fromStdString(platform.dataFolder().string()))
                       .filePath(name + QStringLiteral(".lock")));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(100)) {
        wl::ui::bereitsGestartetMelden(name);
        return 0;
    }

    // Every shift is written down for a replay (wendlinie-sim --replay); the one before is kept.
    const auto seed = static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch());
    wl::AufzeichnendePlattform aufzeichnung(platform,
                                            platform.dataFolder() / wl::kAufzeichnungDatei,
                                            platform.dataFolder() / wl::kAufzeichnungAlt, seed);
    wl::Game game(aufzeichnung, seed);
    game.automatik = wl::autopilot;  // menu "Automatik"
    wl::programmStart(game);

    wl::ui::MainWindow window(game);
    platform.setParentWindow(&window);
    // The largest zoom step that fits the screen, so that a small or high-DPI screen shows the
    // whole signal box.
    if (QScreen* bildschirm = window.screen())
        game.ui.zoom = window.passendeZoomStufe(bildschirm->availableGeometry().size());
    window.zoomAnBildschirmBinden();
    window.sync();
    window.show();
    window.sync();
    window.timer().start();
    return app.exec();
}
