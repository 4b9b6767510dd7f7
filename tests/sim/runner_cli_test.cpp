// The headless runner as a player or a CI job calls it: bad options and bad script lines end it
// with status 2 and a message that says where the fault is.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/game.h"
#include "game/aufzeichnung.h"
#include "game/tick.h"
#include "game/windows.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"
#include "sim/script.h"

namespace {

namespace fs = std::filesystem;

struct Lauf {
    int status = -1;
    std::string ausgabe;  // standard output and error together
};

fs::path simProgramm() {
    const char* d = std::getenv("WENDLINIE_DATA");
    return fs::path(d ? d : ".") / "wendlinie-sim";
}

Lauf starte(const std::string& argumente) {
    Lauf l;
    const std::string befehl = simProgramm().string() + " " + argumente + " 2>&1";
    FILE* p = popen(befehl.c_str(), "r");
    if (!p)
        return l;
    std::array<char, 4096> puffer{};
    while (fgets(puffer.data(), puffer.size(), p))
        l.ausgabe += puffer.data();
    const int w = pclose(p);
    l.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
    return l;
}

fs::path skript(const std::string& name, const std::string& inhalt) {
    const fs::path p = fs::temp_directory_path() / ("wendlinie-runner-" + name + ".txt");
    std::ofstream(p) << inhalt;
    return p;
}

// The runs report of a punctual day without faults sums the runs per category and direction.
// Track 11 carries the note on the passengers' walkway all day; taken for a fault, it marked every
// run and the summary stayed empty.
TEST(RunsReport, APunctualDayWithoutFaultsIsSummed) {
    const Lauf l =
        starte("--seed 1 --autopilot --punctual --no-faults --until 07:00:00 --runs-report");
    ASSERT_EQ(l.status, 0) << l.ausgabe;
    const auto summe = l.ausgabe.find("then of those the dispatcher never held:");
    ASSERT_NE(summe, std::string::npos) << l.ausgabe;
    EXPECT_NE(l.ausgabe.find(" >Lan", summe), std::string::npos) << l.ausgabe.substr(summe);
    EXPECT_NE(l.ausgabe.find(" >Roe", summe), std::string::npos) << l.ausgabe.substr(summe);
}

// Script and option times: the shift's clock from 00:00:00 to the runner's end at 28:00:00, with
// minutes and seconds below 60. A huge hour (found by the script fuzzer) must not wrap around.
TEST(RunnerClock, TimesWithinTheRunnersDayOnly) {
    struct Fall {
        const char* text;
        std::optional<int32_t> sekunden;
    };
    const Fall faelle[] = {
        {"04:00:00", 4 * 3600},
        {"28:00:00", 28 * 3600},
        {"25:17:09", 25 * 3600 + 17 * 60 + 9},
        {"28:00:01", std::nullopt},
        {"29:00:00", std::nullopt},
        {"7737704:08:10", std::nullopt},
        {"-1:00:00", std::nullopt},
        {"04:60:00", std::nullopt},
        {"04:00:60", std::nullopt},
        {"04:00", std::nullopt},
        {"04:00:00x", std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(wl::sim::parseClock(f.text), f.sekunden) << f.text;
}

TEST(RunnerCommandLine, BadScriptLinesNameFileAndLine) {
    struct Fall {
        const char* name;
        const char* inhalt;
        const char* weitere;   // more options
        const char* erwartet;  // part of the message after "FILE:LINE: "
        int zeile;
    } faelle[] = {
        {"zeit", "# comment\n4:0x:00 click Gleis02\n", "", "expected 'HH:MM:SS", 2},
        {"aktion", "04:05:00 fly away\n", "", "unknown action 'fly'", 1},
        {"label", "04:05:00 click Gleis99\n", "", "no label 'Gleis99'", 1},
        {"menu", "04:05:00 menu Zauberei\n", "", "no menu entry 'Zauberei'", 1},
        {"knopf", "04:05:00 press Gibt es nicht\n", "", "no button 'Gibt es nicht'", 1},
        {"option", "04:05:00 option sieben\n", "", "expected 'option N", 1},
        {"tempo", "04:05:00 speed 7\n", "", "expected 'speed 1..5'", 1},
        {"spaet", "04:01:00 speed 2\n04:30:00 speed 3\n", "--until 04:10:00", "after the end", 2},
        // Exists, but its window is closed at its moment: found only while playing.
        {"zu", "04:01:00 press Weiter geht's!\n", "--until 04:02:00", "not possible now", 1},
    };
    for (const Fall& f : faelle) {
        const fs::path p = skript(f.name, f.inhalt);
        Lauf l = starte("--script " + p.string() + " " + f.weitere);
        EXPECT_EQ(l.status, 2) << f.name << ": " << l.ausgabe;
        EXPECT_NE(l.ausgabe.find(p.string() + ":" + std::to_string(f.zeile) + ":"),
                  std::string::npos)
            << f.name << ": " << l.ausgabe;
        EXPECT_NE(l.ausgabe.find(f.erwartet), std::string::npos) << f.name << ": " << l.ausgabe;
        fs::remove(p);
    }
    Lauf l = starte("--script /nonexistent/wendlinie.txt");
    EXPECT_EQ(l.status, 2);
    EXPECT_NE(l.ausgabe.find("/nonexistent/wendlinie.txt: cannot be read"), std::string::npos)
        << l.ausgabe;
}

TEST(RunnerCommandLine, BadOptionsEndWithStatusTwoAndHelpWithZero) {
    struct Fall {
        const char* argumente;
        const char* erwartet;
    } faelle[] = {
        {"--bogus", "unknown option --bogus"},
        {"--speed 9", "bad value for --speed: 9"},
        {"--until 28:00:01", "bad value for --until"},
        {"--until 4:61:00", "bad value for --until"},
        {"--report xml", "bad value for --report"},
        {"--seed", "--seed needs a value"},
        {"--until 04:10:00 --snapshot-at 05:00:00", "is after --until"},
        {"--data /nonexistent/folder --until 04:01:00", "could not start"},
        // Dates the calendar does not have, and a run that would end before the shift begins.
        {"--date 2026-02-31", "bad value for --date"},
        {"--date 2025-02-29", "bad value for --date"},
        {"--date 0-1-1", "bad value for --date"},
        {"--date 99999-1-1", "bad value for --date"},
        {"--date 2026-1-1x", "bad value for --date"},
        {"--until 03:59:00", "bad value for --until"},
        {"--until 04:00:00", "bad value for --until"},
        {"--faults-at-start 13:5,13:6", "bad value for --faults-at-start"},
    };
    for (const Fall& f : faelle) {
        Lauf l = starte(f.argumente);
        EXPECT_EQ(l.status, 2) << f.argumente << ": " << l.ausgabe;
        EXPECT_NE(l.ausgabe.find(f.erwartet), std::string::npos)
            << f.argumente << ": " << l.ausgabe;
    }
    Lauf hilfe = starte("--help");
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_NE(hilfe.ausgabe.find("usage: wendlinie-sim"), std::string::npos);
    // Every documented option is known; the night runs on to the runner's limit, 28:00:00.
    EXPECT_EQ(starte("--graph /tmp/wendlinie-graph.svg --runs-report --help").status, 0);
    EXPECT_EQ(starte("--until 28:00:00 --snapshot-at 27:59:59 --help").status, 0);
    EXPECT_EQ(starte("--date 2024-02-29 --date 9999-12-31 --help").status, 0);
}

TEST(RunnerDate, OnlyDaysOfTheCalendar) {
    struct Fall {
        const char* text;
        bool gut;
    } faelle[] = {
        {"2026-06-21", true},  {"2024-02-29", true},  {"2000-02-29", true},  {"1900-02-29", false},
        {"2026-02-31", false}, {"2026-04-31", false}, {"2026-13-01", false}, {"2026-00-10", false},
        {"0-1-1", false},      {"99999-1-1", false},  {"2026-1-1x", false},  {"2026-1", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(wl::sim::parseDate(f.text).has_value(), f.gut) << f.text;
    const auto d = wl::sim::parseDate("2024-02-29");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->year, 2024);
    EXPECT_EQ(d->month, 2);
    EXPECT_EQ(d->day, 29);
}

// A file that is no script or replay (a device without line ends, a binary) ends the run with a
// few lines of error, not with memory growing without bound or a thousand messages.
TEST(RunnerCommandLine, InputsThatAreNoScriptStopEarly) {
    std::string binaer;
    for (int i = 0; i < 20000; ++i)
        binaer += static_cast<char>(i % 7 == 0 ? '\n' : 1 + (i * 37) % 200);
    const fs::path bin = skript("binaer", binaer);
    struct Fall {
        std::string argumente;
        const char* erwartet;
    } faelle[] = {
        {"--script /dev/zero", "not a script"},
        {"--replay /dev/zero", "not a replay"},
        {"--script " + bin.string(), "too many errors"},
        {"--script " + skript("arm", "04:05:00 arm 11 99 7\n").string(), "station track"},
    };
    for (const Fall& f : faelle) {
        Lauf l = starte(f.argumente);
        EXPECT_EQ(l.status, 2) << f.argumente << ": " << l.ausgabe;
        EXPECT_NE(l.ausgabe.find(f.erwartet), std::string::npos)
            << f.argumente << ": " << l.ausgabe.substr(0, 2000);
        EXPECT_LT(std::count(l.ausgabe.begin(), l.ausgabe.end(), '\n'), 30) << f.argumente;
    }
    fs::remove(bin);
}

// Without the disk sync a headless run writes the same save: the 04:20 autosave of the same day
// is the same file with and without --no-sync.
TEST(RunnerCommandLine, NoSyncWritesTheSameSave) {
    std::string saves[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path ordner =
            fs::temp_directory_path() / ("wendlinie-runner-sync-" + std::to_string(i));
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        for (const auto& f : fs::directory_iterator(simProgramm().parent_path())) {
            const std::string name = f.path().filename().string();
            if (name.starts_with("zug_") || name.starts_with("takt_"))
                fs::copy_file(f.path(), ordner / name);
        }
        Lauf l = starte("--data " + ordner.string() + " --seed 3 --autopilot --until 04:21:00" +
                        (i == 1 ? " --no-sync" : ""));
        EXPECT_EQ(l.status, 0) << l.ausgabe;
        std::ifstream in(ordner / "savegame.dat", std::ios::binary);
        saves[i].assign(std::istreambuf_iterator<char>(in), {});
        fs::remove_all(ordner);
    }
    EXPECT_GT(saves[0].size(), 1000u) << "the 04:20 autosave was written";
    EXPECT_EQ(saves[1], saves[0]);
}

// A snapshot shows the screen after the action of its moment.
TEST(RunnerCommandLine, SnapshotShowsTheActionsOfItsMoment) {
    const fs::path p = skript("nacht", "04:00:30 speed 5\n");
    Lauf l = starte("--script " + p.string() + " --until 04:01:00 --snapshot-at 04:00:40");
    EXPECT_EQ(l.status, 0) << l.ausgabe;
    EXPECT_NE(l.ausgabe.find("\"clock\":\"04:00:40\""), std::string::npos);
    EXPECT_NE(l.ausgabe.find("\"hscSpeed\":{\"value\":5}"), std::string::npos);
    fs::remove(p);
}

// The train graph and a recorded shift are options the runner takes; a replay ends where the
// recorded shift ended, with its seed.
TEST(RunnerCommandLine, GraphAndReplayRun) {
    const fs::path ordner = fs::temp_directory_path() / "wendlinie-runner-replay";
    fs::create_directories(ordner);
    const fs::path svg = ordner / "tag.svg";
    Lauf graph = starte("--until 04:01:00 --graph " + svg.string());
    EXPECT_EQ(graph.status, 0) << graph.ausgabe;
    EXPECT_TRUE(fs::exists(svg));

    const fs::path datei = ordner / wl::kAufzeichnungDatei;
    std::string endeUhr;
    {
        wl::test::FakePlatform fake;
        fake.dataDir = ordner;
        wl::AufzeichnendePlattform rec(fake, datei, ordner / wl::kAufzeichnungAlt, 7);
        wl::Game g(rec, 7);
        wl::programmStart(g);
        EXPECT_TRUE(
            wl::sim::perform(g, {0, 0, "press", "Ein Hoch auf den Programmierer!", {}}).empty());
        for (int i = 0; i < 300; ++i) {
            fake.advance(1.0);
            wl::tick(g);
            if (i == 10) {
                EXPECT_TRUE(wl::sim::perform(g, {0, 0, "speed", "5", {}}).empty());
            }
        }
        endeUhr = wl::sim::clockText(g.s.ZeitWert);
    }
    Lauf wieder = starte("--report json --replay " + datei.string());
    EXPECT_EQ(wieder.status, 0) << wieder.ausgabe;
    EXPECT_NE(wieder.ausgabe.find("\"end_clock\":\"" + endeUhr + "\""), std::string::npos)
        << endeUhr << ": " << wieder.ausgabe;
    EXPECT_NE(wieder.ausgabe.find("\"seed\":7"), std::string::npos) << wieder.ausgabe;

    Lauf fehlt = starte("--replay " + (ordner / "fehlt.dat").string());
    EXPECT_EQ(fehlt.status, 2) << fehlt.ausgabe;
    EXPECT_NE(fehlt.ausgabe.find("cannot be read"), std::string::npos) << fehlt.ausgabe;
    fs::remove_all(ordner);
}

}  // namespace
