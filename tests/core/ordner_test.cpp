// Where the programs find their shipped files and where the player's files live: one folder for
// the player's files whatever copy of the game runs, and files of earlier versions brought over
// once without ever overwriting newer ones.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files.h"
#include "core/ordner.h"
#include "core/version.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

TEST(Ordner, PlayersFolderFollowsTheDesktopRules) {
    struct Fall {
        const char* xdg;
        const char* home;
        const char* ordner;
    } faelle[] = {
        {nullptr, "/home/erika", "/home/erika/.local/share/wendlinie"},
        {"", "/home/erika", "/home/erika/.local/share/wendlinie"},
        {"/daten", "/home/erika", "/daten/wendlinie"},
        {"relativ/daten", "/home/erika", "/home/erika/.local/share/wendlinie"},
        {"/daten", nullptr, "/daten/wendlinie"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {nullptr, "heim", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(spielerOrdner(f.xdg, f.home), fs::path(f.ordner))
            << (f.xdg ? f.xdg : "-") << " " << (f.home ? f.home : "-");
    }
}

class OrdnerDateien : public ::testing::Test {
protected:
    void SetUp() override {
        wurzel_ = fs::temp_directory_path() /
                  ("wendlinie-ordner-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(wurzel_);
        fs::create_directories(wurzel_);
    }
    void TearDown() override { fs::remove_all(wurzel_); }

    fs::path ordner(const char* name) {
        fs::create_directories(wurzel_ / name);
        return wurzel_ / name;
    }
    static void schreibe(const fs::path& datei, const std::string& inhalt) {
        std::ofstream(datei, std::ios::binary) << inhalt;
    }
    static std::string lies(const fs::path& datei) { return dateiLesen(datei).value_or("<fehlt>"); }

    fs::path wurzel_;
};

// The build folder held the timetable (the program's) beside the player's files; only the
// player's come over, and a group the new folder has begun stays where it was.
TEST_F(OrdnerDateien, PlayersFilesMoveOnceAndNeverOverANewerOne) {
    const fs::path bau = ordner("build-bin");
    const fs::path alt = ordner("Wendlinie");
    const fs::path neu = wurzel_ / "wendlinie";  // not there yet
    schreibe(bau / "zug_rei.dat", "Fahrplan");
    schreibe(bau / "hilfe.html", "Hilfe");
    schreibe(bau / "savegame.dat", "Spiel 3");
    schreibe(bau / "savegame.old", "Spiel 2");
    schreibe(bau / "savegame.olt", "Spiel 1");
    schreibe(bau / "spieler.dat", "Erika");
    schreibe(alt / "spieler.dat", "Max");  // the build folder's name came first
    schreibe(alt / "ergebnis.dat", "Bestenliste");
    schreibe(alt / "aufzeichnung.dat", "Schicht");

    const auto umzuege = spielerDateienUmziehen({bau, alt}, neu);
    EXPECT_EQ(umzuege.size(), 6u);
    const struct {
        fs::path datei;
        const char* inhalt;
    } danach[] = {
        {neu / "savegame.dat", "Spiel 3"},     {neu / "savegame.old", "Spiel 2"},
        {neu / "savegame.olt", "Spiel 1"},     {neu / "spieler.dat", "Erika"},
        {neu / "ergebnis.dat", "Bestenliste"}, {neu / "aufzeichnung.dat", "Schicht"},
        {alt / "spieler.dat", "Max"},          {bau / "zug_rei.dat", "Fahrplan"},
        {bau / "hilfe.html", "Hilfe"},         {bau / "savegame.dat", "<fehlt>"},
        {neu / "zug_rei.dat", "<fehlt>"},      {neu / "hilfe.html", "<fehlt>"},
    };
    for (const auto& d : danach)
        EXPECT_EQ(lies(d.datei), d.inhalt) << d.datei;

    // Once: the next start finds nothing to move, and the notice names where the files went.
    EXPECT_TRUE(spielerDateienUmziehen({bau, alt}, neu).empty());
    const std::string hinweis = umzugsHinweis(umzuege, neu);
    EXPECT_NE(hinweis.find(neu.string()), std::string::npos) << hinweis;
    EXPECT_NE(hinweis.find(bau.string()), std::string::npos) << hinweis;
    EXPECT_NE(hinweis.find(alt.string()), std::string::npos) << hinweis;
}

// A save game and its backups are one: a new folder with a save of its own takes none of the old
// backups, which would otherwise sit behind a save they do not belong to.
TEST_F(OrdnerDateien, ASaveGroupIsTakenWholeOrNotAtAll) {
    const fs::path alt = ordner("alt");
    const fs::path neu = ordner("neu");
    schreibe(alt / "savegame.dat", "alt 2");
    schreibe(alt / "savegame.old", "alt 1");
    schreibe(neu / "savegame.dat", "neu");
    EXPECT_TRUE(spielerDateienUmziehen({alt}, neu).empty());
    EXPECT_EQ(lies(neu / "savegame.old"), "<fehlt>");
    EXPECT_EQ(lies(alt / "savegame.old"), "alt 1");
    // The folder itself is never an old place of its own.
    EXPECT_TRUE(spielerDateienUmziehen({neu}, neu).empty());
}

// The timetable lies next to the program in the build folder, in the shared folder the package
// puts it in when installed; neither gives nothing.
TEST_F(OrdnerDateien, ShippedFilesNextToTheProgramOrInstalled) {
    const fs::path bau = ordner("bau/bin");
    schreibe(bau / "zug_rei.dat", "");
    EXPECT_EQ(programmDatenOrdner(bau), bau);

    const fs::path spiele = ordner("usr/games");
    const fs::path geteilt = ordner("usr/share/games/wendlinie");
    EXPECT_EQ(programmDatenOrdner(spiele), fs::path());
    schreibe(geteilt / "zug_rei.dat", "");
    EXPECT_EQ(programmDatenOrdner(spiele), geteilt);
}

// One version, set in the build: the about window's caption carries its first two parts.
TEST(Version, OneNumberForEveryProgram) {
    const std::string v = programmVersion();
    EXPECT_EQ(v.rfind("1.3.", 0), 0u) << v;
    EXPECT_EQ(kurzeVersion(), "1.3");
}

}  // namespace
}  // namespace wl
