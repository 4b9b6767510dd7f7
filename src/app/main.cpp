#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

#include "core/files.h"
#include "core/game.h"
#include "core/ordner.h"
#include "core/version.h"
#include "dispatcher/autopilot.h"
#include "game/aufzeichnung.h"
#include "game/windows.h"
#include "sim/wiedergabe.h"
#include "ui/datenordner.h"
#include "ui/einstellungen.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

namespace {

// ~/.config/wendlinie/wendlinie.conf, beside the player's files in name.
QSettings einstellungenOeffnen() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("wendlinie"),
                     QStringLiteral("wendlinie"));
}

// The options of the program's command line. Qt's own (-platform, -style ...) are taken out by
// QApplication before these are read.
void optionenAnlegen(QCommandLineParser& p) {
    p.setApplicationDescription(QStringLiteral(
        "Wendlinie: the signal-box game of a single-track railway line. Without options it "
        "starts a new shift."));
    p.addHelpOption();
    p.addVersionOption();
    p.addOption({QStringLiteral("replay"),
                 QStringLiteral("Shows the shift recorded in FILE (aufzeichnung.dat in the "
                                "player's folder) in the window, paused at its start."),
                 QStringLiteral("FILE")});
}

// A recorded shift in the window. The recording lies among the player's files it was made with,
// which the replay reads as they are now (a shift that loaded a save game goes on from it), but
// from copies: the autosave and the best list of the replayed shift must never change the
// player's own files.
int wiedergabeZeigen(wl::ui::QtPlatform& platform, const QString& datei) {
    std::string fehler;
    const auto aufzeichnung = wl::aufzeichnungLesen(datei.toStdString(), fehler);
    if (!aufzeichnung) {
        std::fprintf(stderr, "wendlinie: %s\n", fehler.c_str());
        return 2;
    }
    QTemporaryDir kopien;
    if (!kopien.isValid()) {
        std::fprintf(stderr, "wendlinie: no folder for the replay's files\n");
        return 2;
    }
    const std::filesystem::path ordner = kopien.path().toStdString();
    const std::filesystem::path neben = std::filesystem::path(datei.toStdString()).parent_path();
    for (const std::string& name : wl::spielerDateien()) {
        if (wl::dateiVorhanden(neben / name))
            wl::dateiKopieren(neben / name, ordner / name);
    }
    wl::sim::WiedergabePlattform wiedergabe(*aufzeichnung, platform.programFolder());
    wiedergabe.datenOrdner = ordner;
    wl::Game game(wiedergabe, aufzeichnung->seed);
    game.automatik = wl::autopilot;
    wl::sim::wiedergabeBeginnen(wiedergabe, game);

    wl::ui::MainWindow window(game);
    platform.setParentWindow(&window);
    if (QScreen* bildschirm = window.screen())
        game.ui.zoom = window.passendeZoomStufe(bildschirm->availableGeometry().size());
    QSettings einstellungen = einstellungenOeffnen();
    wl::ui::einstellungenLaden(einstellungen, window, game);
    window.wiedergabeZeigen([&] {
        if (wl::sim::wiedergabeSchritt(wiedergabe, game))
            return true;
        if (wiedergabe.ausDemTritt) {
            platform.messageBox(
                "Die Aufzeichnung passt nicht zu diesem Spiel und kann nicht "
                "weiter abgespielt werden (" +
                wiedergabe.fehler + ").");
        }
        return false;
    });
    window.sync();
    window.show();
    window.sync();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("Wendlinie"));
    QApplication::setApplicationVersion(QString::fromUtf8(wl::programmVersion()));

    // --help and --version answer without a window, so that they work where no desktop runs.
    {
        QCommandLineParser vorab;
        optionenAnlegen(vorab);
        QStringList argumente;
        for (int i = 0; i < argc; ++i)
            argumente << QString::fromLocal8Bit(argv[i]);
        vorab.parse(argumente);
        if (vorab.isSet(QStringLiteral("help"))) {
            // Without an application Qt cannot know the program's name.
            QString hilfe = vorab.helpText();
            hilfe.replace(QStringLiteral("<executable_name>"), QStringLiteral("wendlinie"));
            std::fputs(qPrintable(hilfe), stdout);
            return 0;
        }
        if (vorab.isSet(QStringLiteral("version"))) {
            std::printf("wendlinie %s\n", wl::programmVersion());
            return 0;
        }
    }

    QApplication app(argc, argv);
    QCommandLineParser optionen;
    optionenAnlegen(optionen);
    optionen.process(app);  // an unknown option or a missing FILE ends here, with status 1
    if (!optionen.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "wendlinie: unexpected argument %s\n",
                     qPrintable(optionen.positionalArguments().first()));
        return 1;
    }

    wl::ui::QtPlatform platform;
    if (optionen.isSet(QStringLiteral("replay")))
        return wiedergabeZeigen(platform, optionen.value(QStringLiteral("replay")));

    // One running copy: two would share the save game and the best list. The lock lies with them,
    // so that an installed copy in a folder the player cannot write to still starts. A folder the
    // game cannot write to is said as such, with the choice of a game that saves nothing.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString ordner = QString::fromStdString(platform.dataFolder().string());
    QString grund = wl::ui::datenOrdnerFehler(ordner);
    QLockFile lock(QDir(ordner).filePath(name + QStringLiteral(".lock")));
    lock.setStaleLockTime(0);
    if (grund.isEmpty()) {
        const wl::ui::StartSperre sperre = wl::ui::startSperre(lock);
        if (sperre.laeuftSchon) {
            wl::ui::bereitsGestartetMelden(name);
            return 0;
        }
        grund = sperre.fehler;
    }
    QTemporaryDir ohneSpeichern;  // the files of a game that saves nothing, gone at the end
    if (!grund.isEmpty()) {
        const QString meldung = wl::ui::datenOrdnerMeldung(ordner, grund);
        std::fprintf(stderr, "%s\n", qPrintable(meldung));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Wendlinie"), meldung);
        QPushButton* spielen = nullptr;
        if (ohneSpeichern.isValid())
            spielen =
                box.addButton(QStringLiteral("Ohne Speichern spielen"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Beenden"), QMessageBox::RejectRole);
        box.exec();
        if (spielen == nullptr || box.clickedButton() != spielen)
            return 1;
        platform.setDataFolder(ohneSpeichern.path().toStdString());
    }

    // Earlier versions kept the player's files next to the program (where `make clean` deleted
    // them) or, installed, in a folder named with a capital letter; they come over once.
    const std::vector<wl::Umzug> umzuege = wl::spielerDateienUmziehen(
        {platform.programFolder(),
         QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
             .filePath(QStringLiteral("Wendlinie"))
             .toStdString()},
        platform.dataFolder());

    // Every shift is written down for a replay (wendlinie --replay); the one before is kept.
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
    // The player's zoom step and window places from the last run, written back at the end.
    QSettings einstellungen = einstellungenOeffnen();
    wl::ui::einstellungenLaden(einstellungen, window, game);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window,
                     [&] { wl::ui::einstellungenSichern(einstellungen, window, game); });
    window.zoomAnBildschirmBinden();
    window.sync();
    window.show();
    window.sync();
    if (!umzuege.empty())
        platform.messageBox(wl::umzugsHinweis(umzuege, platform.dataFolder()));
    window.timer().start();
    return QApplication::exec();
}
