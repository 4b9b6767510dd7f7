/*
 * Tests the driver phone. zugAusNummer maps a typed train number to its slot. onTelefon prompts
 * for that number and then either refuses with a notice or opens the phone window. Telefon_6 fills
 * the driver's report, and the window enables only the instructions that fit the train's state. A
 * chosen instruction is stored by onTeleFdlOption and onTeleFdlOk but carried out only by the next
 * TelefonAusfuehren, so the tests check the train both before and after that pass. The fixture's
 * anrufen queues the typed answer on the fake platform and then calls onTelefon.
 */
#include <optional>
#include <set>
#include <string>

#include "operations/operations_fixture.h"

namespace wl {
namespace {

using Telefon = test::Betrieb;

// The notice texts are compared verbatim.
constexpr const char* kGibtEsNicht =
    "Dir muß ein Fehler in der Eingabe passiert sein, denn diese Zugnummer gibt es in deinem "
    "Bereich nicht!";
constexpr const char* kNichtImBereich =
    "Dir muß ein Fehler in der Eingabe passiert sein, denn dieser Zug befindet sich derzeit "
    "nicht in deinem Bereich!";
constexpr const char* kGeparkt =
    "Der Lokführer des Zuges 88996 ist zur Zeit leider nicht erreichbar, denn der Zug befindet "
    "sich im parkenden Zustand.";

// The number ranges of the categories, with their exclusive bounds.
TEST(Zugnummer, NamesTheSlotOfItsCategory) {
    // Each range maps consecutive numbers onto consecutive slots: 761..778 onto 1..18, 3051..3070
    // onto 21..40, and 6401..6444 onto 41..84. The numbers just outside a range, such as 760, 779
    // and 6445, name no train.
    struct Fall {
        const char* eingabe;
        std::optional<int> slot;
    } faelle[] = {
        {"225", 19},
        {"226", 20},
        {"224", std::nullopt},
        {"227", std::nullopt},
        {"761", 1},
        {"778", 18},
        {"760", std::nullopt},
        {"779", std::nullopt},
        {"3051", 21},
        {"3070", 40},
        {"6401", 41},
        {"6444", 84},
        {"6445", std::nullopt},
        {"45071", 91},
        {"45080", 100},
        {"47181", 141},
        {"47186", 146},
        {"50711", 101},
        {"50714", 104},
        {"51671", 111},
        {"52341", 121},
        {"60881", 131},
        {"60890", 140},
        {"80902", 85},
        {"80905", 88},
        {"88996", 147},
        {"88995", std::nullopt},
        {"0", std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zugAusNummer(f.eingabe), f.slot) << f.eingabe;
}

// The prompt is free text: what a player means is a train, anything else names none and must
// neither pick a wrong train nor crash.
TEST(Zugnummer, FreeTextIsReadAsThePlayerMeansIt) {
    // Surrounding whitespace and leading zeros are accepted. Signs, decimals, inner spaces,
    // letters, exponents, empty input and numbers too large for any range name no train.
    struct Fall {
        const char* eingabe;
        std::optional<int> slot;
    } faelle[] = {
        {" 6401 ", 41},
        {"\t6401", 41},
        {"06401", 41},
        {"6401.0", std::nullopt},
        {"6401,5", std::nullopt},
        {"-6401", std::nullopt},
        {"+6401", std::nullopt},
        {"64 01", std::nullopt},
        {"RB6401", std::nullopt},
        {"6401a", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"4294973697", std::nullopt},  // 6401 + 2^32: would wrap onto RB 6401 in 32 bits
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zugAusNummer(f.eingabe), f.slot) << "'" << f.eingabe << "'";
}

TEST_F(Telefon, BadNumbersAreRefusedAndChangeNothing) {
    stehend(41, 1, 7.3f, 12);
    // A valid call followed by a cancel comes first, so the snapshot already contains whatever a
    // call leaves behind.
    anrufen("6401");
    onTeleFdlAbbrechen(g);
    // zustand serialises the whole state to JSON, so comparing two snapshots proves that no other
    // cell changed.
    const std::string vorher = zustand();
    for (const char* eingabe :
         {"779", "6401.5", "-6401", "64 01", "RB6401", "99999999999999999999", "4294973697"}) {
        g.ui.frmHinweis.visible = false;
        anrufen(eingabe);
        EXPECT_TRUE(g.ui.frmHinweis.visible) << eingabe;
        EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption, kGibtEsNicht) << eingabe;
        EXPECT_EQ(g.ui.frmHinweis.height, 2175);
        EXPECT_FALSE(g.ui.frmTeleFdl.visible) << eingabe;
        // A refusal clears the two phone cells. That is why the final comparison first writes back
        // the values the valid call left.
        EXPECT_EQ(s.TelZug, 0) << eingabe;
        EXPECT_EQ(s.ZugEingabe, "0") << eingabe;
    }
    // Only the two phone cells moved.
    s.TelZug = 41;
    s.ZugEingabe = "6401";
    EXPECT_EQ(zustand(), vorher);
}

TEST_F(Telefon, AnEmptyAnswerOrCancelEndsQuietly) {
    stehend(41, 1, 7.3f, 12);
    anrufen("6401");
    onTeleFdlAbbrechen(g);
    const std::string vorher = zustand();
    for (std::optional<std::string> antwort :
         {std::optional<std::string>(""), std::optional<std::string>("  "),
          std::optional<std::string>()}) {
        // An empty answer, a blank answer and a missing answer (the prompt cancelled) all end
        // without a window and without a notice.
        platform.inputAnswers.push_back(antwort);
        onTelefon(g);
        EXPECT_FALSE(g.ui.frmHinweis.visible);
        EXPECT_FALSE(g.ui.frmTeleFdl.visible);
    }
    EXPECT_EQ(zustand(), vorher);
    // The prompt is still shown each time, and the last text recorded is the question.
    EXPECT_EQ(platform.prompts.back(), "Mit welchem Lokführer möchtest du verbunden werden?");
}

// Among the statuses tried, only 2, 3 and 9 connect. Status 13 gets the parked notice, and every
// other status gets the out-of-area notice.
TEST_F(Telefon, OnlyTrainsInTheAreaAnswer) {
    struct Fall {
        int status;
        const char* hinweis;  // nullptr: the window opens
    } faelle[] = {
        {0, kNichtImBereich},  {1, kNichtImBereich},  {2, nullptr},          {3, nullptr},
        {9, nullptr},          {10, kNichtImBereich}, {11, kNichtImBereich}, {12, kNichtImBereich},
        {14, kNichtImBereich}, {21, kNichtImBereich}, {13, kGeparkt},
    };
    for (const Fall& f : faelle) {
        // kMessZug is the slot that 88996 names, which the range test shows is 147.
        s.ZugStatus[kMessZug] = static_cast<int16_t>(f.status);
        g.ui.frmHinweis.visible = false;
        g.ui.frmTeleFdl.visible = false;
        anrufen("88996");
        if (f.hinweis == nullptr) {
            EXPECT_TRUE(g.ui.frmTeleFdl.visible) << f.status;
            EXPECT_EQ(g.ui.frmTeleFdl.caption, "Verbindung mit Zug 88996");
            EXPECT_EQ(s.TelZug, kMessZug);
        } else {
            EXPECT_FALSE(g.ui.frmTeleFdl.visible) << f.status;
            EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption, f.hinweis) << f.status;
            EXPECT_EQ(s.ZugEingabe, "0");
            EXPECT_EQ(s.TelZug, 0);
        }
    }
}

TEST_F(Telefon, NoPromptWhileTheAnnouncementNoticeRuns) {
    stehend(41, 1, 7.3f, 12);
    // Vormeld 2 suppresses the prompt entirely, and 5 lets it through. The single queued answer is
    // still there for the second call, because the first call never asked.
    s.Vormeld = 2;
    platform.inputAnswers.push_back(std::string("6401"));
    onTelefon(g);
    EXPECT_TRUE(platform.prompts.empty());
    EXPECT_FALSE(g.ui.frmTeleFdl.visible);
    s.Vormeld = 5;
    onTelefon(g);
    EXPECT_TRUE(g.ui.frmTeleFdl.visible);
}

TEST_F(Telefon, TheWindowNamesTheTrainAsRecognised) {
    stehend(41, 1, 7.3f, 12);
    // The caption and ZugEingabe hold the number as parsed, with the spaces and the leading zero
    // removed.
    anrufen("  06401 ");
    EXPECT_EQ(g.ui.frmTeleFdl.caption, "Verbindung mit Zug 6401");
    EXPECT_EQ(s.ZugEingabe, "6401");
}

TEST_F(Telefon, TheDriverReports) {
    // The position is shown as km 21.6 plus ZugPos, to one decimal: 8.75 gives 30,4 and 24.35
    // gives 46,0. The speed is ZugGeschw times 3.6, rounded: 27.78 gives 100 and 5.0 gives 18.
    struct Fall {
        float pos, v;
        int status, bem;
        const char *position, *geschw, *statusZeile, *bemZeile;
    } faelle[] = {
        {8.75f, 0, 4, 0, "Position: km 30,4", "Geschwindigkeit: 0 km/h", "Status: stehend",
         "Bemerkung: "},
        {6.4f, 27.78f, 6, 1, "Position: km 28,0", "Geschwindigkeit: 100 km/h", "Status: fahrend",
         "Bemerkung: langsam fahrend"},
        {0.0f, 11.12f, 5, 2, "Position: km 21,6", "Geschwindigkeit: 40 km/h",
         "Status: beschleunigend", "Bemerkung: Fahrzeit kürzend"},
        // Held by the emergency stop: the list says "noch Nothalt", and so does the driver.
        {3.0f, 0, 8, 9, "Position: km 24,6", "Geschwindigkeit: 0 km/h", "Status: Nothalt",
         "Bemerkung: noch Nothalt"},
        {24.35f, 5.0f, 7, 3, "Position: km 46,0", "Geschwindigkeit: 18 km/h", "Status: bremsend",
         "Bemerkung: in Problemen"},
        {12.4f, 0, 3, 0, "Position: km 34,0", "Geschwindigkeit: 0 km/h", "Status: am Bahnsteig",
         "Bemerkung: "},
        {3.0f, 0, 8, 4, "Position: km 24,6", "Geschwindigkeit: 0 km/h", "Status: Nothalt",
         "Bemerkung: noch Nothalt"},
        {3.0f, 0, 9, 5, "Position: km 24,6", "Geschwindigkeit: 0 km/h", "Status: Sonderfall",
         "Bemerkung: vorziehend"},
        {3.0f, 0, 9, 6, "Position: km 24,6", "Geschwindigkeit: 0 km/h", "Status: Sonderfall",
         "Bemerkung: zurückdrückend"},
        {3.0f, 0, 9, 7, "Position: km 24,6", "Geschwindigkeit: 0 km/h", "Status: Sonderfall",
         "Bemerkung: Halt bis Widerruf"},
        {3.0f, 0, 9, 8, "Position: km 24,6", "Geschwindigkeit: 0 km/h", "Status: Sonderfall",
         "Bemerkung: Lokschaden"},
        {3.0f, 0, 9, 15, "Position: km 24,6", "Geschwindigkeit: 0 km/h", "Status: Sonderfall",
         "Bemerkung: Zugtrennung"},
    };
    // One call opens the window for 52341 in slot 121. Each case then rewrites the train and calls
    // Telefon_6 again to refresh the report.
    stehend(121, 1, 1.0f, 1);
    anrufen("52341");
    for (const Fall& f : faelle) {
        s.ZugPos[121] = f.pos;
        s.ZugGeschw[121] = f.v;
        s.ZugStatus[121] = static_cast<int16_t>(f.status);
        s.ZugBem[121] = static_cast<int16_t>(f.bem);
        Telefon_6(g);
        const auto& l = g.ui.frmTeleFdl.lblZugInfo;
        EXPECT_EQ(l[1].caption, f.position);
        EXPECT_EQ(l[2].caption, f.geschw);
        EXPECT_EQ(l[3].caption, "ZugLänge: 500 m");
        EXPECT_EQ(l[4].caption, "ZugGewicht: 1500 t");
        EXPECT_EQ(l[5].caption, f.statusZeile);
        EXPECT_EQ(l[6].caption, f.bemZeile);
    }
    // A remark without a text of its own leaves the line as it was.
    s.ZugBem[121] = 13;
    Telefon_6(g);
    EXPECT_EQ(g.ui.frmTeleFdl.lblZugInfo[6].caption, "Bemerkung: Zugtrennung");
}

// Which instructions the window offers, by the train's state.
TEST_F(Telefon, OffersTheInstructionsThatFit) {
    struct Fall {
        const char* was;
        int slot, status, bem, versp;
        float v;
        int nothalt;
        std::set<int> angeboten;
    } faelle[] = {
        {"freight at a signal", 121, 4, 0, 0, 0, 0, {1, 2, 3, 5}},
        {"passenger train at a signal", 41, 4, 0, 0, 0, 0, {1, 2, 5}},
        {"running slowly, on time", 41, 6, 1, 0, 20, 0, {0, 2, 5}},
        {"running slowly, late", 41, 6, 1, 3, 20, 0, {2, 5}},
        {"making up time", 41, 6, 3, 0, 20, 0, {0, 1, 5}},
        {"late by itself", 41, 6, 2, 2, 20, 0, {1, 5}},
        {"freight drawing up", 121, 4, 5, 0, 0, 0, {5}},
        {"overran a signal, standing", 41, 9, 7, 0, 0, 0, {4}},
        {"overran a signal, still braking", 41, 9, 7, 0, 5, 0, {}},
        {"held until revoked", 41, 9, 11, 0, 0, 0, {6}},
        {"held by the fault help", 41, 9, 13, 0, 0, 0, {6}},
        {"after an emergency stop", 41, 8, 9, 0, 0, 0, {7}},
        {"emergency stop still in force", 41, 8, 9, 0, 0, 3, {}},
        {"stopped alone", 41, 9, 4, 0, 0, 0, {7}},
        {"accepted, not on the line yet", 41, 2, 0, 0, 0, 0, {1, 2}},
    };
    // Both trains stand on the line. Each case rewrites one of them, opens a new call, checks the
    // options and cancels.
    stehend(41, 1, 3.0f, 1);
    stehend(121, 1, 1.0f, 1);
    for (const Fall& f : faelle) {
        s.ZugStatus[f.slot] = static_cast<int16_t>(f.status);
        s.ZugBem[f.slot] = static_cast<int16_t>(f.bem);
        s.ZugVersp[f.slot] = static_cast<int16_t>(f.versp);
        s.ZugGeschw[f.slot] = f.v;
        // Nothalt is the emergency-stop cell shared by all trains. While it is nonzero (3 in one
        // case), even instruction 7 is withheld.
        s.Nothalt = static_cast<int16_t>(f.nothalt);
        anrufen(f.slot == 41 ? "6401" : "52341");
        std::set<int> angeboten;
        // Options 0 to 8 are read after each call. None may start selected, so the player always
        // chooses explicitly.
        for (int i = 0; i <= 8; ++i) {
            if (g.ui.frmTeleFdl.optZugAusw[i].enabled)
                angeboten.insert(i);
            EXPECT_FALSE(g.ui.frmTeleFdl.optZugAusw[i].selected);
        }
        EXPECT_EQ(angeboten, f.angeboten) << f.was;
        onTeleFdlAbbrechen(g);
    }
}

// What each instruction does once the next pass carries it out.
TEST_F(Telefon, TheNextPassCarriesTheInstructionOut) {
    // anweisung is the option chosen, and status2 and bem2 are the expected values after the pass.
    // For example, halt (5) on a running train gives status 9 with remark 11, and going on after a
    // stop order (6) gives remark 12.
    struct Fall {
        const char* was;
        int slot, status, bem;
        float pos, v;
        int anweisung;
        int status2, bem2;
    } faelle[] = {
        {"normal again, running", 41, 6, 1, 5.0f, 20, 0, 6, 0},
        {"normal again, at Debschwitz platform", 41, 4, 1, 7.3f, 0, 0, 3, 0},
        {"normal again, past the platform", 41, 4, 1, 8.0f, 0, 0, 4, 0},
        {"normal again, freight never at a platform", 121, 4, 1, 7.3f, 0, 0, 4, 0},
        {"slower", 41, 6, 0, 5.0f, 20, 1, 6, 1},
        {"make up time", 41, 6, 0, 5.0f, 20, 2, 6, 3},
        {"draw up", 121, 4, 0, 5.0f, 0, 3, 9, 5},
        {"set back", 41, 9, 7, 5.0f, 0, 4, 9, 6},
        {"halt", 41, 6, 0, 5.0f, 20, 5, 9, 11},
        {"go on after a stop order", 41, 9, 11, 5.0f, 0, 6, 9, 12},
        {"go on after an emergency stop", 41, 8, 9, 5.0f, 0, 7, 9, 10},
    };
    for (const Fall& f : faelle) {
        // Track 0 keeps stehend from writing GleisZug.
        stehend(f.slot, 1, f.pos, 0, f.status);
        s.ZugBem[f.slot] = static_cast<int16_t>(f.bem);
        s.ZugGeschw[f.slot] = f.v;
        // The mark is cleared so that instructions 1 and 2 can be seen to record the train's
        // position in it.
        s.ZugMerker[f.slot] = 0;
        anrufen(f.slot == 41 ? "6401" : "52341");
        uebermitteln(f.anweisung);
        // Tag "1" marks an instruction waiting for the pass. After the pass the tag is "0", and
        // every option is disabled and deselected.
        EXPECT_EQ(g.ui.frmTeleFdl.tag, "1");
        EXPECT_FALSE(g.ui.frmTeleFdl.visible);
        EXPECT_EQ(s.ZugBem[f.slot], f.bem) << f.was << ": nothing before the pass";
        TelefonAusfuehren(g);
        EXPECT_EQ(g.ui.frmTeleFdl.tag, "0");
        EXPECT_EQ(s.ZugStatus[f.slot], f.status2) << f.was;
        EXPECT_EQ(s.ZugBem[f.slot], f.bem2) << f.was;
        if (f.anweisung == 1 || f.anweisung == 2) {
            EXPECT_FLOAT_EQ(s.ZugMerker[f.slot], f.pos) << f.was;
        }
        for (const OptionButton& o : g.ui.frmTeleFdl.optZugAusw)
            EXPECT_FALSE(o.enabled || o.selected);
    }
}

// OK with nothing chosen still hands the call over: a running train with remark 4 becomes status 9
// and keeps its remark.
TEST_F(Telefon, TransmittingNothingOnlyMakesAHeldTrainASpecialCase) {
    stehend(41, 1, 5.0f, 1, 6);
    s.ZugBem[41] = 4;
    anrufen("6401");
    onTeleFdlOk(g);
    TelefonAusfuehren(g);
    EXPECT_EQ(s.ZugStatus[41], 9);
    EXPECT_EQ(s.ZugBem[41], 4);
}

TEST_F(Telefon, AbbrechenLeavesNothingToCarryOut) {
    stehend(41, 1, 5.0f, 1, 6);
    anrufen("6401");
    onTeleFdlOption(g, 5);
    // Cancelling after choosing option 5 discards the choice, so the pass leaves the running train
    // as it was.
    onTeleFdlAbbrechen(g);
    TelefonAusfuehren(g);
    EXPECT_EQ(s.ZugBem[41], 0);
    EXPECT_EQ(s.ZugStatus[41], 6);
}

// The window is modeless and the next pass carries out: the train may have changed meanwhile.
TEST_F(Telefon, AnInstructionThatNoLongerFitsIsDropped) {
    // A freight train told to draw up that has meanwhile got its signal and left.
    stehend(121, 1, 7.0f, 12);
    anrufen("52341");
    uebermitteln(3);
    // The train changes between the transmission and the pass; the pass drops the draw-up
    // instruction rather than applying it to a moving train.
    s.ZugStatus[121] = 5;
    s.ZugGeschw[121] = 3;
    TelefonAusfuehren(g);
    EXPECT_EQ(s.ZugBem[121], 0);
    EXPECT_EQ(s.ZugStatus[121], 5);

    // A train that finished its run or was cancelled hears nothing at all.
    for (int status : {10, 11}) {
        stehend(41, 1, 5.0f, 1, 6);
        s.ZugBem[41] = 0;
        anrufen("6401");
        uebermitteln(5);
        // The train finishes or is cancelled after the halt is transmitted, so the pass changes
        // neither its status nor its remark.
        s.ZugStatus[41] = static_cast<int16_t>(status);
        TelefonAusfuehren(g);
        EXPECT_EQ(s.ZugBem[41], 0) << status;
        EXPECT_EQ(s.ZugStatus[41], status);
    }
}

// While an instruction waits for the pass, a second call is refused with a beep, and TelZug still
// names the first train. The pass then carries out only the halt for slot 41, giving remark 11.
TEST_F(Telefon, NoNewCallWhileAnInstructionWaitsForThePass) {
    stehend(41, 1, 5.0f, 1, 6);
    stehend(42, 1, 3.0f, 0, 6);
    anrufen("6401");
    uebermitteln(5);
    platform.inputAnswers.push_back(std::string("6402"));
    onTelefon(g);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(s.TelZug, 41);
    TelefonAusfuehren(g);
    EXPECT_EQ(s.ZugBem[41], 11);
    EXPECT_EQ(s.ZugBem[42], 0);
}

// The open window's report is refreshed on every tick: moving the train to 5.55 shows km 27,2
// after one second (21.6 + 5.55 = 27.15, rounded).
TEST_F(Telefon, TheReportFollowsTheTrainOnEveryPass) {
    stehend(41, 1, 5.0f, 1, 9);
    s.ZugBem[41] = 11;  // held: it stays where it is
    anrufen("6401");
    onTeleFdlAbbrechen(g);
    s.ZugPos[41] = 5.55f;
    sekunde();
    EXPECT_EQ(g.ui.frmTeleFdl.lblZugInfo[1].caption, "Position: km 27,2");
}

}  // namespace
}  // namespace wl
