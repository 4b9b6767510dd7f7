#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"
#include "operations/operations.h"
#include "dispatcher/autopilot.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"
#include "sim/script.h"

namespace wl {
namespace {

int32_t um(int h, int m) {
    return h * 3600 + m * 60;
}

// A day with known start-of-day faults: a points failure closes Debschwitz 13 and fails one of
// its points until the hour after half past five, when the empty track is given back.
TEST(FaultScenario, PointsFailureOnThirteenLiftedInTheMorningHour) {
    auto liste = sim::parseFaultList("13:5,22:6");
    ASSERT_TRUE(liste);
    sim::RunOptions o;
    o.stoerungenAmStart = *liste;
    o.ohneStoerungen = true;
    o.autopilot = true;
    o.until = um(6, 32);
    bool frueh = false, gehoben = false;
    int32_t aufgehoben = 0;
    o.afterTick = [&](Game& g) {
        const State& s = g.s;
        if (s.ZeitWert == um(4, 1)) {
            frueh = true;
            EXPECT_EQ(s.Stoer[13], 5);
            EXPECT_EQ(s.GleisZug[13], kGesperrt);
            EXPECT_GE(s.WeicheLage[11], 31);  // failed (a route may ask for its good branch)
            EXPECT_EQ(s.Stoer[22], 6);
            EXPECT_EQ(g.ui.frmStörung.lblStör[1].caption,
                      "Das Gleis 13 wegen einer Weichenstörung vorrübergehend gesperrt. Dieser "
                      "Schaden wurde bei nächtlichen Wartungsarbeiten entdeckt und dessen "
                      "Beseitigung wird noch etwa bis gegen 6 Uhr dauern.");
        }
        if (!gehoben && s.Stoer[13] == 0 && frueh) {
            gehoben = true;
            aufgehoben = s.ZeitWert;
            EXPECT_EQ(s.GleisZug[13], 0);
            EXPECT_LT(s.WeicheLage[11], 30);
        }
    };
    test::FakePlatform platform;
    Game g(platform, 3);
    auto r = sim::run(platform, g, o);
    EXPECT_EQ(r.violationCount, 0) << (r.violations.empty() ? "" : r.violations.front());
    EXPECT_TRUE(gehoben);
    EXPECT_GT(aufgehoben, um(5, 31) - 1);
    EXPECT_LT(aufgehoben, um(6, 32));
}

TEST(FaultScenario, FaultListOption) {
    EXPECT_EQ(sim::parseFaultList("none")->size(), 0u);
    EXPECT_EQ(sim::parseFaultList("13:5,2:13")->size(), 2u);
    for (const char* falsch : {"", "13", "13:2", "11:3", "1:13", "13:5,", "13:5x", "32:15"})
        EXPECT_FALSE(sim::parseFaultList(falsch)) << falsch;
}

// Each kind armed from a script on an autopiloted day. The kinds that end by time must end in
// their window; a failed vacancy detection ends with the next train that passes on a written
// order (trains run at least hourly each way), a failed exit signal with the fault help once the
// trains around the station stand; and the invariants hold.
struct Art {
    const char* arm;
    int kind;
    int minLift, maxLift;  // minutes after striking; 0, 0: waits for a remedy
    int bisStunde = 15;    // the day is played until this hour
};

class ArmedKind : public ::testing::TestWithParam<Art> {};

TEST_P(ArmedKind, StrikesAndEndsByItsRule) {
    const Art& a = GetParam();
    sim::Action arm{1, um(10, 0), "arm", a.arm, {}};
    sim::RunOptions o;
    o.ohneStoerungen = true;
    o.autopilot = true;
    o.stoerungenAmStart.emplace();
    o.until = um(a.bisStunde, 0);
    bool armed = false;
    int32_t zugeschlagen = 0, beendet = 0;
    int pktVorher = 0, gebucht = 0;  // PktErsStör before the pass that ended it, and its rise
    o.afterTick = [&](Game& g) {
        State& s = g.s;
        if (!armed && s.ZeitWert >= arm.time) {
            armed = true;
            EXPECT_EQ(sim::perform(g, arm), "");
            EXPECT_EQ(s.Stoer[30], a.kind == 11 ? 11 : a.kind);
        }
        const bool platziert = a.kind == 6 ? s.Stoer[38] != 0 : s.Stoer[40] != 0;
        if (armed && zugeschlagen == 0 && platziert)
            zugeschlagen = s.ZeitWert;
        if (zugeschlagen != 0 && beendet == 0 && s.Stoer[30] == 0) {
            beendet = s.ZeitWert;
            gebucht = s.PktErsStör - pktVorher;
        }
        pktVorher = s.PktErsStör;
    };
    test::FakePlatform platform;
    Game g(platform, 1);
    auto r = sim::run(platform, g, o);
    EXPECT_EQ(r.violationCount, 0) << (r.violations.empty() ? "" : r.violations.front());
    if (a.kind == 6 && zugeschlagen == 0) {
        // No freight train stood still in time: dropped after its 45 minutes.
        EXPECT_EQ(g.s.Stoer[30], 0);
        return;
    }
    ASSERT_NE(zugeschlagen, 0) << "kind " << a.kind << " never struck";
    if (a.maxLift == 0) {
        EXPECT_EQ(beendet, 0) << "kind " << a.kind;
        return;
    }
    ASSERT_NE(beendet, 0) << "kind " << a.kind << " never ended";
    const int minuten = (beendet - zugeschlagen) / 60;
    EXPECT_GE(minuten, a.minLift) << "kind " << a.kind;
    EXPECT_LE(minuten, a.maxLift) << "kind " << a.kind;
    // Failed vacancy detection ends when a train has explored the section on sight with its
    // order; by daylight that books 3 substitute points, whichever section it struck.
    if (a.kind == 9) {
        EXPECT_EQ(gebucht, 3);
    }
}

// A signal failure at Zwötzen met with the player's own means: the fault help for Zwötzen stops
// the trains moving in the area, resets the station once they stand and ends the failure; each
// stopped driver is then phoned and told to go on. Afterwards nothing of the failure is left, no
// train waits for a call, and the day runs on without a broken invariant.
TEST(FaultScenario, SignalFailureAtZwoetzenEndedByTheFaultHelpAndThePhone) {
    sim::Action arm{1, um(10, 0), "arm", "11 23 2", {}};
    sim::RunOptions o;
    o.ohneStoerungen = true;
    // The dispatcher plays after the scripted steps of each second, so the help and the calls are
    // the script's own.
    o.stoerungenAmStart.emplace();
    o.until = um(13, 0);
    int phase = 0;
    int32_t geholfen = 0, beendet = 0;
    auto fuehren = [](Game& g, const char* verb, const std::string& args,
                      std::vector<std::string> getippt = {}) {
        sim::Action a{0, g.s.ZeitWert, verb, args, std::move(getippt)};
        return sim::perform(g, a);
    };
    o.afterTick = [&](Game& g) {
        State& s = g.s;
        if (phase == 0 && s.ZeitWert >= arm.time) {
            ASSERT_EQ(sim::perform(g, arm), "");
            phase = 1;
        }
        if (phase == 1 && s.Stoer[40] != 0) {
            // Struck: a failed signal in Zwötzen (code 8 on one of its tracks).
            EXPECT_TRUE(s.Stoer[21] == 8 || s.Stoer[22] == 8 || s.Stoer[23] == 8 ||
                        s.Stoer[24] == 8);
            EXPECT_EQ(fuehren(g, "menu", "Entstörung"), "");
            EXPECT_EQ(fuehren(g, "option", "1 frmStörHilfe"), "");
            EXPECT_EQ(fuehren(g, "press", "Bitte hilf mir!"), "");
            geholfen = s.ZeitWert;
            phase = 2;
        }
        if (phase == 2 && s.Stoer[30] == 0) {
            beendet = s.ZeitWert;
            phase = 3;
        }
        if (phase == 3 && !g.ui.frmTeleFdl.visible) {
            // One call at a time: the driver of a train the help stopped goes on.
            for (int z = 1; z <= kMessZug; ++z) {
                if (s.ZugStatus[z] == 9 && s.ZugBem[z] == 13) {
                    ASSERT_EQ(fuehren(g, "menu", "Verbindung mit Lokführer",
                                      {std::to_string(s.ZugNr[z])}),
                              "");
                    EXPECT_EQ(fuehren(g, "option", "6 frmTeleFdl"), "");
                    EXPECT_EQ(fuehren(g, "press", "Übermitteln"), "");
                    break;
                }
            }
        }
        autopilot(g);
    };
    test::FakePlatform platform;
    Game g(platform, 1);
    auto r = sim::run(platform, g, o);
    EXPECT_EQ(r.violationCount, 0) << (r.violations.empty() ? "" : r.violations.front());
    ASSERT_NE(geholfen, 0) << "the signal failure never struck";
    ASSERT_NE(beendet, 0) << "the fault help never ended the failure";
    EXPECT_LT(beendet - geholfen, 30 * 60) << "the help took more than half an hour";
    for (int t : {21, 22, 23, 24, 4, 5})
        EXPECT_NE(g.s.Stoer[t], 8) << "track " << t;
    for (int z = 1; z <= kMessZug; ++z)
        EXPECT_FALSE(g.s.ZugStatus[z] == 9 && g.s.ZugBem[z] == 13) << "train " << g.s.ZugNr[z];
}

// A disturbance that needs written orders, met with them: whenever a train stands before it and the
// phone offers "Befehl notwendig", the driver is called, told so, and the order is transmitted.
// The order names the train as typed, the train goes on past the fault, and the day runs on
// without a broken invariant.
class OrderedPast : public ::testing::TestWithParam<const char*> {};

TEST_P(OrderedPast, TrainsGetTheirOrdersAndGoOn) {
    sim::Action arm{1, um(10, 0), "arm", GetParam(), {}};
    sim::RunOptions o;
    o.ohneStoerungen = true;
    o.stoerungenAmStart.emplace();
    o.until = um(13, 0);
    bool armed = false;
    std::vector<std::pair<int, std::string>> befehle;  // train slot, order text
    std::vector<float> gegebenBei;                     // where each ordered train stood
    auto fuehren = [](Game& g, const char* verb, const std::string& args,
                      std::vector<std::string> getippt = {}) {
        sim::Action a{0, g.s.ZeitWert, verb, args, std::move(getippt)};
        return sim::perform(g, a);
    };
    // The dispatcher plays after the scripted calls of each second, so the orders are the
    // script's own.
    auto spielen = [&](Game& g) {
        State& s = g.s;
        if (!armed && s.ZeitWert >= arm.time) {
            ASSERT_EQ(sim::perform(g, arm), "");
            armed = true;
        }
        if (g.ui.frmTeleBef.visible) {
            befehle.emplace_back(s.TelZug, g.ui.frmTeleBef.lblText2.caption);
            gegebenBei.push_back(s.ZugPos[s.TelZug]);
            EXPECT_EQ(fuehren(g, "press", "Befehl übermitteln!"), "");
            return;
        }
        if (!armed || g.ui.frmTeleFdl.visible || g.ui.frmTeleFdl.tag == "1")
            return;
        for (int z = 1; z <= kMessZug; ++z) {
            if (!anweisungPasst(s, z, 8))
                continue;
            ASSERT_EQ(fuehren(g, "menu", "Verbindung mit Lokführer", {std::to_string(s.ZugNr[z])}),
                      "");
            EXPECT_EQ(fuehren(g, "option", "8 frmTeleFdl"), "");
            EXPECT_EQ(fuehren(g, "press", "Übermitteln"), "");
            break;
        }
    };
    o.afterTick = [&](Game& g) {
        spielen(g);
        autopilot(g);
    };
    test::FakePlatform platform;
    Game g(platform, 1);
    auto r = sim::run(platform, g, o);
    EXPECT_EQ(r.violationCount, 0) << (r.violations.empty() ? "" : r.violations.front());
    ASSERT_FALSE(befehle.empty()) << "no train needed an order";
    for (std::size_t i = 0; i < befehle.size(); ++i) {
        const auto& [z, text] = befehle[i];
        const std::string zug = "Zug " + std::to_string(g.s.ZugNr[z]) + " muß ";
        EXPECT_EQ(text.rfind(zug, 0), 0u) << text;
        // Gone on past where it was told (or already through and off the line).
        EXPECT_TRUE(g.s.ZugPos[z] != gegebenBei[i] || g.s.ZugStatus[z] >= 12) << text;
    }
    // Under damaged catenary the order is good for the section only: a train that has left it
    // (towards Langenberg beyond Debschwitz, or at the end of its run) no longer holds one.
    if (std::string(GetParam()) == "2") {
        int draussen = 0;
        for (const auto& [z, text] : befehle) {
            const bool fertig = g.s.ZugStatus[z] >= 10;
            if (!fertig && !(g.s.ZugRicht[z] == 1 && g.s.ZugPos[z] > 8.0f))
                continue;
            ++draussen;
            EXPECT_TRUE(g.s.ZugBefehl[z] == 0 || g.s.ZugBefehl[z] == 3)
                << text << ": " << g.s.ZugBefehl[z];
        }
        EXPECT_GT(draussen, 0) << "no ordered train left the section by 13:00";
    }
}

// A failed exit signal met the way the order is meant for: the first train standing at a platform
// after 10:00 with no exit route set has its exit signal fail (kind 11 placed at its track and
// side). The dispatcher in the script, the automatic one standing aside meanwhile, asks for the
// exit route, calls the driver once the phone offers the order, and transmits it; the train leaves
// past the failed signal. Then the automatic dispatcher takes over again and the day runs on.
TEST(FaultScenario, FailedExitSignalPassedOnAWrittenOrder) {
    sim::RunOptions o;
    o.ohneStoerungen = true;
    o.stoerungenAmStart.emplace();
    o.until = um(12, 0);
    int zug = 0, gleis = 0;  // the train at the failed signal and its track
    std::string text;        // the order as shown
    bool angerufen = false, vorbei = false;
    auto fuehren = [](Game& g, const char* verb, const std::string& args,
                      std::vector<std::string> getippt = {}) {
        sim::Action a{0, g.s.ZeitWert, verb, args, std::move(getippt)};
        return sim::perform(g, a);
    };
    auto ausfahrtGestellt = [](const State& s, int z, int c) {
        return s.ZugRicht[z] == 1 ? s.FahrStr[c + 5] == 1 : s.FahrStr[c] == 2;
    };
    o.afterTick = [&](Game& g) {
        State& s = g.s;
        if (zug == 0 && s.ZeitWert >= um(10, 0)) {
            for (int z = 1; z <= kMessZug && zug == 0; ++z) {
                const int c = static_cast<int>(s.ZugGleis[z]);
                const bool amBahnsteig = (s.ZugStatus[z] == 3 || s.ZugStatus[z] == 4) &&
                                         s.ZugGeschw[z] == 0 && c >= 11 && c <= 32;
                if (!amBahnsteig || ausfahrtGestellt(s, z, c))
                    continue;
                const int seite = s.ZugRicht[z];
                if (s.SigFahrt[seite == 1 ? c : c + 5] != 0)
                    continue;
                sim::Action arm{0,
                                s.ZeitWert,
                                "arm",
                                "11 " + std::to_string(c) + " " + std::to_string(seite),
                                {}};
                ASSERT_EQ(sim::perform(g, arm), "");
                zug = z;
                gleis = c;
            }
        }
        if (zug == 0 || vorbei) {
            autopilot(g);
            return;
        }
        // The script plays until the train has left its track past the failed signal.
        if (static_cast<int>(s.ZugGleis[zug]) != gleis) {
            vorbei = true;
            return;
        }
        if (g.ui.frmTeleBef.visible) {
            text = g.ui.frmTeleBef.lblText2.caption;
            EXPECT_EQ(s.ZugBefehl[zug], 5);
            EXPECT_EQ(fuehren(g, "press", "Befehl übermitteln!"), "");
            return;
        }
        if (!ausfahrtGestellt(s, zug, gleis)) {
            // Refused with a beep while the line ahead is taken; asked again on the next second.
            if (!g.ui.frmFrage.visible)
                fuehren(g, "click", "Gleis" + std::to_string(gleis));
            return;
        }
        if (!angerufen && anweisungPasst(s, zug, 8) && !g.ui.frmTeleFdl.visible) {
            ASSERT_EQ(
                fuehren(g, "menu", "Verbindung mit Lokführer", {std::to_string(s.ZugNr[zug])}), "");
            EXPECT_EQ(fuehren(g, "option", "8 frmTeleFdl"), "");
            EXPECT_EQ(fuehren(g, "press", "Übermitteln"), "");
            angerufen = true;
        }
    };
    test::FakePlatform platform;
    Game g(platform, 1);
    auto r = sim::run(platform, g, o);
    EXPECT_EQ(r.violationCount, 0) << (r.violations.empty() ? "" : r.violations.front());
    ASSERT_NE(zug, 0) << "no train stood at a platform after 10:00";
    EXPECT_TRUE(angerufen) << "the phone never offered the order";
    EXPECT_TRUE(vorbei) << "the train never left track " << gleis;
    // The order's text as the rules write it: N for the signals towards Langenberg, P towards
    // Röppisch; the station by the track's number.
    const char* ort = gleis < 14 ? "Debschwitz" : gleis < 30 ? "Zwötzen" : "Bieblach";
    EXPECT_EQ(text, "Zug " + std::to_string(g.s.ZugNr[zug]) + " fährt vorbei am gestörten " +
                        "Ausfahrsignal " + (g.s.ZugRicht[zug] == 1 ? "N" : "P") +
                        std::to_string(gleis) + " des Bahnhofs " + ort + ".");
}

// Level crossings at Lusan and Wintergarten, catenary damage on line track 2. Failed vacancy
// detection and a failed exit signal need a dispatcher that keeps opposing routes out of the
// section being explored and sets the failed exit's route; they are not played here yet.
INSTANTIATE_TEST_SUITE_P(Kinds, OrderedPast, ::testing::Values("1", "3", "2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = std::string("kind") + info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(
    Kinds, ArmedKind,
    ::testing::Values(Art{"1", 1, 91, 180, 14},  // the sections must be free as well
                      Art{"2", 2, 91, 180, 14}, Art{"3", 3, 91, 180, 14}, Art{"4", 4, 91, 180, 14},
                      Art{"5", 5, 91, 180, 14}, Art{"7", 7, 91, 180, 14},
                      Art{"8", 8, 0, 480, 19},  // lifted with the station faults, 17:11..18:10
                      Art{"9", 9, 0, 60, 12},   // the next train, on an order
                      Art{"11 23 2", 11, 0, 20, 12},  // the fault help
                      Art{"6", 6, 16, 75, 13}),
    [](const ::testing::TestParamInfo<Art>& info) {
        std::string name = std::string("kind") + info.param.arm;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace wl
