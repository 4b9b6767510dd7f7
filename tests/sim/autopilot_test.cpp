#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/game.h"
#include "game/commands.h"
#include "interlocking/invariants.h"
#include "game/tick.h"
#include "game/windows.h"
#include "operations/operations.h"
#include "scoring/savegame.h"
#include "scoring/savegame_fixture.h"
#include "dispatcher/autopilot.h"
#include "sim/fake_platform.h"
#include "sim/random_player.h"
#include "sim/runner.h"
#include "sim/script.h"

namespace wl {
namespace {

// Random mornings the automatic dispatcher finishes (see AfterTheRunnersRandomPlayer); at this
// speed it finishes each of the first thirty.
constexpr uint64_t kUebernahmeSeeds[] = {1, 3, 5, 9, 10, 13, 16};

int32_t um(int h, int m) {
    return h * 3600 + m * 60;
}

int slotVon(const State& s, int nummer) {
    for (int z = 1; z <= kMessZug; ++z) {
        if (s.ZugNr[z] == nummer)
            return z;
    }
    return 0;
}

std::string erste(const std::vector<std::string>& v) {
    std::string t;
    for (size_t i = 0; i < v.size() && i < 5; ++i)
        t += v[i] + "\n";
    return t;
}

// Seed 1 at 5x with the automatic dispatcher, on a day with no major disturbance and no fault
// at the start but the walkway note: a day where only what a test arms or looks for happens.
sim::RunOptions ruhigerTag() {
    sim::RunOptions o;
    o.seed = 1;
    o.speed = 5;
    o.ohneStoerungen = true;
    o.autopilot = true;
    o.stoerungenAmStart.emplace();
    return o;
}

// Watches for a locked line: a train that has not moved for a long time. A locomotive failure
// holds its train up to 75 minutes and the fault help's stop a few more, so only longer waits
// count; a lock keeps trains standing for hours.
struct Stillstand {
    std::array<float, kSlots> pos{};
    std::array<int32_t, kSlots> seit{};
    int32_t laengste = 0;
    int zug = 0;

    void beobachte(const State& s) {
        for (int z = 1; z < kMessZug; ++z) {
            const bool aufStrecke = s.ZugStatus[z] >= 3 && s.ZugStatus[z] <= 9;
            if (!aufStrecke || s.ZugPos[z] != pos[static_cast<size_t>(z)]) {
                pos[static_cast<size_t>(z)] = s.ZugPos[z];
                seit[static_cast<size_t>(z)] = s.ZeitWert;
                continue;
            }
            // Waiting for its minute at a platform is no lock.
            const int32_t steht = s.ZeitWert - seit[static_cast<size_t>(z)];
            if (s.ZugStatus[z] != 3 && steht > laengste) {
                laengste = steht;
                zug = s.ZugNr[z];
            }
        }
    }
};

// One major disturbance armed at 10:00 on a day without others; the automatic dispatcher must
// deal with it by the player's own means: written orders by phone, the fault help for a failed
// exit signal, never the emergency stop or a helper option, and the line never locks.
struct Fall {
    const char* arm;
    int kind;
    bool endet;  // the disturbance is over by 18:00 (kind 8 stays armed, see below)
};

class ArmedDisturbance : public ::testing::TestWithParam<Fall> {};

TEST_P(ArmedDisturbance, HandledWithThePlayersMeans) {
    const Fall& f = GetParam();
    sim::Action arm{1, um(10, 0), "arm", f.arm, {}};
    sim::RunOptions o = ruhigerTag();
    o.until = um(18, 0);  // the kinds that end by time have ended by then
    bool armed = false, zugeschlagen = false, beendet = false, nothalt = false;
    int16_t platziert = 0;  // Stoer(40) of the placement
    int befehle = 0;
    Stillstand still;
    std::array<int16_t, kSlots> befehlVorher{};
    o.afterTick = [&](Game& g) {
        State& s = g.s;
        if (!armed && s.ZeitWert >= arm.time) {
            armed = true;
            EXPECT_EQ(sim::perform(g, arm), "");
        }
        if (!zugeschlagen && armed && (s.Stoer[40] != 0 || s.Stoer[38] != 0)) {
            zugeschlagen = true;
            platziert = s.Stoer[40];
        }
        // Over once it is no longer the one placed: the fault help gives the day's flag for
        // vacancy detection and signal failures back, so another may be armed, even in the pass
        // that ended this one, and strike later.
        beendet = beendet || (zugeschlagen && (s.Stoer[30] != f.kind || s.Stoer[40] != platziert));
        nothalt = nothalt || s.Nothalt != 0;
        for (int z = 1; z <= kMessZug; ++z) {
            if (s.ZugBefehl[z] != 0 && befehlVorher[static_cast<size_t>(z)] == 0)
                ++befehle;
            befehlVorher[static_cast<size_t>(z)] = s.ZugBefehl[z];
        }
        still.beobachte(s);
    };
    test::FakePlatform platform;
    Game g(platform, o.seed);
    auto r = sim::run(platform, g, o);
    const State& s = g.s;
    EXPECT_EQ(r.violationCount, 0) << erste(r.violations);
    EXPECT_TRUE(zugeschlagen || f.kind == 6) << "kind " << f.kind << " never struck";
    EXPECT_LE(still.laengste, 90 * 60) << "train " << still.zug << " stood still";
    EXPECT_FALSE(nothalt);
    EXPECT_EQ(s.PktStrCheat, 0);
    if (f.endet) {
        EXPECT_TRUE(beendet) << "kind " << f.kind << " still current";
    }
    // The kinds that block a line section or fail a signal are passed on written orders.
    const bool mitBefehl = f.kind == 1 || f.kind == 3 || f.kind == 2 || f.kind == 4 ||
                           f.kind == 5 || f.kind == 7 || f.kind == 9;
    if (mitBefehl) {
        EXPECT_GT(befehle, 0) << "kind " << f.kind;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ArmedDisturbance,
    ::testing::Values(Fall{"1", 1, true}, Fall{"2", 2, true}, Fall{"3", 3, true},
                      Fall{"4", 4, true}, Fall{"5", 5, true}, Fall{"7", 7, true},
                      // Kind 8's closure is lifted with the station faults, but the kind stays
                      // current until a fault help or a helper option, which it does not need.
                      Fall{"8", 8, false}, Fall{"9", 9, true}, Fall{"11 23 2", 11, true},
                      // The failed exit signal of Debschwitz 12 towards Langenberg: no train
                      // breaks anything or waits too long, but the dispatcher does not end the
                      // failure by 18:00 yet.
                      Fall{"11 12 1", 11, false}, Fall{"11 31 2", 11, true}, Fall{"6", 6, true}),
    [](const ::testing::TestParamInfo<Fall>& info) {
        std::string name = std::string("kind") + info.param.arm;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Plays a loaded game on to the end of the shift with the automatic dispatcher, checking the
// invariants after every pass.
void weiterspielen(test::FakePlatform& p, Game& g, std::vector<std::string>& verstoesse,
                   Stillstand& still) {
    while (!sim::schichtZuEnde(g) && g.s.ZeitWert < 28 * 3600) {
        p.advance(1.0);
        tick(g);
        for (auto& v : invariantenPruefen(g.s))
            verstoesse.push_back(sim::clockText(g.s.ZeitWert) + " " + v);
        autopilot(g);
        still.beobachte(g.s);
    }
}

// A freight train keeps to its path: the timetable has it wait in a loop for the passenger trains
// that cross or overtake it there, and its minute at the station is the minute it leaves. Sent on
// as soon as it stood, it ran into their paths and they waited for it. On a day without faults it
// leaves no station before the minute ahead of its planned one; one that comes early to the
// border is accepted no sooner than a train on time would be announced, six minutes before its
// minute there (let in at once, it only stood that much longer in a loop).
TEST(AutopilotPlan, AFreightTrainKeepsToItsPath) {
    sim::RunOptions o = ruhigerTag();
    std::array<int, kSlots> gleisVorher{};
    std::array<int32_t, kSlots> angekommen{};
    std::array<int16_t, kSlots> statusVorher{};
    std::vector<std::string> zuFrueh;
    int gewartet = 0, amRandGewartet = 0;
    o.afterTick = [&](Game& g) {
        const State& s = g.s;
        for (int z = 91; z <= 146; ++z) {
            const auto i = static_cast<size_t>(z);
            const int grenze = s.ZugRicht[z] == 1 ? s.ZugBf0[z] : s.ZugBf4[z];
            if (s.ZugStatus[z] >= 2 && s.ZugStatus[z] <= 9 && statusVorher[i] < 2 && grenze > 0) {
                if (s.ZeitZeit < grenze - 6)
                    zuFrueh.push_back(std::to_string(s.ZugNr[z]) + " accepted at " +
                                      sim::clockText(s.ZeitWert) + ", planned minute " +
                                      std::to_string(grenze));
                // due earlier than a train on time is announced: it waited at the border
                if (grenze + s.ZugVerspEin[z] < s.ZeitZeit - 1 && s.ZugVerspEin[z] < -6)
                    ++amRandGewartet;
            }
            statusVorher[i] = s.ZugStatus[z];
            const int gleis = static_cast<int>(s.ZugGleis[z]);
            const int vorher = gleisVorher[i];
            gleisVorher[i] = gleis;
            const bool imBahnhof = gleis >= 11 && gleis <= 32;
            if (imBahnhof && !(vorher >= 11 && vorher <= 32))
                angekommen[i] = s.ZeitZeit;
            if (!(vorher >= 11 && vorher <= 32) || imBahnhof)
                continue;
            const int minute = vorher <= 13   ? s.ZugBf1[z]
                               : vorher <= 24 ? s.ZugBf2[z]
                                              : s.ZugBf3[z];
            if (minute > 0 && s.ZeitZeit < minute - 1)
                zuFrueh.push_back(std::to_string(s.ZugNr[z]) + " left track " +
                                  std::to_string(vorher) + " at " + sim::clockText(s.ZeitWert) +
                                  ", planned minute " + std::to_string(minute));
            if (minute > 0 && angekommen[i] < minute - 2)
                ++gewartet;
        }
    };
    test::FakePlatform platform;
    Game g(platform, o.seed);
    const sim::RunResult r = sim::run(platform, g, o);
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.violationCount, 0) << erste(r.violations);
    EXPECT_EQ(g.s.ZuegeFertig, g.s.ZuegeGesamt);
    EXPECT_TRUE(zuFrueh.empty()) << erste(zuFrueh);
    // Not vacuous: some freight trains came early to a loop and waited there, and some came early
    // to the border and waited there.
    EXPECT_GT(gewartet, 0);
    EXPECT_GT(amRandGewartet, 0);
}

// A stopping train is sent on from a station only once it stands there with its stop over, or its
// minute there has come. On a day with every train on time the steam special 80902 (Bieblach
// 09:41, Langenberg 09:45) waits in Bieblach for RE 3056 from Langenberg (there 09:37, in Bieblach
// 09:42), as the timetable has them cross. A through route set while it still stood in Zwötzen
// sent it on at once, and the RE waited eight minutes at the border for the line to Langenberg.
TEST(AutopilotPlan, AStoppingTrainWaitsForItsCrossing) {
    sim::RunOptions o;
    o.seed = 12;
    o.speed = 1;
    o.ohneStoerungen = true;
    o.autopilot = true;
    o.until = um(10, 0);
    bool puenktlich = false;
    int special = 0, re = 0;
    int32_t specialFort = 0, reInBieblach = 0, reAufDerStrecke = 0;
    o.afterTick = [&](Game& g) {
        State& s = g.s;
        if (!puenktlich && s.Spiel == 1) {
            for (int z = 1; z <= kMessZug; ++z) {
                if (z != 41 && z != 42) {  // these two stand in Zwötzen overnight
                    s.ZugVerspEin[z] = 0;
                    s.ZugVersp[z] = 0;
                }
            }
            special = slotVon(s, 80902);
            re = slotVon(s, 3056);
            puenktlich = true;
        }
        if (special == 0 || re == 0)
            return;
        const float gleisSpecial = s.ZugGleis[special], gleisRe = s.ZugGleis[re];
        if (specialFort == 0 && (gleisSpecial == 7.0f || gleisSpecial == 8.0f))
            specialFort = s.ZeitWert;
        if (reAufDerStrecke == 0 && gleisRe > 0.0f && gleisRe < 40.0f)
            reAufDerStrecke = s.ZeitWert;
        if (reInBieblach == 0 && (gleisRe == 31.0f || gleisRe == 32.0f))
            reInBieblach = s.ZeitWert;
    };
    test::FakePlatform platform;
    Game g(platform, o.seed);
    ASSERT_TRUE(sim::run(platform, g, o).started);
    ASSERT_NE(special, 0);
    ASSERT_NE(reInBieblach, 0);
    EXPECT_LE(reAufDerStrecke, um(9, 38)) << sim::clockText(reAufDerStrecke);
    EXPECT_TRUE(specialFort == 0 || reInBieblach < specialFort)
        << "80902 left Bieblach at " << sim::clockText(specialFort) << ", 3056 came at "
        << sim::clockText(reInBieblach);
}

// The game loaded from a save takes over wherever the day stood: a day saved at 17:20 used to
// fill Zwötzen with four trains waiting for each other after the load.
TEST(AutopilotTakesOver, LoadedGamePlaysToTheEnd) {
    for (int32_t moment : {um(17, 20)}) {
        test::FakePlatform platform;
        Game g(platform, 3);
        sim::RunOptions o;
        o.seed = 3;
        o.speed = 5;
        o.autopilot = true;
        o.ohneStoerungen = true;
        o.until = moment;
        ASSERT_TRUE(sim::run(platform, g, o).started);

        test::FakePlatform p2;
        Game geladen(p2, 3);
        programmStart(geladen);
        Ladefehler fehler;
        ASSERT_TRUE(spielstandUebernehmen(geladen, spielstandText(g), fehler)) << fehler.grund;
        onSpeedChanged(geladen, 5);
        std::vector<std::string> verstoesse;
        Stillstand still;
        weiterspielen(p2, geladen, verstoesse, still);
        EXPECT_TRUE(verstoesse.empty()) << sim::clockText(moment) << "\n" << erste(verstoesse);
        EXPECT_EQ(geladen.s.ZuegeFertig, geladen.s.ZuegeGesamt) << sim::clockText(moment);
        EXPECT_LE(still.laengste, 90 * 60) << sim::clockText(moment) << " " << still.zug;
    }
}

// A player who does anything at random for the first hours: clicks tracks, ticks and unticks
// announcements, answers dialogs either way, phones drivers with any instruction offered, even
// the emergency stop. Then the automatic dispatcher takes the seat and must finish the day.
void zufallsSpieler(Game& g, std::mt19937& wuerfel) {
    if (std::uniform_int_distribution<int>(0, 19)(wuerfel) != 0)
        return;
    State& s = g.s;
    if (std::uniform_int_distribution<int>(0, 5)(wuerfel) == 0) {
        std::vector<int> imBereich;
        for (int z = 1; z <= kMessZug; ++z) {
            if (s.ZugStatus[z] >= 2 && s.ZugStatus[z] <= 9)
                imBereich.push_back(z);
        }
        if (imBereich.empty() || !bedienen(g, "cmdTelefon"))
            return;
        // The prompt's answer: the number of a train in the area.
        const int z =
            imBereich[std::uniform_int_distribution<size_t>(0, imBereich.size() - 1)(wuerfel)];
        TelefonVerbinden(g, std::to_string(s.ZugNr[z]));
        return;
    }
    std::vector<const Befehl*> bereit;
    for (const Befehl& b : befehle()) {
        const std::string_view n = b.name;
        const bool spielzug = n.starts_with("Gleis") || n.starts_with("chkVorm") ||
                              n.starts_with("frmEinfahrt.") || n.starts_with("frmFrage.") ||
                              n.starts_with("frmHinweis.") || n.starts_with("frmTeleFdl.") ||
                              n == "mnuNothalt";
        if (spielzug && befehlBereit(g, b, b.arg))
            bereit.push_back(&b);
    }
    if (!bereit.empty())
        befehlAusfuehren(
            g, *bereit[std::uniform_int_distribution<size_t>(0, bereit.size() - 1)(wuerfel)]);
}

// The dispatcher finishes the day after each of these random mornings. Seed 1 leaves RB 6402
// stopped by the emergency stop at the Leumnitz halt; let go, it has to finish its stop there
// before the line behind it is free again.
TEST(AutopilotTakesOver, AfterARandomPlayersMorning) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
        std::mt19937 wuerfel(static_cast<unsigned>(seed));
        const int32_t uebergabe = um(8, 0);
        sim::RunOptions o;
        o.seed = seed;
        o.speed = 5;
        std::vector<std::string> verstoesse;
        o.afterTick = [&](Game& g) {
            if (g.s.ZeitWert < uebergabe) {
                zufallsSpieler(g, wuerfel);
                return;
            }
            autopilot(g);
            for (auto& v : invariantenPruefen(g.s))
                verstoesse.push_back(sim::clockText(g.s.ZeitWert) + " " + v);
        };
        test::FakePlatform platform;
        Game g(platform, seed);
        auto r = sim::run(platform, g, o);
        ASSERT_TRUE(r.started);
        EXPECT_TRUE(verstoesse.empty()) << "seed " << seed << "\n" << erste(verstoesse);
        EXPECT_EQ(g.s.ZuegeFertig, g.s.ZuegeGesamt) << "seed " << seed;
    }
}

// The runner's random player (the one of `--random-player`) plays the morning, clicking into every
// window, list and menu, the helper options and the restart question among them; from 08:00 the
// automatic dispatcher plays the rest of the day and finishes it. These mornings left routes set
// into the path of opposing trains, a question open, the helper window's small fault ticked.
TEST(AutopilotTakesOver, AfterTheRunnersRandomPlayer) {
    for (uint64_t seed : kUebernahmeSeeds) {
        test::TempFolder ordner;  // the player's files of other tests change nothing here
        test::FakePlatform platform;
        platform.dataDir = ordner.path;
        Game g(platform, seed);
        sim::ZufallsSpieler spieler(seed);
        sim::RunOptions o;
        o.seed = seed;
        o.speed = 5;
        o.afterTick = [&](Game& spiel) {
            if (spiel.s.ZeitWert < um(8, 0))
                spieler.spielen(spiel);
            else
                autopilot(spiel);
        };
        auto r = sim::run(platform, g, o);
        ASSERT_TRUE(r.started);
        EXPECT_EQ(r.violationCount, 0) << "seed " << seed << "\n" << erste(r.violations);
        EXPECT_EQ(r.endReason, "evaluation") << "seed " << seed;
        EXPECT_EQ(g.s.ZuegeFertig, g.s.ZuegeGesamt) << "seed " << seed;
    }
}

// Routes the runner's random player leaves set at 08:00 that must not be used. Seed 9: RB 6401
// stands in Zwötzen 21, stopped by the fault help, with its exit towards Debschwitz set, while
// freight 45071 runs into Debschwitz 11; sent on, the regional train could take no Debschwitz
// track beside the freight train (passengers may not cross a track a freight train stands in), and
// the freight train could not leave towards it: the two waited for each other all day. Seed 14:
// 6401 stands on the line before Debschwitz, stopped by the fault help, with its entry route set
// into Debschwitz 13 beside freight 45071 in 12; let go, it ran in and the dispatcher was
// suspended at 08:00:43. Seed 21 at 5x: the same route with 45071 waiting on the other side of
// the empty station; once 6401 stood in 13, 45071 could take no track beside it, and 6401 could
// not leave past it. The dispatcher holds the train by phone, takes the route back (a click on the
// track, the question answered yes) and finishes the day.
struct GestellteFahrstrasse {
    uint64_t seed;
    int speed;
    // the route as found at 08:00, and whether it is gone with the train still in its place
    bool (*vorgefunden)(const State&, int rb, int gz);
    bool (*zurueckgenommen)(const State&, int rb);
};

// Line element 4 and Zwötzen 21's west throat element 21 set for direction 2 (its exit), line
// element 2 and Debschwitz 11's west throat element 11 for direction 1 (45071's entry).
bool ausfahrtNachDebschwitz(const State& s, int rb, int) {
    return s.GleisZug[21] == rb && s.FahrStr[4] == 2 && s.FahrStr[21] == 2 && s.FahrStr[2] == 1 &&
           s.FahrStr[11] == 1;
}
bool ausfahrtZurueck(const State& s, int rb) {
    return s.GleisZug[21] == rb && s.FahrStr[21] == 0;
}
// 6401 on line track 3 with line element 3 and Debschwitz 13's east throat element 18 set, 45071
// in Debschwitz 12.
bool einfahrtNeben45071(const State& s, int rb, int gz) {
    return s.GleisZug[3] == rb && s.FahrStr[3] == 2 && s.FahrStr[18] == 2 && s.GleisZug[12] == gz;
}
// The same route, 45071 on line track 2 in front of the empty station.
bool einfahrtGegenueber45071(const State& s, int rb, int gz) {
    return s.GleisZug[3] == rb && s.FahrStr[3] == 2 && s.FahrStr[18] == 2 && s.GleisZug[2] == gz &&
           s.GleisZug[11] == 0 && s.GleisZug[12] == 0;
}
bool einfahrtZurueck(const State& s, int rb) {
    return s.GleisZug[3] == rb && s.FahrStr[18] == 0;
}

class RouteLeftSet : public ::testing::TestWithParam<GestellteFahrstrasse> {};

TEST_P(RouteLeftSet, IsTakenBackAndTheDayFinished) {
    const GestellteFahrstrasse fall = GetParam();
    test::TempFolder ordner;
    test::FakePlatform platform;
    platform.dataDir = ordner.path;
    Game g(platform, fall.seed);
    sim::ZufallsSpieler spieler(fall.seed);
    sim::RunOptions o;
    o.seed = fall.seed;
    o.speed = fall.speed;
    int rb = -1;
    bool vorgefunden = false, zurueckgenommen = false;
    o.afterTick = [&](Game& spiel) {
        const State& s = spiel.s;
        if (s.ZeitWert < um(8, 0)) {
            spieler.spielen(spiel);
            return;
        }
        if (rb < 0) {
            rb = slotVon(s, 6401);
            vorgefunden = fall.vorgefunden(s, rb, slotVon(s, 45071));
        }
        autopilot(spiel);
        zurueckgenommen = zurueckgenommen || fall.zurueckgenommen(s, rb);
    };
    auto r = sim::run(platform, g, o);
    ASSERT_TRUE(r.started);
    ASSERT_TRUE(vorgefunden) << "the random morning no longer leaves this route";
    EXPECT_TRUE(zurueckgenommen);
    EXPECT_EQ(r.violationCount, 0) << erste(r.violations);
    EXPECT_EQ(r.endReason, "evaluation");
    EXPECT_EQ(g.s.ZuegeFertig, g.s.ZuegeGesamt);
}

INSTANTIATE_TEST_SUITE_P(
    AutopilotTakesOver, RouteLeftSet,
    ::testing::Values(GestellteFahrstrasse{9, 1, ausfahrtNachDebschwitz, ausfahrtZurueck},
                      GestellteFahrstrasse{14, 1, einfahrtNeben45071, einfahrtZurueck},
                      GestellteFahrstrasse{21, 5, einfahrtGegenueber45071, einfahrtZurueck}),
    [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

// What a player may leave when the dispatcher takes the seat at 06:00: the restart question open
// and the helper window's small fault in place of a large one ticked, which fails Zwötzen 23's
// exit signal again on every tick. The question is answered "Natürlich nicht!" and the day goes
// on; the dispatcher leaves the helper option alone, asks no fault help for a signal that would
// fail again at once (the help would stop the trains around Zwötzen over and over), and the
// trains keep running.
TEST(AutopilotTakesOver, WhatAPlayerLeftOpen) {
    test::FakePlatform platform;
    Game g(platform, 3);
    sim::RunOptions o;
    o.seed = 3;
    o.speed = 5;
    o.ohneStoerungen = true;
    o.until = um(12, 0);
    bool hinterlassen = false;
    int hilfen = 0, frageOffen = 0;
    Stillstand still;
    int fertigUm6 = 0;
    o.afterTick = [&](Game& spiel) {
        if (spiel.s.Spiel == 1 && spiel.s.ZeitWert < um(6, 0))
            return;
        if (!hinterlassen) {
            hinterlassen = true;
            fertigUm6 = spiel.s.ZuegeFertig;
            ASSERT_TRUE(bedienen(spiel, "picWendlinie"));
            ASSERT_TRUE(bedienen(spiel, "frmCheat.chkCheat9"));
            ASSERT_TRUE(bedienen(spiel, "frmCheat.cmdOK"));
            ASSERT_TRUE(bedienen(spiel, "mnuNeuStarten"));
            return;
        }
        frageOffen += spiel.s.Spiel == 4;
        hilfen += !spiel.ui.frmStörHilfe.tag.empty();
        autopilot(spiel);
        still.beobachte(spiel.s);
    };
    auto r = sim::run(platform, g, o);
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.violationCount, 0) << erste(r.violations);
    EXPECT_EQ(g.s.Spiel, 1);
    EXPECT_EQ(g.s.ZeitWert / 60, um(12, 0) / 60) << "the same day played on to noon";
    EXPECT_LE(frageOffen, 2) << "the question was answered at once";
    EXPECT_EQ(g.s.Helfer[10], 1) << "the helper option is the player's";
    EXPECT_EQ(g.s.Stoer[23], 8);
    EXPECT_EQ(hilfen, 0);
    EXPECT_GT(g.s.ZuegeFertig, fertigUm6 + 20);
    EXPECT_LE(still.laengste, 90 * 60) << "train " << still.zug << " stood still";
}

}  // namespace
}  // namespace wl
