#include "traffic/timetable_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/timetable_files.h"

namespace wl {
namespace {

std::filesystem::path gelieferteDaten() {
    const char* d = std::getenv("WENDLINIE_DATA");
    return d != nullptr ? std::filesystem::path(d) : std::filesystem::path();
}

std::string alles(const std::vector<Planungskonflikt>& k) {
    std::string s;
    for (const auto& x : k)
        s += minutenText(x.minute) + "  " + x.text + "\n";
    return s;
}

TEST(FahrplanPruefen, TheShippedTimetableHasNoConflict) {
    Fahrplan plan;
    FahrplanFehler fehler;
    ASSERT_TRUE(fahrplanLesen(gelieferteDaten(), plan, fehler)) << fehler.meldung();
    auto konflikte = fahrplanPruefen(plan);
    EXPECT_TRUE(konflikte.empty()) << alles(konflikte);
}

// One change to the shipped day at a time, each planting one kind of conflict.
TEST(FahrplanPruefen, FindsEachKindOfConflict) {
    const std::string freight = "91, 1, 1, 241, 247, 265, 272, 275, 12, 24, 32";
    struct Case {
        const char* datei;
        std::string from, to;
        const char* erwartet;
    } cases[] = {
        // 45071 leaves Zwötzen ahead of RB 6402 and is still on the way when the RB follows.
        {"zug_guet.dat", freight, "91, 1, 1, 241, 247, 250, 272, 275, 12, 24, 32",
         "folgen einander im Abschnitt Zwötzen–Bieblach"},
        // 45071 waits in Zwötzen on the track where RB 6402 stands overnight.
        {"zug_guet.dat", freight, "91, 1, 1, 241, 247, 265, 272, 275, 12, 23, 32",
         "stehen zugleich in Gleis 23 (Zwötzen)"},
        // 45071 waits in Debschwitz too long and meets RB 6401 coming from Zwötzen.
        {"zug_guet.dat", freight, "91, 1, 1, 241, 259, 265, 272, 275, 12, 24, 32",
         "begegnen sich auf der Strecke Debschwitz–Zwötzen"},
        {"zug_guet.dat", freight, "91, 1, 1, 241, 247, 265, 272, 275, 12, 21, 32",
         "Gleis 21 hat nur 580 m"},
        {"zug_guet.dat", freight, "91, 1, 1, 241, 247, 265, 272, 273, 12, 24, 32",
         "kann Langenberg frühestens"},
        {"zug_guet.dat", freight, "91, 1, 1, 240, 247, 265, 272, 275, 12, 24, 32", "vor 04:01"},
        {"zug_guet.dat", freight, "91, 1, 1, 241, 247, 265, 272, 275, 12, 0, 32",
         "in Zwötzen: kein Gleis geplant"},
        {"takt_re1.dat", "0, 6, 12, 19, 22, 12, 23, 32", "0, 6, 12, 19, 22, 13, 23, 32",
         "hält in Debschwitz in Gleis 13 ohne Bahnsteig"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.erwartet);
        test::TimetableFiles files;
        for (auto& [name, inhalt] : files.files) {
            std::ifstream in(gelieferteDaten() / name, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            inhalt = ss.str();
        }
        files.writeAll();
        files.replace(c.datei, c.from, c.to);
        Fahrplan plan;
        FahrplanFehler fehler;
        ASSERT_TRUE(fahrplanLesen(files.dir, plan, fehler)) << fehler.meldung();
        std::string bericht = alles(fahrplanPruefen(plan));
        EXPECT_NE(bericht.find(c.erwartet), std::string::npos) << bericht;
    }
}

// The check lists a whole shift: times past midnight keep counting, so that a minute of the next
// day never reads as one of this morning.
TEST(FahrplanPruefen, TimesPastMidnightRunOn) {
    struct Case {
        double minute;
        const char* text;
    } cases[] = {{241, "04:01"},  {302.9, "05:02"}, {1439, "23:59"}, {1440, "24:00"},
                 {1517, "25:17"}, {1680, "28:00"},  {2872, "47:52"}};
    for (const auto& c : cases)
        EXPECT_EQ(minutenText(c.minute), c.text) << c.minute;
}

}  // namespace
}  // namespace wl
