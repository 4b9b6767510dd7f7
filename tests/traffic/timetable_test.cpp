/*
 * Checks that timetable files are read into a Fahrplan by fahrplanLesen and copied into a Game's
 * State by fahrplanUebernehmen, and checks the helpers that derive minutes, lengths, train numbers
 * and categories. Each fixture test starts from the nine-file folder built by TimetableFiles,
 * changes single files with replace or write, then reads and applies them. The refusal tests also
 * require that a failed read reports file, line and reason and leaves the caller's plan untouched.
 * The freight tests tie the applied values to the game's random generator.
 */
#include "traffic/timetable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game.h"
#include "support/fake_platform.h"
#include "support/timetable_files.h"

namespace wl {
namespace {

// Members are built in declaration order, so the file folder already exists when SetUp hands its
// path to the fake platform.
struct TimetableFixture : ::testing::Test {
    test::TimetableFiles files;
    test::FakePlatform platform;
    Game g{platform};

    void SetUp() override { platform.folder = files.dir; }

    // A failing ASSERT here only leaves this helper, so the calling test goes on with a game that
    // fahrplanUebernehmen never touched, and its later expectations fail instead.
    void readAndApply() {
        Fahrplan plan;
        FahrplanFehler fehler;
        ASSERT_TRUE(fahrplanLesen(files.dir, plan, fehler)) << fehler.meldung();
        fahrplanUebernehmen(g, plan);
    }
};

TEST_F(TimetableFixture, PassengerCascadeGivesCategoryIntervalTimesAndTracks) {
    // Slot 1 and slot 3 are ICs of direction 1, slot 2 one of direction 2.
    files.replace("zug_rei.dat", "1, 1, 1, 6\n", "1, 1, 1, 5\n");
    // Hour 5.5 gives 5.5 × 60 + 2 = 332 for slot 3's first point, so a fractional hour is kept
    // rather than cut off.
    files.replace("zug_rei.dat", "3, 3, 1, 8\n", "3, 3, 1, 5.5\n");
    // Slot 41 reaches the RB rule but takes no RB interval file; slot 44 runs in direction 0.
    files.replace("zug_rei.dat", "44, 44, 2, 9\n", "44, 44, 0, 9\n");
    // First field 0 together with direction 0 picks no category, so slot 50 is expected to keep
    // zero speed, size, times and tracks.
    files.replace("zug_rei.dat", "50, 50, 2, 15\n", "0, 50, 0, 15\n");
    // A second record of 99s follows the first, yet slot 1 must still get 302 to 327, so only the
    // first record of an interval file is used.
    files.write("takt_ic1.dat", "2, 9, 15, 21, 27, 12, 22, 32\n99, 99, 99, 99, 99, 11, 21, 31\n");
    readAndApply();
    const State& s = g.s;

    // Expected times are hour × 60 plus the interval file's minute: slot 2 runs in direction 2 at
    // hour 7 with takt_ic2 minutes 27 down to 2, giving 447 down to 422, and slot 21 runs at hour
    // 6 with takt_re1, giving 360 to 392 and the RE tracks 11, 23, 31.
    struct Case {
        int slot;
        int hg, laenge, gew, achsen;
        std::array<int, 5> bf;
        std::array<int, 3> gleis;
    } cases[] = {
        {1, 160, 288, 520, 44, {302, 309, 315, 321, 327}, {12, 22, 32}},  // only the 1st record
        {3, 160, 288, 520, 44, {332, 339, 345, 351, 357}, {12, 22, 32}},  // a fractional hour
        {2, 160, 288, 520, 44, {447, 441, 435, 429, 422}, {12, 22, 32}},
        {21, 140, 151, 235, 24, {360, 368, 376, 384, 392}, {11, 23, 31}},
        {22, 140, 151, 235, 24, {452, 444, 436, 428, 420}, {11, 21, 31}},
        {41, 120, 124, 164, 20, {32, 24, 16, 8, 0}, {11, 21, 31}},  // RE times kept
        {43, 120, 124, 164, 20, {484, 494, 504, 514, 524}, {12, 23, 32}},
        {44, 120, 124, 164, 20, {572, 564, 556, 548, 540}, {11, 21, 31}},  // dir 0: RE2, no RB
        {50, 0, 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}},                      // selects nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        EXPECT_EQ(s.ZugHG[c.slot], c.hg);
        EXPECT_EQ(s.ZugLaenge[c.slot], c.laenge);
        EXPECT_EQ(s.ZugGew[c.slot], c.gew);
        EXPECT_EQ(s.ZugAchsen[c.slot], c.achsen);
        EXPECT_EQ((std::array<int, 5>{s.ZugBf0[c.slot], s.ZugBf1[c.slot], s.ZugBf2[c.slot],
                                      s.ZugBf3[c.slot], s.ZugBf4[c.slot]}),
                  c.bf);
        EXPECT_EQ((std::array<int, 3>{s.ZugGleisBf1[c.slot], s.ZugGleisBf2[c.slot],
                                      s.ZugGleisBf3[c.slot]}),
                  c.gleis);
    }
    // Direction 0 is stored as given, and the list position is the 44 written in the record.
    EXPECT_EQ(s.ZugRicht[44], 0);
    EXPECT_EQ(s.ZugFolgePos[44], 44);
}

// taktMinute adds hour × 60 and the minute and rounds halves to even, so 302.5 becomes 302 and
// 303.5 becomes 304.
TEST(TaktMinute, RoundsHalvesToEven) {
    EXPECT_EQ(taktMinute(5, 2), 302);
    EXPECT_EQ(taktMinute(5.5, 2), 332);
    EXPECT_EQ(taktMinute(5, 2.5), 302);
    EXPECT_EQ(taktMinute(5, 3.5), 304);
    // 24.25 × 60 + 0.4 = 1455.4 rounds to 1455, and a minute past 24:00 is not wrapped back to the
    // morning.
    EXPECT_EQ(taktMinute(24.25, 0.4), 1455);
}

TEST_F(TimetableFixture, FreightDrawsRepeatPerCascadeRuleAndOnlyTheLastCounts) {
    // The first freight record claims a DG number: it draws as TEC, ICG and DG in turn.
    files.replace("zug_guet.dat", "91, 91, 1,", "115, 91, 1,");
    // The copy holds the generator's state from before the read, so drawing from it replays the
    // numbers the apply step takes; the test assumes slot 91's record makes the first six draws.
    Rng copy = g.rng;
    readAndApply();
    double r[6];
    for (double& x : r)
        x = copy.rnd();
    // Only the last pair of draws, r[4] and r[5], decides the values: r[4] = 0.5 gives 600 and 120
    // axles, and r[5] = 0.5 then gives floor(120 × 10.44) = 1252.
    int laenge = static_cast<int>(std::floor(200 * r[4] + 500));
    int achsen = laenge / 5;
    EXPECT_EQ(g.s.ZugLaenge[91], laenge);
    EXPECT_EQ(g.s.ZugAchsen[91], achsen);
    EXPECT_EQ(g.s.ZugGew[91], static_cast<int>(std::floor(achsen * (2 * r[5] + 9.44))));
    EXPECT_EQ(g.s.ZugHG[91], 90);
    // The number is the record's first field, 115, while the slot stays 91.
    EXPECT_EQ(g.s.ZugNr[91], 115);
}

TEST_F(TimetableFixture, FreightPropertiesStayInsideTheirCategory) {
    // Forty seeds rerun read and apply on the same game, so each range is checked against many
    // different draws.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        g.rng.seed(seed);
        readAndApply();
        const State& s = g.s;
        for (int z = 91; z <= 146; ++z) {
            // The fixture has no freight records for slots 105 to 110.
            if (z >= 105 && z <= 110)
                continue;
            SCOPED_TRACE("slot " + std::to_string(z));
            // Length bands by slot: 91–104 take 400–599, 111–130 take 500–699, 131–140 take
            // 300–499 and 141–146 take 300–500.
            int lo = z <= 104 ? 400 : z <= 130 ? 500 : 300;
            int hi = z <= 104 ? 599 : z <= 130 ? 699 : z <= 140 ? 499 : 500;
            EXPECT_GE(s.ZugLaenge[z], lo);
            EXPECT_LE(s.ZugLaenge[z], hi);
            EXPECT_EQ(s.ZugAchsen[z], s.ZugLaenge[z] / 5);
            double proAchse = static_cast<double>(s.ZugGew[z]) / s.ZugAchsen[z];
            // Slots above 140 carry 13.9 to 16 per axle and the others 9.3 to 11.44; the lower
            // bounds leave room for the floor taken on the weight.
            EXPECT_GE(proAchse, z > 140 ? 13.9 : 9.3);
            EXPECT_LE(proAchse, z > 140 ? 16.0 : 11.44);
            EXPECT_EQ(s.ZugHG[z], (z <= 104 || z > 140) ? 100 : 90);
        }
        // Slot 147 gets the same fixed speed, length, weight and axles with every seed.
        EXPECT_EQ(s.ZugHG[147], 80);
        EXPECT_EQ(s.ZugLaenge[147], 14);
        EXPECT_EQ(s.ZugGew[147], 23);
        EXPECT_EQ(s.ZugAchsen[147], 2);
    }
}

// Special slots below 85 get the same values the cascade test expects for ICs, 160, 288, 520 and
// 44; the higher ones get 80, 164, 270 and 38; each of them gets ZugMerker 8.
TEST_F(TimetableFixture, SpecialTrainsGetFixedCategoriesAndTheNoticeMark) {
    readAndApply();
    const State& s = g.s;
    for (int z : kSonderSlots) {
        SCOPED_TRACE("slot " + std::to_string(z));
        EXPECT_EQ(s.ZugMerker[z], 8);
        EXPECT_EQ(s.ZugHG[z], z < 85 ? 160 : 80);
        EXPECT_EQ(s.ZugLaenge[z], z < 85 ? 288 : 164);
        EXPECT_EQ(s.ZugGew[z], z < 85 ? 520 : 270);
        EXPECT_EQ(s.ZugAchsen[z], z < 85 ? 44 : 38);
    }
    // Times, tracks and numbers still come from zug_sond.dat: slot 85 starts at 800, slot 86 uses
    // track 21 at its second point and slot 88 keeps the number 80905 from its record.
    EXPECT_EQ(s.ZugBf0[85], 800);
    EXPECT_EQ(s.ZugGleisBf2[86], 21);
    EXPECT_EQ(s.ZugNr[88], 80905);
}

// Lengths up to 690 pass unchanged, and longer ones are mirrored at 690, so 695 becomes 1380 − 695
// = 685.
TEST(LaengeGefaltet, FoldsBackAbove690) {
    struct Case {
        int in, out;
    } cases[] = {{124, 124}, {689, 689}, {690, 690}, {691, 689}, {695, 685}, {699, 681}};
    for (const auto& c : cases)
        EXPECT_EQ(laengeGefaltet(c.in), c.out) << c.in;
}

// Each slot range adds its own offset, for example 21 + 3030 = 3051 and 41 + 6360 = 6401; slots
// 111 and 121 are both DG yet fall in different number ranges.
TEST(ZugNummer, SlotPlusCategoryOffset) {
    struct Case {
        int slot;
        int32_t nr;
        const char* gattung;
    } cases[] = {{1, 761, "IC"},      {18, 778, "IC"},    {19, 225, "EC"},    {20, 226, "EC"},
                 {21, 3051, "RE"},    {40, 3070, "RE"},   {41, 6401, "RB"},   {84, 6444, "RB"},
                 {85, 80902, "SDZ"},  {88, 80905, "SDZ"}, {91, 45071, "TEC"}, {101, 50711, "ICG"},
                 {111, 51671, "DG"},  {121, 52341, "DG"}, {131, 60881, "NG"}, {141, 47181, "GAG"},
                 {146, 47186, "GAG"}, {147, 88996, "DST"}};
    for (const auto& c : cases) {
        EXPECT_EQ(zugNummer(c.slot), c.nr) << c.slot;
        EXPECT_STREQ(gattung(c.slot), c.gattung) << c.slot;
    }
}

// The loop removes one file of the train records and one of the interval files in turn. Each round
// uses a fresh platform and game, so the message list and the quit flag hold only that round's
// result.
TEST_F(TimetableFixture, AMissingFileInEitherGroupEndsTheProgram) {
    for (const char* datei : {"zug_guet.dat", "takt_rb2.dat"}) {
        SCOPED_TRACE(datei);
        test::FakePlatform p;
        p.folder = files.dir;
        Game spiel{p};
        // The expected message quotes the removed file's full path, built the same way as here.
        std::filesystem::remove(files.dir / datei);
        EXPECT_FALSE(fahrplanDateienPruefen(spiel));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0],
                  "Auf Deinem Computer fehlt eine der Fahrplan-Dateien! Abhilfe kann nur durch "
                  "eine Neuinstallation erfolgen!\n\nEs fehlt: " +
                      (files.dir / datei).string());
        EXPECT_TRUE(p.quitCalled);
        // Writing all files back restores the removed one, so the next round finds only its own
        // file missing.
        files.writeAll();
        EXPECT_TRUE(fahrplanDateienVorhanden(files.dir));
    }
}

TEST_F(TimetableFixture, ADamagedFileIsRefusedWithFileAndLine) {
    struct Case {
        const char* datei;
        const char* from;
        const char* to;
        int zeile;
        const char* grund;
    } cases[] = {
        {"zug_rei.dat", "84, 84, 1, 9\n", "", 81, "Zeile 81: die Datei endet hier"},
        {"zug_guet.dat", "93, 93, 1, 320", "93, 93, 1, 3x0", 3, "„3x0“ ist keine Zahl"},
        {"zug_guet.dat", "93, 93, 1, 320", "93, 93, 1, ", 3, "„“ ist keine Zahl"},
        {"zug_rei.dat", "5, 5, 1, 10", "5, 5, 1.5, 10", 5, "keine ganze Zahl"},
        {"zug_rei.dat", "5, 5, 1, 10", "5, 5, 3, 10", 5, "die Fahrtrichtung 3"},
        {"zug_rei.dat", "5, 5, 1, 10", "5, 148, 1, 10", 5, "der Listenplatz 148"},
        {"zug_rei.dat", "5, 5, 1, 10", "5, 0, 1, 10", 5, "der Listenplatz 0"},
        {"zug_rei.dat", "5, 5, 1, 10", "5, 4, 1, 10", 5, "Listenplatz 4 ist schon vergeben"},
        {"zug_sond.dat", "80902, 85,", "80902, 91,", 3, "zug_guet.dat, Zeile 1"},
        {"zug_guet.dat", ", 13, 24, 31\n", ", 14, 24, 31\n", 1, "Debschwitz 14"},
        {"zug_guet.dat", ", 13, 24, 31\n", ", 13, 25, 31\n", 1, "Zwötzen 25"},
        {"takt_rb1.dat", "12, 23, 32", "12, 23, 33", 1, "Bieblach 33"},
        {"takt_re2.dat", "32, 24", "-32, 24", 1, "Minutenversatz -32"},
        {"zug_guet.dat", "91, 91, 1, 300", "91, 91, 1, 40000", 1, "Fahrplanminute 40000"},
        {"takt_ic1.dat", "2, 9, 15, 21, 27, 12, 22, 32\n", "2, 9, 15, 21, 27, 12, 22\n", 1,
         "Zeile 1: die Datei endet hier"},
        {"zug_rei.dat", "5, 5, 1, 10", "5, 5, 1, nan", 5, "„nan“ ist keine Zahl"},
        // A field too many or too few is blamed on its own line, not on the next record's.
        {"zug_rei.dat", "5, 5, 1, 10\n", "5, 5, 1, 10, 7\n", 5, "Zeile 5: die Zeile hat 5 Angaben"},
        {"zug_rei.dat", "5, 5, 1, 10\n", "5, 5, 10\n", 5, "Zeile 5: die Zeile hat nur 3 von 4"},
        {"zug_guet.dat", "93, 93, 1, 320", "93, 93, 1, 320, 320", 3, "die Zeile hat 12 Angaben"},
        {"zug_rei.dat", "84, 84, 1, 9\n", "84, 84, 1, 9\n85, 85, 1, 9\n", 83,
         "nach dem 82. Satz folgen weitere Angaben"},
        {"zug_sond.dat", "80905, 88, 2, 1146, 1134, 1122, 1112, 1100, 11, 21, 31\n",
         "80905, 88, 2, 1146, 1134, 1122, 1112, 1100, 11, 21, 31\n7\n", 7, "nach dem 6. Satz"},
        {"zug_sond.dat", "80902, 85,", "0, 85,", 3, "die Zugnummer 0 ist keine"},
        {"zug_sond.dat", "80902, 85,", "-80902, 85,", 3, "die Zugnummer -80902 ist keine"},
        {"zug_sond.dat", "80903, 86,", "80902, 86,", 4, "die Zugnummer 80902 hat schon Zeile 3"},
    };
    // The valid fixture texts are copied once and restored before each case, so every case differs
    // from a valid folder by exactly one change.
    const auto original = files.files;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.datei) + " -> " + c.to);
        files.files = original;
        files.writeAll();
        files.replace(c.datei, c.from, c.to);
        Fahrplan plan;
        // 77 is a marker written before the read; finding it unchanged afterwards shows that a
        // refused read wrote nothing into the plan.
        plan.reise[0].stunde = 77;
        FahrplanFehler fehler;
        EXPECT_FALSE(fahrplanLesen(files.dir, plan, fehler));
        EXPECT_EQ(fehler.datei, c.datei);
        EXPECT_EQ(fehler.zeile, c.zeile);
        EXPECT_NE(fehler.meldung().find(c.grund), std::string::npos) << fehler.meldung();
        EXPECT_NE(fehler.meldung().find(c.datei), std::string::npos);
        EXPECT_EQ(plan.reise[0].stunde, 77) << "a refused file must not change the plan";
    }
}

TEST_F(TimetableFixture, SeparatorsAndSpreadOverLinesDoNotMatter) {
    // One interval record spread over three lines, blanks and an empty line in between, saved by an
    // editor that puts a byte-order mark first.
    files.write("takt_ic1.dat", "\xEF\xBB\xBF  2,9\n\n15 , 21,\t27\r\n12,22,32,  7,7\n");
    readAndApply();
    // Slot 1 runs at hour 6 in the fixture, so its last point is taktMinute(6, 27) = 387, which
    // needs the fifth field to be read across the line breaks; track 32 comes two separators
    // later.
    EXPECT_EQ(g.s.ZugBf4[1], taktMinute(6, 27));
    EXPECT_EQ(g.s.ZugGleisBf3[1], 32);
}

// Data that reads well but can never run: the shift would wait for the train for ever. Each is
// refused before anything of a game changes, naming the file, the record's line and the train.
TEST_F(TimetableFixture, DataThatCannotRunIsRefused) {
    struct Case {
        const char* datei;
        const char* from;
        const char* to;
        int zeile;
        const char* grund;
    } cases[] = {
        // A running freight train without a single minute.
        {"zug_guet.dat", "93, 93, 1, 320, 328, 334, 342, 350", "93, 93, 1, 0, 0, 0, 0, 0", 3,
         "Zug 45073: er fährt in Richtung 1, hat aber keine Zeit in Röppisch"},
        // Towards Röppisch a train enters at Langenberg.
        {"zug_guet.dat", "94, 94, 2, 360, 352, 344, 338, 330", "94, 94, 2, 360, 352, 344, 338, 0",
         4, "Zug 45074: er fährt in Richtung 2, hat aber keine Zeit in Langenberg"},
        // Minutes of the next evening: the shift is long over.
        {"zug_guet.dat", "93, 93, 1, 320, 328, 334, 342, 350",
         "93, 93, 1, 2870, 2872, 2874, 2876, 2878", 3,
         "Zug 45073: 47:50 in Röppisch liegt außerhalb der Schicht (04:00 bis 28:00)"},
        {"zug_guet.dat", "93, 93, 1, 320, 328, 334, 342, 350", "93, 93, 1, 200, 328, 334, 342, 350",
         3, "Zug 45073: 03:20 in Röppisch liegt außerhalb der Schicht"},
        // 47.9 h × 60 + 2 = 2876: an interval train of the next evening.
        {"zug_rei.dat", "5, 5, 1, 10\n", "5, 5, 1, 47.9\n", 5,
         "Zug 765 (Zeiten aus takt_ic1.dat): 47:56 in Röppisch liegt außerhalb der Schicht"},
        // A first field that chooses no category leaves the train without times and speed.
        {"zug_rei.dat", "5, 5, 1, 10\n", "-5, 5, 1, 10\n", 5,
         "Zug 765: die Zugnummer -5 wählt keine Zuggattung, aber der Zug fährt in Richtung 1"},
        {"zug_guet.dat", "93, 93, 1,", "90, 93, 1,", 3,
         "Zug 45073: die Zugnummer 90 wählt keine Zuggattung"},
        // Time must run on along the train's way, even through a point it only passes.
        {"zug_guet.dat", "93, 93, 1, 320, 328, 334, 342, 350", "93, 93, 1, 320, 328, 334, 334, 350",
         3, "Zug 45073: 05:34 in Bieblach liegt nicht nach 05:34 in Zwötzen"},
        {"zug_guet.dat", "94, 94, 2, 360, 352, 344, 338, 330", "94, 94, 2, 360, 352, 0, 358, 330",
         4, "Zug 45074: 05:52 in Debschwitz liegt nicht nach 05:58 in Bieblach"},
        // The first RE towards Röppisch, 3052 at hour 7, would leave Langenberg at 07:40.
        {"takt_re2.dat", "32, 24, 16, 8, 0,", "32, 24, 16, 8, 40,", 20,
         "Zug 3052 (Zeiten aus takt_re2.dat): 07:08 in Bieblach liegt nicht nach 07:40 in "
         "Langenberg"},
        // A special train runs on any day the new game picks, whatever its direction in the file.
        {"zug_sond.dat", "80903, 86, 2, 946, 934, 922, 912, 900",
         "80903, 86, 0, 946, 934, 922, 912, 0", 4,
         "Zug 80903: er fährt in Richtung 2, hat aber keine Zeit in Langenberg"},
        {"zug_sond.dat", "80904, 87, 1, 1000,", "80904, 87, 0, 0,", 5,
         "Zug 80904: er fährt in Richtung 1, hat aber keine Zeit in Röppisch"},
    };
    // The same restore-and-marker pattern as the damaged-file test; here every field parses, but
    // the resulting train cannot run.
    const auto original = files.files;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.datei) + " -> " + c.to);
        files.files = original;
        files.writeAll();
        files.replace(c.datei, c.from, c.to);
        Fahrplan plan;
        plan.reise[0].stunde = 77;
        FahrplanFehler fehler;
        EXPECT_FALSE(fahrplanLesen(files.dir, plan, fehler));
        EXPECT_EQ(fehler.datei, c.datei == std::string("takt_re2.dat") ? "zug_rei.dat" : c.datei);
        EXPECT_EQ(fehler.zeile, c.zeile);
        EXPECT_NE(fehler.meldung().find(c.grund), std::string::npos) << fehler.meldung();
        EXPECT_EQ(plan.reise[0].stunde, 77) << "a refused file must not change the plan";
    }
}

// A train resting today (direction 0) may carry anything; the trains fixed in Zwötzen keep their
// fixed times whatever their records say.
TEST_F(TimetableFixture, RestingTrainsAndTheZwoetzenTrainsPassTheCheck) {
    // Direction 0 with no minutes at all is accepted, while the same record in direction 1 is
    // refused in the test above.
    files.replace("zug_guet.dat", "93, 93, 1, 320, 328, 334, 342, 350", "93, 93, 0, 0, 0, 0, 0, 0");
    // A first field of -7 chooses no category; that is refused for a running train, but here it
    // passes because direction 0 is set as well.
    files.replace("zug_rei.dat", "7, 7, 1, ", "-7, 7, 0, ");
    // Hour 47 lies far outside the 04:00 to 28:00 shift, yet slot 41 passes because the check does
    // not hold it to its record's hour.
    files.replace("zug_rei.dat", "41, 41, 2, 0\n", "41, 41, 2, 47\n");
    readAndApply();
    EXPECT_EQ(g.s.ZugRicht[93], 0);
    EXPECT_EQ(g.s.ZugRicht[7], 0);
}

// A message quotes a short, printable excerpt of the bad field, whatever the file holds, and
// counts lines the way the editor showed them.
TEST_F(TimetableFixture, MessagesQuoteAShortPrintableExcerpt) {
    struct Case {
        const char* name;
        std::string inhalt;
        int zeile;
        const char* grund;
    } cases[] = {
        {"a megabyte in one field", "2, 9, " + std::string(1 << 20, '7') + ", 21, 27, 12, 22, 32",
         1, "„777777777777777777777777…“ ist keine Zahl (der Minutenversatz)"},
        {"binary garbage", std::string("2, 9, 1\0\xff\xc3\x28\x01x, 21", 17), 1,
         "„1??"
         "?(?x“ ist keine Zahl"},
        {"CR-only line ends", "2, 9, 15, 21\r27\r12\r22\rzz\r1\r2\r3", 5,
         "„zz“ ist keine Zahl (das Gleis in Bieblach)"},
        {"mixed line ends", "2\r\n9\n\r\n15\r21\n\n27\r\nx", 8, "„x“ ist keine Zahl"},
        {"umlauts are kept", "2, 9, Zwötzen", 1, "„Zwötzen“ ist keine Zahl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        files.writeAll();
        files.write("takt_ic1.dat", c.inhalt);
        Fahrplan plan;
        FahrplanFehler fehler;
        ASSERT_FALSE(fahrplanLesen(files.dir, plan, fehler));
        const std::string m = fehler.meldung();
        // The reported line is the one that holds the bad field, counted from 1.
        EXPECT_EQ(fehler.zeile, c.zeile);
        EXPECT_NE(m.find(c.grund), std::string::npos) << m;
        EXPECT_LT(m.size(), 300u);
        // find and rfind agree only when "Zeile" occurs at most once, so a message that names the
        // line twice fails.
        EXPECT_EQ(m.find("Zeile"), m.rfind("Zeile")) << "the line is named once: " << m;
        // Bytes from 0x80 up pass this check, so UTF-8 umlauts copied from the file are allowed;
        // only C0 control bytes and DEL fail.
        for (unsigned char ch : m)
            EXPECT_TRUE(ch >= 0x20 && ch != 0x7f) << "control character in the message";
    }
}

}  // namespace
}  // namespace wl
