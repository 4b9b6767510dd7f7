// The zoom steps of the main window within what the screen allows.

#include <gtest/gtest.h>

#include "core/game.h"
#include "display/menu.h"
#include "game/windows.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

TEST(Zoom, StepsStayWithinTheScreen) {
    enum Befehl { Groesser, Kleiner, Normal, Grenze };
    struct Fall {
        int zoom, grenze;
        Befehl befehl;
        int neueGrenze;  // Grenze: the screen's new limit
        int erwartet;
        bool abgelehnt;
    } faelle[] = {
        {100, 200, Groesser, 0, 125, false},
        {125, 150, Groesser, 0, 150, false},
        {150, 150, Groesser, 0, 150, true},  // 175 does not fit
        {75, 75, Groesser, 0, 75, true},
        {150, 150, Kleiner, 0, 125, false},
        {200, 200, Normal, 0, 100, false},
        {75, 75, Normal, 0, 75, true},        // 100 does not fit either
        {175, 200, Grenze, 125, 125, false},  // moved to a smaller screen
        {100, 125, Grenze, 200, 100, false},  // a larger screen keeps the step
        {100, 200, Grenze, 50, 75, false},    // below the smallest step: the smallest
    };
    for (const Fall& f : faelle) {
        test::FakePlatform platform;
        Game g(platform);
        programmStart(g);
        g.ui.zoom = f.zoom;
        g.ui.zoomGrenze = f.grenze;
        switch (f.befehl) {
            case Groesser:
                onVergroessern(g);
                break;
            case Kleiner:
                onVerkleinern(g);
                break;
            case Normal:
                onNormalgroesse(g);
                break;
            case Grenze:
                zoomGrenzeSetzen(g, f.neueGrenze);
                break;
        }
        const std::string fall = std::to_string(f.zoom) + " " + std::to_string(f.grenze) + " " +
                                 std::to_string(f.befehl);
        EXPECT_EQ(g.ui.zoom, f.erwartet) << fall;
        EXPECT_EQ(platform.beeps, f.abgelehnt ? 1 : 0) << fall;
        if (f.abgelehnt) {
            EXPECT_EQ(g.ui.ablehnung.grund,
                      "Größer passt das Stellwerk nicht auf diesen Bildschirm.")
                << fall;
        }
    }
}

}  // namespace
}  // namespace wl
