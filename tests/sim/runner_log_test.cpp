// The shift's log in the runner's JSON report: one object per entry, in the order they happened,
// with the same account names, train numbers and reasons as the log window.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/protokoll.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"

namespace {

namespace fs = std::filesystem;

TEST(RunnerLog, EntriesAsJsonObjects) {
    wl::test::FakePlatform platform;
    wl::Game g(platform);
    EXPECT_EQ(wl::sim::protokollAlsJson(g), "[]");

    g.s.ZeitWert = 6 * 3600 + 41 * 60 + 15;
    g.s.ZugNr[50] = 6450;
    wl::punkteBuchen(g, wl::Konto::StrGl, 2, 50, "Fernzug nicht in Gleis 22");
    // Nothing booked on a penalty account leaves no line (a run's booking of 0 would: it settles
    // the run).
    wl::punkteBuchen(g, wl::Konto::StrGl, 0, 50, "nichts");
    g.s.ZeitWert += 3600 * 20;  // past midnight
    wl::protokollieren(g, wl::Eintragsart::Hinweis, "Der \"Zug\" 6450\nwartet.");
    wl::punkteBuchen(g, wl::Konto::RzVersp, -3, 0, "");
    EXPECT_EQ(wl::sim::protokollAlsJson(g),
              "[{\"time\":\"06:41:15\",\"kind\":\"Punkte\","
              "\"account\":\"Strafpunkte für unnötige Gleiswechsel\",\"points\":2,"
              "\"train\":6450,\"text\":\"Fernzug nicht in Gleis 22\"},"
              "{\"time\":\"26:41:15\",\"kind\":\"Hinweis\","
              "\"text\":\"Der \\\"Zug\\\" 6450\\nwartet.\"},"
              "{\"time\":\"26:41:15\",\"kind\":\"Punkte\",\"account\":\"Punkte für Reisezüge\","
              "\"points\":-3,\"train\":0,\"text\":\"\"}]");
}

// The report of a short morning carries the log as its last member: the day's faults are
// announced at the start of the shift, so it is never empty.
TEST(RunnerLog, JsonReportEndsWithTheLog) {
    const char* d = std::getenv("WENDLINIE_DATA");
    const std::string befehl = (fs::path(d ? d : ".") / "wendlinie-sim").string() +
                               " --seed 3 --until 04:20:00 --report json 2>&1";
    FILE* p = popen(befehl.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string aus;
    std::array<char, 4096> puffer{};
    while (fgets(puffer.data(), puffer.size(), p))
        aus += puffer.data();
    const int w = pclose(p);
    ASSERT_TRUE(WIFEXITED(w) && WEXITSTATUS(w) == 0) << aus;
    const size_t log = aus.find(",\"log\":[{\"time\":\"04:00:");
    ASSERT_NE(log, std::string::npos) << aus;
    EXPECT_NE(aus.find("\"kind\":\"Störung\"", log), std::string::npos) << aus.substr(log);
    EXPECT_NE(aus.find("Überweges", log), std::string::npos) << aus.substr(log);
    EXPECT_EQ(aus.substr(aus.find_last_not_of('\n') - 1, 2), "]}");
}

}  // namespace
