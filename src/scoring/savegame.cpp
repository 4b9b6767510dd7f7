#include "scoring/savegame.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/game.h"
#include "core/notices.h"
#include "core/spieler_datei.h"
#include "interlocking/invariants.h"
#include "operations/faults.h"
#include "operations/operations.h"
#include "scoring/helper_options.h"
#include "scoring/savegame_format.h"

namespace wl {

namespace {

constexpr const char* kDat = "savegame.dat";
constexpr const char* kOld = "savegame.old";
constexpr const char* kOlt = "savegame.olt";
// Beside the save, outside its fixed layout: whether the automatic dispatcher acted in the saved
// shift, so that a loaded shift it played in stays out of the best list.
constexpr const char* kAut = "savegame.aut";

// What a missing save file is created with: one empty quoted text, no game in it.
constexpr std::string_view kLeereDatei = "\"\"\r\n";

constexpr const char* kDateiFehlt =
    "Auf Deinem Computer konnte eine der Spielstand-Dateien nicht gefunden werden! Abhilfe kann "
    "durch eine Neuinstallation erfolgen, ansonsten wird die fehlende Datei jetzt neu angelegt.";
constexpr const char* kGespeichert =
    "Der aktuelle Spielstand wurde soeben erfolgreich gespeichert, so daß du diesen jederzeit "
    "wieder laden kannst.";
constexpr const char* kNichtGespeichert =
    "Der aktuelle Spielstand konnte nicht gespeichert werden, weil sich die Spielstand-Datei nicht "
    "schreiben ließ (vielleicht ist der Datenträger voll oder schreibgeschützt). Der zuletzt "
    "gespeicherte Spielstand bleibt erhalten, und das Spiel geht weiter.";
constexpr const char* kKeinSpiel =
    "Es läuft noch kein Spiel, dessen Spielstand gespeichert werden könnte.";
constexpr const char* kLadeDateiFehlt =
    "Auf Deinem Computer konnte keine Spielstand-Datei gefunden werden! Abhilfe kann durch eine "
    "Neuinstallation erfolgen, ansonsten wird beim nächsten Speichern eine neue Spielstand-Datei "
    "angelegt.";
constexpr const char* kLadeFrage =
    "Bist du dir sicher, daß du ein älteres Spiel laden möchtest, auch wenn der aktuelle "
    "Spielstand dabei verloren geht?";
constexpr const char* kNochKeinSpielstand =
    "In der Spielstand-Datei ist noch kein Spielstand gespeichert, der geladen werden könnte. Es "
    "bleibt alles, wie es war.";

std::filesystem::path datei(Game& g, const char* name) {
    return g.platform.dataFolder() / name;
}

// A game exists once the first new game has set up the day (or a game was loaded): before that
// the about window is the start screen.
bool spielVorhanden(const State& s) {
    return s.ZuegeGesamt > 0;
}

// Where the program goes back to when no game is loaded: the running game, or the start screen.
void zurueck(State& s) {
    s.Spiel = spielVorhanden(s) ? 1 : 0;
}

void nichtGespeichert(Game& g) {
    zeigeHinweis(g, hinweis::Gross, kNichtGespeichert);
}

// Saving. The new save is complete on the disk before anything else changes; only then move the
// two backups on and put the new file in place. A crash at any point leaves savegame.dat as the
// last complete save, and a save that cannot be written says so and changes nothing.
bool speichern(Game& g) {
    const auto dat = datei(g, kDat);
    const auto old = datei(g, kOld);
    const auto olt = datei(g, kOlt);
    const Sync sync = g.platform.writeSync();

    // 1. Missing files are created empty, so that the rotation always has its three files. The
    // message that one went missing is for files that were there: on a first start none is, and
    // a stopped clock with talk of reinstalling would only alarm a new player.
    const bool dabei[] = {dateiVorhanden(dat), dateiVorhanden(old), dateiVorhanden(olt)};
    const bool erstesMal = !dabei[0] && !dabei[1] && !dabei[2];
    if (!dabei[0] || !dabei[1] || !dabei[2]) {
        if (!erstesMal)
            g.platform.messageBox(kDateiFehlt);
        for (const auto& f : {dat, old, olt}) {
            if (!dateiVorhanden(f) && !dateiErsetzen(f, kLeereDatei, nullptr, sync))
                return false;
        }
    }

    // 3 before 2: the new save is written first, next to savegame.dat, and its mark.
    const std::optional<std::filesystem::path> neu =
        dateiVorbereiten(dat, spielstandText(g), nullptr, sync);
    if (!neu)
        return false;
    if (!dateiErsetzen(datei(g, kAut), g.s.AutomatikBenutzt != 0 ? "1\r\n" : "0\r\n", nullptr,
                       sync)) {
        std::error_code ec;
        std::filesystem::remove(*neu, ec);
        return false;
    }

    // 2. The backups move on: .old over .olt, then .dat over .old. Their contents are on the disk
    // already, so they move by name, not by copy. Then the new save takes its place.
    if (!dateiNachruecken(old, olt, nullptr, sync) || !dateiNachruecken(dat, old, nullptr, sync) ||
        !dateiUmbenennen(*neu, dat, nullptr, sync)) {
        std::error_code ec;
        std::filesystem::remove(*neu, ec);
        return false;
    }
    return true;
}

void speichernMitMeldung(Game& g, bool automatisch) {
    if (!speichern(g)) {
        nichtGespeichert(g);
        return;
    }
    // 4. The automatic saves at the 20-minute marks never interrupt the game with a notice.
    if (!automatisch && g.s.ZeitWert % 600 >= 6)
        zeigeHinweis(g, 2055, kGespeichert);
}

// Rebuilds both entry queues from the trains: every train still waiting outside the line, in the
// order of the train list. The file has room for 67 cells of each queue, but a queue may hold 75
// trains early in the day, and a train cut off there would never enter.
void warteschlangenAufbauen(State& s) {
    s.EinLi.fill(0);
    s.EinRe.fill(0);
    int links = 0;
    int rechts = 0;
    for (int p = 1; p <= kMessZug; ++p) {
        const int z = s.ZugFolge[p];
        if (!istZug(z) || s.ZugStatus[z] > 2)
            continue;
        if (s.ZugRicht[z] == 1 && s.ZugBf0[z] > 0 && links < kQueue)
            s.EinLi[++links] = static_cast<int16_t>(z);
        if (s.ZugRicht[z] == 2 && s.ZugBf4[z] > 0 && rechts < kQueue)
            s.EinRe[++rechts] = static_cast<int16_t>(z);
    }
}

// A train that was rolling onto the approach stretch outside an outer station cannot resume
// there: it goes back behind the border. The player had accepted it, and its panel row was
// emptied when it rolled in, so it comes back accepted; the panels are put right below.
void zufahrtRaeumen(State& s) {
    s.GleisZug[8] = 0;
    s.GleisZug[9] = 0;
    for (int z = 1; z <= kMessZug; ++z) {
        const float gleis = s.ZugGleis[z];
        if (gleis != 9.0f && gleis != 8.0f)
            continue;
        s.ZugStatus[z] = 2;
        s.ZugBem[z] = 0;
        s.ZugSoll[z] = 0;
        s.ZugGeschw[z] = 0;
        if (gleis == 9.0f) {  // Röppisch
            s.ZugGleis[z] = 0;
            s.ZugZiel[z] = 0;
            s.ZugPos[z] = 0;
        } else {  // Langenberg
            s.ZugGleis[z] = 40;
            s.ZugZiel[z] = 24.5f;
            s.ZugPos[z] = 25;
        }
    }
}

// Announced and accepted trains are answered only through their panel row: one without a row
// could never be accepted, nor enter, and the day would never end. Each goes into the first empty
// row of its side, ticked if accepted; with the panel full it waits outside again (status 0) and
// is announced anew when a row is free, as any train that found no room.
void tafelnPruefen(State& s, SpielstandBild& b) {
    for (int z = 1; z <= kMessZug; ++z) {
        if (s.ZugStatus[z] != 1 && s.ZugStatus[z] != 2)
            continue;
        const bool links = s.ZugRicht[z] == 1;
        auto& vorm = links ? s.VormLi : s.VormRe;
        int16_t* haken = links ? b.chkLi : b.chkRe;
        int frei = 0;
        bool inTafel = false;
        for (int r = kPanelRows; r >= 1; --r) {
            inTafel = inTafel || vorm[r] == z;
            if (vorm[r] == 0 && (r < kPanelRows || istReisezug(z)))  // row 5: passengers only
                frei = r;
        }
        if (inTafel)
            continue;
        if (frei == 0) {
            s.ZugStatus[z] = 0;
            // It no longer counts among the active trains (the statistics would only notice on
            // the next pass, and the loaded state must agree with itself now).
            if (s.ZuegeAktiv > 0)
                --s.ZuegeAktiv;
            continue;
        }
        vorm[frei] = static_cast<int16_t>(z);
        haken[frei] = s.ZugStatus[z] == 2 ? 1 : 0;
    }
}

void tafelnUebernehmen(Screen& ui, const SpielstandBild& b) {
    auto zeile = [](VormCheckBox& chk, VormLabel& lbl, int16_t haken) {
        chk.checked = haken == 1;
        if (!chk.checked) {
            chk.enabled = false;
            lbl.enabled = false;
            lbl.caption.clear();
        }
    };
    for (int r = 1; r <= kPanelRows; ++r) {
        zeile(ui.chkVorm_Li[r], ui.Gleis_Vorm_Li[r], b.chkLi[r]);
        zeile(ui.chkVorm_Re[r], ui.Gleis_Vorm_Re[r], b.chkRe[r]);
    }
}

void stoerMarkenVerbergen(Screen& ui) {
    for (auto* linien : {&ui.frmGrafik.Line5, &ui.frmGrafik.Line6})
        for (Line& l : *linien)
            l.visible = false;
    for (Line& l : ui.frmGrafik.Line3)
        l.visible = false;
    for (Line& l : ui.frmGrafik.Line4)
        l.visible = false;
    for (Line& l : ui.frmGrafik.Line7)
        l.visible = false;
    for (int r = 1; r <= kRestrictionRows; ++r) {
        ui.lblGleisNr[r].caption.clear();
        ui.lblGleisEin[r].caption.clear();
        ui.lblGleisBem[r].caption.clear();
    }
    // The refresh writes these rows again from the loaded faults, even where they match the
    // faults it wrote before.
    ui.anzeigeStand.stoerliste = {};
    // The fault notice told of the game before the load: its lines are emptied, and a notice
    // still open is closed, as it would list faults the loaded day does not have.
    for (Label& l : ui.frmStörung.lblStör) {
        l.caption.clear();
        l.visible = false;
    }
    ui.frmStörung.visible = false;
}

}  // namespace

std::string spielstandText(const Game& g) {
    return spielstandSchreiben(g.s, bildAufnehmen(g.ui));
}

bool spielstandUebernehmen(Game& g, std::string_view text, Ladefehler& fehler) {
    // Read into a scratch copy: the cells the file does not hold (the player's name, the speed,
    // helper option 0) keep the running game's values, and a fault leaves the game untouched.
    State neu = g.s;
    SpielstandBild bild;
    if (!spielstandLesen(text, neu, bild, fehler))
        return false;

    // The game resumes five seconds after the saved moment, clear of the automatic save's mark.
    neu.ZeitWert += 5;
    neu.ZeitSek += 5;
    zufahrtRaeumen(neu);
    tafelnPruefen(neu, bild);
    // What must hold after every pass holds in every game the game itself saves: checked on the
    // state as it resumes, once the approach stretches are cleared and the panels mended.
    if (const std::vector<std::string> v = invariantenPruefen(neu); !v.empty()) {
        fehler = {0, "der Spielstand widerspricht sich: " + v.front()};
        return false;
    }

    State& s = g.s;
    Screen& ui = g.ui;
    s = std::move(neu);
    ui.LineBü01.colour = bildFarbe(bild.farbe[0]);
    ui.LineBü03.colour = bildFarbe(bild.farbe[1]);
    ui.LineBü05.colour = bildFarbe(bild.farbe[2]);
    tafelnUebernehmen(ui, bild);

    s.Spiel = 1;
    // The real clock starts counting afresh from now.
    g.echtzeit = g.platform.clockSeconds();
    s.ZeitHilfe = static_cast<int32_t>(std::lround(g.echtzeit));
    s.SpeedAlt = 1;
    s.SpeedNeu = 1;
    ui.hscSpeed.value = 1;
    ui.lblSpeed.caption = "1fache Geschwindigkeit";
    ui.frmHinweis.tag = "0";
    s.ZugHinwDeb[kMessZug] = 0;
    s.ZugHinwZwoe[kMessZug] = 0;
    s.ZugHinwBie[kMessZug] = 0;
    for (int i = 1; i <= 6; ++i)
        s.StoerListe[i] = 0;
    stoerMarkenVerbergen(ui);
    StoerListeAufbauen(s);
    helferleinKaestchenSetzen(g);
    // Loaded straight from the start screen, before any new game asked for the name: the name
    // comes from its file, as a new game would take it, and not "unbekannter Spieler".
    if (s.Spieler.empty())
        s.Spieler = spielerLesen(g.platform.dataFolder() / kSpielerDatei);
    // The name line too, which only a new game wrote so far: it stayed blank.
    g.ui.lblName.caption = namenszeile(s.Spieler);

    // A save taken while the emergency-stop question was open carries its first state without the
    // question; left so, the next "yes" to any question would stop every train.
    if (s.Nothalt == 1)
        s.Nothalt = 0;
    // A loaded game is a new chance at the best list, and starts its log afresh: the log is not
    // saved, and the running game's would tell of another day.
    s.BestList = 0;
    g.protokoll.eintraege.clear();
    warteschlangenAufbauen(s);

    // Loaded from the start screen: the about window must not start a new game over it.
    if (ui.frmVamo.tag == "2") {
        ui.frmVamo.tag = "1";
        ui.frmVamo.visible = false;
    }
    // A game saved during a pause comes back paused, with the window that ends the pause.
    if (s.Pause == 1)
        ui.frmPause.visible = true;
    return true;
}

void SpielSpeichern(Game& g) {
    speichernMitMeldung(g, false);
}

void SpielAutomatischSpeichern(Game& g) {
    speichernMitMeldung(g, true);
}

bool schichtLaeuft(const Game& g) {
    return spielVorhanden(g.s) && g.s.Spiel != 0 && g.s.Spiel != 2 && !g.ui.frmEnde.visible;
}

bool SpielBeimBeendenSpeichern(Game& g) {
    if (speichern(g))
        return true;
    nichtGespeichert(g);
    return false;
}

void onSpielSpeichern(Game& g) {
    if (!spielVorhanden(g.s) || g.s.Spiel == 0 || g.s.Spiel == 2) {
        zeigeHinweis(g, hinweis::Klein, kKeinSpiel);
        return;
    }
    SpielSpeichern(g);
}

void onSpielLaden(Game& g) {
    g.s.Spiel = 3;
    g.ui.frmFrage.cmdJa.tag = "3";
}

bool SpielLaden(Game& g) {
    State& s = g.s;
    const auto dat = datei(g, kDat);
    // 1. Nothing to load: the game goes on (or the start screen stays).
    if (!dateiVorhanden(dat)) {
        g.platform.messageBox(kLadeDateiFehlt);
        zurueck(s);
        return false;
    }
    // 2. and 3. The question, and the answers.
    const std::string& tag = g.ui.frmFrage.cmdJa.tag;
    if (tag == "3") {
        zeigeFrage(g, 2055, 375, 840, kLadeFrage, "3");
        return false;
    }
    if (tag == "5") {
        zurueck(s);
        return false;
    }
    if (tag != "4")
        return false;

    // 4. and 5. Only a complete, valid file replaces the game.
    std::optional<std::string> text = dateiLesen(dat);
    Ladefehler fehler;
    if (text && *text == kLeereDatei) {
        zeigeHinweis(g, hinweis::Mittel, kNochKeinSpielstand);
        zurueck(s);
        return false;
    }
    if (!text) {
        fehler = {1, "die Datei ließ sich nicht lesen"};
    } else if (spielstandUebernehmen(g, *text, fehler)) {
        // The mark of the loaded shift, not of the game it replaces; a save from before the mark
        // was kept has none.
        s.AutomatikBenutzt = dateiLesen(datei(g, kAut)) == "1\r\n" ? 1 : 0;
        HilfenBeenden(g);
        return true;
    }
    // A fault of the whole state has no line of its own.
    const std::string wo = fehler.zeile > 0
                               ? "Zeile " + std::to_string(fehler.zeile) + ": " + fehler.grund
                               : fehler.grund;
    zeigeHinweis(g, hinweis::Gross,
                 "Der Spielstand in der Datei savegame.dat ist beschädigt und wurde nicht geladen "
                 "(" +
                     wo + "). Es bleibt alles, wie es war.");
    zurueck(s);
    return false;
}

}  // namespace wl
