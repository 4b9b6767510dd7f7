/*
 * Replays a scripted phone call through the headless runner on the real timetable and checks the
 * driver's state at fixed times. It then checks how the script reader and perform treat a typed
 * answer that no action asks for. In the first test, afterTick runs after each tick. It performs
 * every action that has come due, in script order, and records a snapshot the first time the clock
 * reaches each of the four checkpoints. The assertions read those snapshots after the run ends.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/game.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"
#include "sim/script.h"

namespace wl {
namespace {

// A snapshot of slot 41's status and remark, whether the phone window is open, its caption, and
// the notice text.
struct Bild {
    int status, bem;
    bool fenster;
    std::string caption, hinweis;
};

// The driver phone played from a script by the headless runner, on the real timetable.
TEST(PhoneScript, TheDriverOfRb6401IsHeldAndReleased) {
    std::vector<std::string> fehler;
    auto aktionen = sim::readScript(std::string(WENDLINIE_SCENARIOS) + "/telefon_6401.txt", fehler);
    ASSERT_TRUE(fehler.empty());
    ASSERT_EQ(aktionen.size(), 8u) << "each 'type' belongs to the action before it";
    // The refusal is read as it comes up: from 04:00:11 on, the day's notices take the box.
    const int32_t zeiten[] = {4 * 3600 + 10, 4 * 3600 + 22, 4 * 3600 + 30, 4 * 3600 + 43};
    // The map is keyed by checkpoint. The count check means each snapshot is taken only once, at
    // the first tick whose ZeitWert has reached that time.
    std::map<int32_t, Bild> bilder;
    size_t naechste = 0;
    sim::RunOptions o;
    // The run stops one second after the last checkpoint so that this checkpoint is still
    // recorded.
    o.until = zeiten[3] + 1;
    o.afterTick = [&](Game& g) {
        // perform returns an empty string on success; otherwise its message is reported together
        // with the script line.
        while (naechste < aktionen.size() && aktionen[naechste].time <= g.s.ZeitWert) {
            EXPECT_EQ(sim::perform(g, aktionen[naechste]), "")
                << "line " << aktionen[naechste].line;
            ++naechste;
        }
        for (int32_t t : zeiten) {
            if (t <= g.s.ZeitWert && !bilder.count(t)) {
                bilder[t] = {g.s.ZugStatus[41], g.s.ZugBem[41], g.ui.frmTeleFdl.visible,
                             g.ui.frmTeleFdl.caption, g.ui.frmHinweis.lblHinweis.caption};
            }
        }
    };
    test::FakePlatform platform;
    Game g(platform, 1);
    sim::run(platform, g, o);

    EXPECT_EQ(bilder[zeiten[0]].hinweis,
              "Dir muß ein Fehler in der Eingabe passiert sein, denn diese Zugnummer gibt es in "
              "deinem Bereich nicht!");
    EXPECT_FALSE(bilder[zeiten[0]].fenster);
    EXPECT_EQ(bilder[zeiten[1]].caption, "Verbindung mit Zug 6401");
    EXPECT_EQ(bilder[zeiten[1]].status, 9);
    EXPECT_EQ(bilder[zeiten[1]].bem, 11);
    EXPECT_FALSE(bilder[zeiten[1]].fenster);
    EXPECT_EQ(bilder[zeiten[2]].status, 9) << "held until released";
    EXPECT_EQ(bilder[zeiten[3]].bem, 0);
    EXPECT_NE(bilder[zeiten[3]].status, 9) << "no longer a special case";
}

TEST(PhoneScript, ATypedAnswerBelongsToTheActionBeforeIt) {
    const std::string datei = ::testing::TempDir() + "/type_ohne_aktion.txt";
    {
        std::FILE* f = std::fopen(datei.c_str(), "w");
        std::fputs("04:00:10 type 6401\n04:00:20 menu Pause\n04:00:21 type 6401\n", f);
        std::fclose(f);
    }
    std::vector<std::string> fehler;
    auto aktionen = sim::readScript(datei, fehler);
    // Of the three lines, only the menu action survives, and two errors are reported. The answer
    // is then attached by hand to see perform refuse it.
    EXPECT_EQ(fehler.size(), 2u);
    ASSERT_EQ(aktionen.size(), 1u);
    // A typed answer that no prompt asks for: the action does not count as carried out.
    test::FakePlatform platform;
    Game g(platform, 1);
    sim::Action pause = aktionen[0];
    pause.answers.push_back("6401");
    // No prompt consumes the answer, so perform reports a failure, and the answer is not left
    // queued on the platform.
    EXPECT_NE(sim::perform(g, pause), "");
    EXPECT_TRUE(platform.inputAnswers.empty());
}

}  // namespace
}  // namespace wl
