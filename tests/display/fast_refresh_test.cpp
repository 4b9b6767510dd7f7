#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "game/tick.h"
#include "game/windows.h"
#include "interlocking/layout.h"
#include "scoring/savegame.h"
#include "scoring/savegame_fixture.h"
#include "dispatcher/autopilot.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"

namespace wl {
namespace {

// One of two games of the same day, played by the automatic dispatcher as the headless runner
// plays it: the fake computer clock one second on per tick.
struct Spieler {
    test::FakePlatform platform;
    Game g;
    bool laeuft = false;

    Spieler(uint64_t seed, bool alleZellen) : g(platform, seed) {
        g.ui.anzeigeStand.alleZellen = alleZellen;
        platform.inputAnswers.push_back("Fahrdienstleiter");
        programmStart(g);
        onAboutOk(g);
    }

    void takt(int speed, bool ohneStoerungen) {
        platform.advance(1.0);
        tick(g);
        if (g.s.Spiel == 1 && !laeuft) {
            laeuft = true;
            if (ohneStoerungen) {
                for (int flagge : {46, 47, 48, 49})
                    g.s.Stoer[flagge] = 1;
            }
            onSpeedChanged(g, speed);
        }
        autopilot(g);
    }
};

// The first cell of the refresh's own controls where the two screens differ, by name.
std::string ersterUnterschied(const Screen& a, const Screen& b) {
    auto label = [](const std::string& name, const Label& x, const Label& y) -> std::string {
        if (x.caption != y.caption)
            return name + ": \"" + x.caption + "\" / \"" + y.caption + "\"";
        if (x.foreColour != y.foreColour)
            return name + ": colour " + std::to_string(x.foreColour) + " / " +
                   std::to_string(y.foreColour);
        return x == y ? "" : name + ": other fields";
    };
    auto spalte = [&](const char* name, const auto& x, const auto& y, int bis) -> std::string {
        for (int i = 0; i <= bis; ++i) {
            std::string u = label(name + std::string("(") + std::to_string(i) + ")", x[i], y[i]);
            if (!u.empty())
                return u;
        }
        return "";
    };
    const FrmZugInfo& da = a.frmZugInfo;
    const FrmZugInfo& db = b.frmZugInfo;
    std::string u;
    auto pruefe = [&u](std::string v) {
        if (u.empty())
            u = std::move(v);
    };
    pruefe(label("lblUhr", a.lblUhr, b.lblUhr));
    for (const DiagramTrackLabel& l : kDiagramTrackLabels)
        pruefe(label(l.name, a.*l.member, b.*l.member));
    pruefe(spalte("lblZugNr", a.lblZugNr, b.lblZugNr, kListRows));
    pruefe(spalte("lblZugWeg", a.lblZugWeg, b.lblZugWeg, kListRows));
    pruefe(spalte("lblZugRel", a.lblZugRel, b.lblZugRel, kListRows));
    pruefe(spalte("lblZugLänge", a.lblZugLänge, b.lblZugLänge, kListRows));
    pruefe(spalte("lblZugHG", a.lblZugHG, b.lblZugHG, kListRows));
    pruefe(spalte("lblZugStatus", a.lblZugStatus, b.lblZugStatus, kListRows));
    pruefe(spalte("lblZugBem", a.lblZugBem, b.lblZugBem, kListRows));
    pruefe(spalte("frmZugInfo.lblZugNr", da.lblZugNr, db.lblZugNr, kListRows));
    pruefe(spalte("frmZugInfo.lblZugArt", da.lblZugArt, db.lblZugArt, kListRows));
    pruefe(spalte("frmZugInfo.lblZugGeschw", da.lblZugGeschw, db.lblZugGeschw, kListRows));
    pruefe(spalte("frmZugInfo.lblZugHG", da.lblZugHG, db.lblZugHG, kListRows));
    pruefe(spalte("frmZugInfo.lblZugGew", da.lblZugGew, db.lblZugGew, kListRows));
    pruefe(spalte("frmZugInfo.lblZugLänge", da.lblZugLänge, db.lblZugLänge, kListRows));
    pruefe(spalte("frmZugInfo.lblZugPos", da.lblZugPos, db.lblZugPos, kListRows));
    pruefe(spalte("frmZugInfo.lblZugRicht", da.lblZugRicht, db.lblZugRicht, kListRows));
    pruefe(spalte("frmZugInfo.lblZugBf0", da.lblZugBf0, db.lblZugBf0, kListRows));
    pruefe(spalte("frmZugInfo.lblZugBf1", da.lblZugBf1, db.lblZugBf1, kListRows));
    pruefe(spalte("frmZugInfo.lblZugBf2", da.lblZugBf2, db.lblZugBf2, kListRows));
    pruefe(spalte("frmZugInfo.lblZugBf3", da.lblZugBf3, db.lblZugBf3, kListRows));
    pruefe(spalte("frmZugInfo.lblZugBf4", da.lblZugBf4, db.lblZugBf4, kListRows));
    pruefe(spalte("lblGleisNr", a.lblGleisNr, b.lblGleisNr, kRestrictionRows));
    pruefe(spalte("lblGleisEin", a.lblGleisEin, b.lblGleisEin, kRestrictionRows));
    pruefe(spalte("lblGleisBem", a.lblGleisBem, b.lblGleisBem, kRestrictionRows));
    pruefe(spalte("lblAusgabe", a.lblAusgabe, b.lblAusgabe, 6));
    pruefe(spalte("frmAuswertung.lbl03", a.frmAuswertung.lbl03, b.frmAuswertung.lbl03, 14));
    pruefe(spalte("frmAuswertung.lbl04", a.frmAuswertung.lbl04, b.frmAuswertung.lbl04, 14));
    pruefe(spalte("frmAuswertung.lbl05", a.frmAuswertung.lbl05, b.frmAuswertung.lbl05, 14));
    return u.empty() ? "a control outside the lists and labels" : u;
}

struct Tag {
    uint64_t seed;
    int speed;
    bool ohneStoerungen;
};

std::string PrintToString(const Tag& t) {
    return "seed" + std::to_string(t.seed) + "_speed" + std::to_string(t.speed) +
           (t.ohneStoerungen ? "_ohneStoerungen" : "");
}

// The fast refresh writes only the cells whose numbers changed. Played side by side with the
// plain refresh, which writes every cell on every pass, it must show the same screen and leave
// the same game state after every single pass of a day: speed must not change a visible value.
class FastRefresh : public ::testing::TestWithParam<Tag> {};

TEST_P(FastRefresh, ShowsWhatThePlainRefreshShowsAfterEveryPass) {
    const Tag tag = GetParam();
    Spieler schnell(tag.seed, false);
    Spieler schlicht(tag.seed, true);
    // The sanitizer build plays the 1x days through the morning rush only (the 5x days cover the
    // end of the day and the emptying list); an optimised build plays them whole.
#ifdef NDEBUG
    const int32_t bis = 28 * 3600;
#else
    const int32_t bis = tag.speed == 1 ? 7 * 3600 + 30 * 60 : 28 * 3600;
#endif
    long passes = 0;
    while (!schnell.platform.quitCalled) {
        const State& s = schnell.g.s;
        if (s.Spiel == 1 && (s.ZeitWert >= bis || sim::schichtZuEnde(schnell.g)))
            break;
        schnell.takt(tag.speed, tag.ohneStoerungen);
        schlicht.takt(tag.speed, tag.ohneStoerungen);
        ++passes;
        ASSERT_TRUE(schnell.g.ui == schlicht.g.ui)
            << sim::clockText(s.ZeitWert) << " after " << passes
            << " ticks: " << ersterUnterschied(schnell.g.ui, schlicht.g.ui);
        ASSERT_TRUE(schnell.g.s == schlicht.g.s)
            << sim::clockText(s.ZeitWert) << " after " << passes << " ticks: the state differs";
    }
    EXPECT_EQ(schnell.platform.quitCalled, schlicht.platform.quitCalled);
    // The day really ran: trains were listed and handled (a morning with a major disturbance
    // hands over only a few).
    EXPECT_GT(passes, 10000);
    EXPECT_GT(schnell.g.s.ZuegeFertig, 3);
}

INSTANTIATE_TEST_SUITE_P(Days, FastRefresh,
                         ::testing::Values(Tag{1, 1, true}, Tag{2, 1, true}, Tag{3, 1, false},
                                           Tag{1, 5, false}, Tag{2, 5, true}, Tag{3, 5, false}),
                         [](const auto& info) { return PrintToString(info.param); });

// Loading a game empties the restriction list. The next refresh writes the loaded faults again,
// even where they are the very ones it wrote before the load.
using RestrictionListAfterLoad = test::NewGameFixture;

TEST_F(RestrictionListAfterLoad, ShowsTheLoadedFaultsAgain) {
    g.s.Stoer[3] = 4;
    tickAfter(1.0);
    ASSERT_EQ(g.ui.lblGleisNr[1].caption, "Gleis 03");
    SpielSpeichern(g);
    onSpielLaden(g);
    tickAfter(1.0);
    onQuestionYes(g);
    tickAfter(1.0);
    tickAfter(1.0);
    ASSERT_EQ(g.s.Stoer[3], 4);
    EXPECT_EQ(g.ui.lblGleisNr[1].caption, "Gleis 03");
    EXPECT_EQ(g.ui.lblGleisEin[1].caption, "GESPERRT");
    EXPECT_EQ(g.ui.lblGleisBem[1].caption, "Schienenbruch");
}

}  // namespace
}  // namespace wl
