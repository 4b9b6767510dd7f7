// Quitting ends the program, whatever other window of the game is open at that moment.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include "core/game.h"
#include "core/notices.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

namespace wl::ui {
namespace {

// The fake world, except that quitting is the real thing.
struct EchtesBeenden : test::FakePlatform {
    void quit() override { programmBeenden(); }
};

// Runs the event loop until the program ends, or gives up after a while: the exit code says
// which (0 the program ended, 1 it kept running).
int laufenBis(const std::function<void()>& beenden) {
    QTimer::singleShot(0, beenden);
    QTimer aufpasser;
    aufpasser.setSingleShot(true);
    QObject::connect(&aufpasser, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    aufpasser.start(3000);
    return QApplication::exec();
}

// Each window that refuses its close box (it runs its own command instead) once kept the whole
// program from ending.
TEST(Beenden, EndsTheProgramWhateverWindowIsOpen) {
    const char* offen[] = {"",         "frmZugInfo", "frmHinweis", "frmVormeldung",
                           "frmFrage", "frmStörung"};
    for (const char* name : offen) {
        for (bool schliessfeld : {false, true}) {
            EchtesBeenden platform;
            Game g(platform);
            programmStart(g);
            onAboutOk(g);
            MainWindow w(g);
            w.show();
            if (*name) {
                const wl::Fenster* f = findeFenster(name);
                ASSERT_NE(f, nullptr) << name;
                f->modell(g.ui).visible = true;
            }
            onBeenden(g);
            w.sync();
            auto* ja = w.finde<QPushButton>(QStringLiteral("frmAufhören.cmdJa"));
            ASSERT_NE(ja, nullptr);
            ASSERT_TRUE(ja->isVisible());
            // "Na klar doch!", or the main window's close box.
            const int ende = laufenBis([&] {
                if (schliessfeld)
                    w.close();
                else
                    ja->click();
            });
            EXPECT_EQ(ende, 0) << name << (schliessfeld ? " close box" : " Na klar doch!");
            for (QWidget* f : QApplication::topLevelWidgets())
                EXPECT_FALSE(f->isVisible()) << name << " " << f->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace wl::ui
