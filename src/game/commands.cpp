/*
 * Holds two tables that the front end, the runner's scripts and the autopilot share. The window
 * table pairs each window's name with an accessor to its model in the Screen, a visitor over its
 * controls and its layout flags. The command table is built once, on the first call to befehle().
 * Each row names a control and its window, and carries its kind, caption, menu, shortcut, picture,
 * row number, argument, handler, an optional readiness guard and an optional checked-state query.
 * Lookups go by control name, with the row number appended for repeated controls, or by caption.
 * Every command runs through befehlAusfuehren, which checks the guards and opens an Aufnahme
 * around the handler.
 */
#include "game/commands.h"

#include <vector>

#include "core/game.h"
#include "display/menu.h"
#include "display/rueckblick.h"
#include "game/aufzeichnung.h"
#include "game/fault_window.h"
#include "game/windows.h"
#include "interlocking/interlocking.h"
#include "interlocking/layout.h"
#include "operations/operations.h"
#include "scoring/end_of_shift.h"
#include "scoring/helper_options.h"
#include "scoring/savegame.h"
#include "traffic/vormeldung.h"

namespace wl {

namespace {

// Most handlers take only the game; the table's rows take the game and their argument.
template <void (*F)(Game&)>
void nur(Game& g, int) {
    // The int is dropped, so a row's argument has no effect on handlers wrapped this way; they act
    // on the game state alone.
    F(g);
}

// Each instantiation is a separate plain function, so the window table can store a function
// pointer instead of a member pointer of varying type. W must be Window or derive from it for the
// return to convert.
template <class W, W Screen::*M>
Window& modell(Screen& ui) {
    return ui.*M;
}

// Hands the window's control listing to the window type's own felder method, so each dialog lists
// its controls in one place.
template <class W, W Screen::*M>
void felder(const Screen& ui, ControlVisitor& v) {
    (ui.*M).felder(v);
}

// The main window's own controls: clock, speed, diagram, panels, lists and the score summary.
void hauptfensterFelder(const Screen& ui, ControlVisitor& v) {
    // The visitor receives each control under the name that the command table and the scripts use
    // for it.
    v("lblName", ui.lblName);
    v("picWendlinie", ui.picWendlinie);
    v("lblUhr", ui.lblUhr);
    v("hscSpeed", ui.hscSpeed);
    v("lblSpeed", ui.lblSpeed);
    // The diagram tables pair a name with a Screen member pointer, so an element added to one of
    // those tables is listed here without further change.
    for (const DiagramTrackLabel& l : kDiagramTrackLabels)
        v(l.name, ui.*l.member);
    for (const DiagramSignal& s : kDiagramSignals)
        v(s.name, ui.*s.member);
    for (const DiagramPlatform& p : kDiagramPlatforms)
        v(p.name, ui.*p.member);
    for (const DiagramLine& l : kDiagramLines)
        v(l.name, ui.*l.member);
    for (const DiagramLine& l : kDiagramCrossings)
        v(l.name, ui.*l.member);
    // The announcement arrays are passed whole; their rows are told apart only in the command
    // table, by row number.
    v("chkVorm_Li", ui.chkVorm_Li);
    v("chkVorm_Re", ui.chkVorm_Re);
    v("Gleis_Vorm_Li", ui.Gleis_Vorm_Li);
    v("Gleis_Vorm_Re", ui.Gleis_Vorm_Re);
    v("lblZugNr", ui.lblZugNr);
    v("lblZugWeg", ui.lblZugWeg);
    v("lblZugRel", ui.lblZugRel);
    v("lblZugLänge", ui.lblZugLänge);
    v("lblZugHG", ui.lblZugHG);
    v("lblZugStatus", ui.lblZugStatus);
    v("lblZugBem", ui.lblZugBem);
    v("lblGleisNr", ui.lblGleisNr);
    v("lblGleisEin", ui.lblGleisEin);
    v("lblGleisBem", ui.lblGleisBem);
    v("lblAusgabe", ui.lblAusgabe);
}

// A window whose content the front end draws itself (the train graph, the debrief).
void keineFelder(const Screen&, ControlVisitor&) {}

using P = Platz;

// clang-format off
const Fenster kFenster[] = {
    // name             model                                              controls                                             top    size   task   place                  text          close box
    {"frmHaupt",        modell<Window, &Screen::frmHaupt>,                 hauptfensterFelder,                                  false, false, true,  P::Bildschirmmitte,    "",           ""},
    {"frmVamo",         modell<FrmVamo, &Screen::frmVamo>,                 felder<FrmVamo, &Screen::frmVamo>,                   true,  false, true,  P::Bildschirmmitte,    "",           "frmVamo.cmdOk"},
    {"frmPause",        modell<FrmPause, &Screen::frmPause>,               felder<FrmPause, &Screen::frmPause>,                 true,  false, false, P::Bildschirmmitte,    "lblPause",   "frmPause.cmdWeiter"},
    {"frmHinweis",      modell<FrmHinweis, &Screen::frmHinweis>,           felder<FrmHinweis, &Screen::frmHinweis>,             true,  false, false, P::Hauptfenstermitte,  "lblHinweis", "frmHinweis.cmdOk"},
    {"frmFrage",        modell<FrmFrage, &Screen::frmFrage>,               felder<FrmFrage, &Screen::frmFrage>,                 true,  false, false, P::Hauptfenstermitte,  "lblFrage",   "frmFrage.cmdNein"},
    {"frmAufhören",     modell<FrmAufhoeren, &Screen::frmAufhören>,        felder<FrmAufhoeren, &Screen::frmAufhören>,          true,  false, false, P::Hauptfenstermitte,  "lblText",    "frmAufhören.cmdNein"},
    {"frmEinfahrt",     modell<FrmEinfahrt, &Screen::frmEinfahrt>,         felder<FrmEinfahrt, &Screen::frmEinfahrt>,           true,  false, false, P::Hauptfenstermitte,  "lblFrage",   "frmEinfahrt.cmdAbbruch"},
    {"frmVormeldung",   modell<FrmVormeldung, &Screen::frmVormeldung>,     felder<FrmVormeldung, &Screen::frmVormeldung>,       true,  false, false, P::Bildschirmmitte,    "lblText",    ""},
    {"frmAusfahrt",     modell<FrmAusfahrt, &Screen::frmAusfahrt>,         felder<FrmAusfahrt, &Screen::frmAusfahrt>,           true,  true,  false, P::Hauptfenstermitte,  "lblText",    ""},
    {"frmZugInfo",      modell<FrmZugInfo, &Screen::frmZugInfo>,           felder<FrmZugInfo, &Screen::frmZugInfo>,             false, false, false, P::Bildschirmmitte,    "",           "frmZugInfo.cmdOk"},
    {"frmStreckenInfo", modell<FrmInfo, &Screen::frmStreckenInfo>,         felder<FrmInfo, &Screen::frmStreckenInfo>,           false, false, false, P::Frei,               "",           "frmStreckenInfo.cmdOk"},
    {"frmGleisInfo",    modell<FrmInfo, &Screen::frmGleisInfo>,            felder<FrmInfo, &Screen::frmGleisInfo>,              false, false, false, P::Frei,               "",           "frmGleisInfo.cmdOk"},
    {"frmGrafik",       modell<FrmGrafik, &Screen::frmGrafik>,             felder<FrmGrafik, &Screen::frmGrafik>,               false, false, false, P::Frei,               "",           "frmGrafik.cmdOk"},
    {"frmAuswertung",   modell<FrmAuswertung, &Screen::frmAuswertung>,     felder<FrmAuswertung, &Screen::frmAuswertung>,       false, false, false, P::Frei,               "",           "frmAuswertung.cmdOk"},
    {"frmBildfahrplan", modell<Window, &Screen::frmBildfahrplan>,         keineFelder,                                         false, true,  false, P::Frei,               "",           "frmBildfahrplan.cmdSchliessen"},
    {"frmSchichtbericht", modell<Window, &Screen::frmSchichtbericht>,     keineFelder,                                         false, true,  false, P::Frei,               "",           "frmSchichtbericht.cmdSchliessen"},
    {"frmProtokoll",    modell<Window, &Screen::frmProtokoll>,             keineFelder,                                         false, true,  false, P::Frei,               "",           "frmProtokoll.cmdSchliessen"},
    {"frmStörung",      modell<FrmStoerung, &Screen::frmStörung>,          felder<FrmStoerung, &Screen::frmStörung>,            true,  false, false, P::Hauptfenstermitte,  "",           "frmStörung.cmdOK"},
    {"frmNothalt",      modell<FrmNothalt, &Screen::frmNothalt>,           felder<FrmNothalt, &Screen::frmNothalt>,             true,  false, false, P::Hauptfenstermitte,  "lblNothalt", "frmNothalt.cmdWeiter"},
    {"frmEnde",         modell<FrmEnde, &Screen::frmEnde>,                 felder<FrmEnde, &Screen::frmEnde>,                   false, true,  true,  P::Bildschirmmitte,    "",           "frmEnde.cmdOK"},
    {"frmBestlist",     modell<FrmBestlist, &Screen::frmBestlist>,         felder<FrmBestlist, &Screen::frmBestlist>,           false, true,  false, P::Hauptfenstermitte,  "",           "frmBestlist.cmdOK"},
    {"frmTeleFdl",      modell<FrmTeleFdl, &Screen::frmTeleFdl>,           felder<FrmTeleFdl, &Screen::frmTeleFdl>,             true,  false, false, P::Hauptfenstermitte,  "",           "frmTeleFdl.cmdNO"},
    {"frmTeleBef",      modell<FrmTeleBef, &Screen::frmTeleBef>,           felder<FrmTeleBef, &Screen::frmTeleBef>,             true,  false, false, P::Hauptfenstermitte,  "lblText2",   "frmTeleBef.cmdOK"},
    {"frmStörHilfe",    modell<FrmStoerHilfe, &Screen::frmStörHilfe>,      felder<FrmStoerHilfe, &Screen::frmStörHilfe>,        true,  false, false, P::Hauptfenstermitte,  "",           "frmStörHilfe.cmdNO"},
    {"frmCheat",        modell<FrmCheat, &Screen::frmCheat>,               felder<FrmCheat, &Screen::frmCheat>,                 true,  false, false, P::Hauptfenstermitte,  "",           "frmCheat.cmdOK"},
};
// clang-format on

// --- guards ------------------------------------------------------------------------------------

bool telefonBereit(const Game& g, int) {
    // Ignores its argument, like every guard marked with an unnamed int.
    return telefonErlaubt(g);
}
bool anweisungFrei(const Game& g, int n) {
    // n indexes the option array directly, from 0 to 8 as the table loop creates them. The
    // window's own logic sets these enabled flags, so an option greyed out on screen is refused to
    // scripts as well.
    return g.ui.frmTeleFdl.optZugAusw[n].enabled;
}
bool optionFrei(const Game& g, int n) {
    // n runs from 1 to 4 here, so optGleis must have a valid index 4.
    return g.ui.frmEinfahrt.optGleis[n].enabled;
}
bool hakenLinksFrei(const Game& g, int r) {
    // r runs from 1 to kPanelRows and indexes the array as is, so the panel arrays must hold index
    // kPanelRows.
    return g.ui.chkVorm_Li[r].enabled;
}
bool hakenRechtsFrei(const Game& g, int r) {
    return g.ui.chkVorm_Re[r].enabled;
}
// An empty announcement row's label is disabled and takes no click.
bool labelLinksFrei(const Game& g, int r) {
    // The row's enabled flag alone decides whether the click is taken.
    return g.ui.Gleis_Vorm_Li[r].enabled;
}
bool labelRechtsFrei(const Game& g, int r) {
    return g.ui.Gleis_Vorm_Re[r].enabled;
}
bool geschwindigkeitGueltig(const Game& g, int v) {
    // Both bounds are inclusive. If the slider ran from 1 to 10, a value of 10 would be ready and
    // 11 refused, so no caller can set a speed the slider cannot show.
    return v >= g.ui.hscSpeed.min && v <= g.ui.hscSpeed.max;
}

bool aufhoerenSpeichernSichtbar(const Game& g, int) {
    // The save box takes clicks only while the quit window shows it.
    return g.ui.frmAufhören.chkSpeichern.visible;
}

bool vormeldungAn(const Game& g) {
    // Checked-state query for the menu: the entry shows as on while the notice's "do not show
    // again" box is unticked.
    return !g.ui.frmVormeldung.chkNichtMehr.checked;
}
bool ausfahrtFensterAn(const Game& g) {
    // The menu tick is the inverse of the window's switched-off flag.
    return !g.ui.frmAusfahrt.abgeschaltet;
}
bool zugMarkierungAn(const Game& g) {
    // The entry is ticked only when helper slot 5 holds exactly 1; any other value shows it
    // unticked.
    return g.s.Helfer[5] == 1;
}
bool automatikAn(const Game& g) {
    // Any nonzero value counts as on.
    return g.s.Automatik != 0;
}
// Only where the program has an automatic dispatcher.
bool automatikVorhanden(const Game& g, int) {
    // Without an automatic dispatcher the menu entry is never ready, so its handler cannot run.
    return g.automatik != nullptr;
}
void automatikUmschalten(Game& g, int) {
    // Flips between 0 and 1; any nonzero value, for example 2, becomes 0.
    g.s.Automatik = g.s.Automatik == 0 ? 1 : 0;
}

// --- handlers with an argument ------------------------------------------------------------------

void gleisKlick(Game& g, int gleis) {
    // The argument is the track number that the track-label rows carry as their argument.
    onGleisClicked(g, gleis);
}
void anweisungOption(Game& g, int n) {
    // n is the option's index as the phone window numbers it, from 0.
    onTeleFdlOption(g, n);
}
void hilfeOption(Game& g, int n) {
    onStoerHilfeOption(g, n);
}
void einfahrtOption(Game& g, int n) {
    onEinfahrtOption(g, n);
}
// The side is fixed by which handler the row holds; the row number passes through unchanged.
void hakenLinks(Game& g, int r) {
    onVormCheckClicked(g, Seite::Links, r);
}
void hakenRechts(Game& g, int r) {
    onVormCheckClicked(g, Seite::Rechts, r);
}
// A label click goes to its own handler, which toggles the row's box rather than accepting it.
void labelLinks(Game& g, int r) {
    onVormLabelClicked(g, Seite::Links, r);
}
void labelRechts(Game& g, int r) {
    onVormLabelClicked(g, Seite::Rechts, r);
}

// Fixed rows come first, then the rows for repeated controls. Separator rows give only their first
// six fields, so their handler stays null and befehlBereit never accepts them. Rows whose handler
// is null stay in the menu but can never run.
std::vector<Befehl> tabelleAnlegen() {
    // Short aliases keep the table columns narrow; the rarer kinds are spelt out in full.
    const Art M = Art::Menue, T = Art::Trenner, B = Art::Bildknopf, K = Art::Knopf;
    // clang-format off
    std::vector<Befehl> t = {
        // The menu bar, in its order. Entries whose work is not built yet have no handler.
        {"mnuPause",            "frmHaupt", M, "Pause",                         "Spiel",   "F1",     Bild::Keins, 0, 0, nur<onPause>},
        {"mnuNeuStarten",       "frmHaupt", M, "Neu starten",                   "Spiel",   "F3",     Bild::Keins, 0, 0, nur<onNeuStarten>},
        {"",                    "frmHaupt", T, "",                              "Spiel",   ""},
        {"mnuSpeichern",        "frmHaupt", M, "Spiel speichern",               "Spiel",   "F5",     Bild::Keins, 0, 0, nur<onSpielSpeichern>},
        {"mnuLaden",            "frmHaupt", M, "Spiel laden",                   "Spiel",   "F8",     Bild::Keins, 0, 0, nur<onSpielLaden>},
        {"",                    "frmHaupt", T, "",                              "Spiel",   ""},
        {"mnuBeenden",          "frmHaupt", M, "Beenden",                       "Spiel",   "Del",    Bild::Keins, 0, 0, nur<onBeenden>},
        {"mnuTelefon",          "frmHaupt", M, "Verbindung mit Lokführer",      "Aktion",  "Ctrl+T", Bild::Keins, 0, 0, nur<onTelefon>, telefonBereit},
        {"mnuNothalt",          "frmHaupt", M, "Nothalt (alle Züge anhalten)",  "Aktion",  "Ctrl+N", Bild::Keins, 0, 0, nur<onNothalt>},
        {"mnuEntstörung",       "frmHaupt", M, "Entstörung",                    "Aktion",  "Ctrl+E", Bild::Keins, 0, 0, nur<onStoerung>},
        {"mnuAutomatik",        "frmHaupt", M, "Automatik",                     "Aktion",  "",       Bild::Keins, 0, 0, automatikUmschalten, automatikVorhanden, automatikAn},
        {"mnuVormeldung",       "frmHaupt", M, "Vormeldungs-Anzeige",           "Anzeige", "Ctrl+V", Bild::Keins, 0, 0, nur<onVormeldungsAnzeige>, nullptr, vormeldungAn},
        {"mnuAusfahrt",         "frmHaupt", M, "Ausfahrt-Fenster",              "Anzeige", "Ctrl+F", Bild::Keins, 0, 0, nur<onAusfahrtFenster>, nullptr, ausfahrtFensterAn},
        {"mnuMarkierung",       "frmHaupt", M, "Zug-Markierung",                "Anzeige", "Ctrl+M", Bild::Keins, 0, 0, nur<onZugMarkierung>, nullptr, zugMarkierungAn},
        {"",                    "frmHaupt", T, "",                              "Anzeige", ""},
        {"mnuBestenliste",      "frmHaupt", M, "Bestenliste",                   "Anzeige", "Ctrl+B", Bild::Keins, 0, 0, nur<onBestenliste>},
        {"mnuProtokoll",        "frmHaupt", M, "Protokoll",                     "Anzeige", "Ctrl+L", Bild::Keins, 0, 0, nur<onProtokoll>},
        {"",                    "frmHaupt", T, "",                              "Anzeige", ""},
        {"mnuVergrößern",       "frmHaupt", M, "Vergrößern",                    "Anzeige", "Ctrl++", Bild::Keins, 0, 0, nur<onVergroessern>},
        {"mnuVerkleinern",      "frmHaupt", M, "Verkleinern",                   "Anzeige", "Ctrl+-", Bild::Keins, 0, 0, nur<onVerkleinern>},
        {"mnuNormalgröße",      "frmHaupt", M, "Normalgröße",                   "Anzeige", "Ctrl+0", Bild::Keins, 0, 0, nur<onNormalgroesse>},
        {"mnuZugInfo",          "frmHaupt", M, "Fahrplan-Details",              "Info",    "Ctrl+Z", Bild::Keins, 0, 0, nur<onFahrplanDetails>},
        {"mnuStreckenInfo",     "frmHaupt", M, "Strecken-Details",              "Info",    "Ctrl+S", Bild::Keins, 0, 0, nur<onStreckenDetails>},
        {"mnuGleisInfo",        "frmHaupt", M, "Gleis-Informationen",           "Info",    "Ctrl+I", Bild::Keins, 0, 0, nur<onGleisInformationen>},
        {"mnuGrafik",           "frmHaupt", M, "Grafische Übersicht",           "Info",    "Ctrl+G", Bild::Keins, 0, 0, nur<onGrafischeUebersicht>},
        {"mnuAuswertung",       "frmHaupt", M, "Auswertung",                    "Info",    "Ctrl+A", Bild::Keins, 0, 0, nur<onAuswertung>},
        {"",                    "frmHaupt", T, "",                              "Info",    ""},
        {"mnuBildfahrplan",     "frmHaupt", M, "Bildfahrplan",                  "Info",    "Ctrl+P", Bild::Keins, 0, 0, nur<onBildfahrplan>},
        {"mnuSchichtbericht",   "frmHaupt", M, "Schichtbericht",                "Info",    "Ctrl+D", Bild::Keins, 0, 0, nur<onSchichtbericht>},
        {"mnuÜber",             "frmHaupt", M, "Über Wendlinie",                "Hilfe",   "F9",     Bild::Keins, 0, 0, nur<onAboutMenu>},
        {"mnuHilfe",            "frmHaupt", M, "Erklärungen und Online-Hilfe",  "Hilfe",   "F12",    Bild::Keins, 0, 0, nur<onOnlineHilfe>},

        // The picture buttons; the caption is the tool tip.
        {"cmdPause",            "frmHaupt", B, "Pause",                         "", "", Bild::Pause,        0, 0, nur<onPause>},
        {"cmdTelefon",          "frmHaupt", B, "Verbindung mit Lokführer",      "", "", Bild::Telefon,      0, 0, nur<onTelefon>, telefonBereit},
        {"cmdStörung",          "frmHaupt", B, "Signal-Entstörung",             "", "", Bild::Stoerung,     0, 0, nur<onStoerung>},
        {"cmdNothalt",          "frmHaupt", B, "Nothalt",                       "", "", Bild::Nothalt,      0, 0, nur<onNothalt>},
        {"cmdZugInfo",          "frmHaupt", B, "Fahrplan-Details",              "", "", Bild::ZugInfo,      0, 0, nur<onFahrplanDetails>},
        {"cmdStreckenInfo",     "frmHaupt", B, "Strecken-Details",              "", "", Bild::StreckenInfo, 0, 0, nur<onStreckenDetails>},
        {"cmdGleisInfo",        "frmHaupt", B, "Gleis-Informationen",           "", "", Bild::GleisInfo,    0, 0, nur<onGleisInformationen>},
        {"cmdGrafik",           "frmHaupt", B, "Grafische Übersicht",           "", "", Bild::Grafik,       0, 0, nur<onGrafischeUebersicht>},
        {"cmdAuswertung",       "frmHaupt", B, "Auswertung",                    "", "", Bild::Auswertung,   0, 0, nur<onAuswertung>},
        {"cmdEnde",             "frmHaupt", B, "Ende",                          "", "", Bild::Ende,         0, 0, nur<onBeenden>},

        // The other controls of the main window.
        {"lblUhr",              "frmHaupt", Art::Label,  "", "", "", Bild::Keins, 0, 0, nur<onClockClicked>},
        {"picWendlinie",        "frmHaupt", Art::Label,  "", "", "", Bild::Keins, 0, 0, nur<onLogoClicked>},
        {"hscSpeed",            "frmHaupt", Art::Regler, "", "", "", Bild::Keins, 0, 0, onSpeedChanged, geschwindigkeitGueltig},

        // The buttons of the windows.
        {"frmVamo.cmdOk",         "frmVamo",         K, "Ein Hoch auf den Programmierer!",            "", "", Bild::Keins, 0, 0, nur<onAboutOk>},
        {"frmPause.cmdWeiter",    "frmPause",        K, "Weiter geht's!",                             "", "", Bild::Keins, 0, 0, nur<onPauseWeiter>},
        {"frmHinweis.cmdOk",      "frmHinweis",      K, "Ja ja, das ist mir schon klar!",             "", "", Bild::Keins, 0, 0, nur<onNoticeOk>},
        {"frmFrage.cmdJa",        "frmFrage",        K, "Selbstverständlich!",                        "", "", Bild::Keins, 0, 0, nur<onQuestionYes>},
        {"frmFrage.cmdNein",      "frmFrage",        K, "Natürlich nicht!",                           "", "", Bild::Keins, 0, 0, nur<onQuestionNo>},
        {"frmAufhören.cmdJa",     "frmAufhören",     K, "Na klar doch!",                              "", "", Bild::Keins, 0, 0, nur<onAufhoerenJa>},
        {"frmAufhören.cmdNein",   "frmAufhören",     K, "Nee, noch nicht!",                           "", "", Bild::Keins, 0, 0, nur<onAufhoerenNein>},
        {"frmAufhören.chkSpeichern", "frmAufhören",  Art::Haken, "Spielstand vorher speichern",      "", "", Bild::Keins, 0, 0, nur<onAufhoerenSpeichern>, aufhoerenSpeichernSichtbar},
        {"frmEinfahrt.cmdOK",     "frmEinfahrt",     K, "Einfahrt stellen!",                          "", "", Bild::Keins, 0, 0, nur<onEinfahrtStellen>},
        {"frmEinfahrt.cmdAbbruch","frmEinfahrt",     K, "Nee, doch nicht",                            "", "", Bild::Keins, 0, 0, nur<onEinfahrtAbbrechen>},
        {"frmZugInfo.cmdOk",      "frmZugInfo",      K, "Okay, jetzt weis ich vollkommen Bescheid!",  "", "", Bild::Keins, 0, 0, nur<onZugInfoOk>},
        {"frmStreckenInfo.cmdOk", "frmStreckenInfo", K, "Okay, jetzt bin ich vollständig informiert!", "", "", Bild::Keins, 0, 0, nur<onStreckenInfoOk>},
        {"frmGleisInfo.cmdOk",    "frmGleisInfo",    K, "Okay, jetzt habe ich den Durchblick!",       "", "", Bild::Keins, 0, 0, nur<onGleisInfoOk>},
        {"frmGrafik.cmdOk",       "frmGrafik",       K, "Okay, jetzt habe ich genug gesehen!",        "", "", Bild::Keins, 0, 0, nur<onGrafikOk>},
        {"frmAuswertung.cmdOk",   "frmAuswertung",   K, "Okay, das war genug Statistik!",             "", "", Bild::Keins, 0, 0, nur<onAuswertungOk>},
        {"frmBildfahrplan.cmdSchliessen",   "frmBildfahrplan",   K, "Schließen", "", "", Bild::Keins, 0, 0, nur<onBildfahrplanZu>},
        {"frmSchichtbericht.cmdSchliessen", "frmSchichtbericht", K, "Schließen", "", "", Bild::Keins, 0, 0, nur<onSchichtberichtZu>},
        {"frmProtokoll.cmdSchliessen",      "frmProtokoll",      K, "Schließen", "", "", Bild::Keins, 0, 0, nur<onProtokollZu>},
        {"frmStörung.cmdOK",      "frmStörung",      K, "Damit muß ich heute wohl leben!",            "", "", Bild::Keins, 0, 0, nur<onStoerungOk>},
        {"frmNothalt.cmdWeiter",  "frmNothalt",      K, "Nothalt aufheben!",                          "", "", Bild::Keins, 0, 0, nur<onNothaltWeiter>},
        {"frmEnde.cmdOK",         "frmEnde",         K, "Danke und Tschüß!",                          "", "", Bild::Keins, 0, 0, nur<onEndeOk>},
        {"frmBestlist.cmdOK",     "frmBestlist",     K, "Das kann ich aber noch viel besser!",        "", "", Bild::Keins, 0, 0, nur<onBestlistOk>},
        {"frmTeleFdl.cmdOK",      "frmTeleFdl",      K, "Übermitteln",                                "", "", Bild::Keins, 0, 0, nur<onTeleFdlOk>},
        {"frmTeleFdl.cmdNO",      "frmTeleFdl",      K, "Abbrechen",                                  "", "", Bild::Keins, 0, 0, nur<onTeleFdlAbbrechen>},
        {"frmTeleBef.cmdOK",      "frmTeleBef",      K, "Befehl übermitteln!",                        "", "", Bild::Keins, 0, 0, nur<onTeleBefOk>},
        {"frmStörHilfe.cmdOK",    "frmStörHilfe",    K, "Bitte hilf mir!",                            "", "", Bild::Keins, 0, 0, nur<onStoerHilfeOk>},
        {"frmStörHilfe.cmdNO",    "frmStörHilfe",    K, "Ist nicht nötig!",                           "", "", Bild::Keins, 0, 0, nur<onStoerHilfeNein>},
        {"frmCheat.cmdOK",        "frmCheat",        K, "Okay, mir wurde genug geholfen!",            "", "", Bild::Keins, 0, 0, nur<onCheatOk>},

        // The announcement notice: its box, and the box's text, which only ticks it.
        {"frmVormeldung.chkNichtMehr", "frmVormeldung", Art::Haken, "Diesen Hinweis nicht mehr anzeigen!", "", "", Bild::Keins, 0, 0, nur<onVormeldungNichtMehrClicked>},
        {"frmVormeldung.lblNichtMehr", "frmVormeldung", Art::Label, "", "", "", Bild::Keins, 0, 0, nur<onVormeldungNichtMehrTextClicked>},
    };
    // clang-format on

    // The entry dialog's four option buttons.
    for (int n = 1; n <= 4; ++n)
        t.push_back({"frmEinfahrt.optGleis", "frmEinfahrt", Art::Option, "", "", "", Bild::Keins, n,
                     n, einfahrtOption, optionFrei});
    // The phone's nine instructions and the fault help's three stations, numbered from 0 as the
    // windows number them (the first one's name carries no number).
    for (int n = 0; n <= 8; ++n)
        t.push_back({"frmTeleFdl.optZugAusw", "frmTeleFdl", Art::Option, "", "", "", Bild::Keins, n,
                     n, anweisungOption, anweisungFrei});
    // These rows have no guard, so each option is ready whenever the fault help window is visible.
    for (int n = 0; n <= 2; ++n)
        t.push_back({"frmStörHilfe.optAuswahl", "frmStörHilfe", Art::Option, "", "", "",
                     Bild::Keins, n, n, hilfeOption});
    // The helper options' ten boxes, numbered from 0 as the window numbers them.
    for (int n = 0; n <= 9; ++n)
        t.push_back({"frmCheat.chkCheat", "frmCheat", Art::Haken, "", "", "", Bild::Keins, n, n,
                     onCheatClicked, cheatFrei});
    // A click on a track label of the diagram sets a route.
    for (const DiagramTrackLabel& l : kDiagramTrackLabels)
        t.push_back(
            {l.name, "frmHaupt", Art::Label, "", "", "", Bild::Keins, 0, l.gleis, gleisKlick});
    // The announcement panels: the box accepts, the label toggles the box.
    for (int r = 1; r <= kPanelRows; ++r) {
        // Each panel row yields four commands whose names carry the row number; row 3 of the left
        // box is found as "chkVorm_Li3", and its handler receives 3.
        t.push_back({"chkVorm_Li", "frmHaupt", Art::Haken, "", "", "", Bild::Keins, r, r,
                     hakenLinks, hakenLinksFrei});
        t.push_back({"chkVorm_Re", "frmHaupt", Art::Haken, "", "", "", Bild::Keins, r, r,
                     hakenRechts, hakenRechtsFrei});
        t.push_back({"Gleis_Vorm_Li", "frmHaupt", Art::Label, "", "", "", Bild::Keins, r, r,
                     labelLinks, labelLinksFrei});
        t.push_back({"Gleis_Vorm_Re", "frmHaupt", Art::Label, "", "", "", Bild::Keins, r, r,
                     labelRechts, labelRechtsFrei});
    }
    // The vector is copied once, into the static in befehle().
    return t;
}

// A name missing from the window table gives false, so a command naming an unknown window is never
// ready.
bool fensterOffen(const Game& g, std::string_view name) {
    const Fenster* f = findeFenster(name);
    return f && fensterModell(g.ui, *f).visible;
}

}  // namespace

// The span refers to the static array and stays valid for the whole run.
std::span<const Fenster> fensterTabelle() {
    return kFenster;
}

// Linear search on the exact name; the first row that matches wins.
const Fenster* findeFenster(std::string_view name) {
    for (const Fenster& f : kFenster) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

const Window& fensterModell(const Screen& ui, const Fenster& f) {
    // The model accessor is written once for both uses; reading through it changes nothing.
    return f.modell(const_cast<Screen&>(ui));
}

// The static local is built on the first call, with initialisation that the language makes
// thread-safe, and lives until the program ends. Pointers returned by the lookups below therefore
// never dangle.
std::span<const Befehl> befehle() {
    static const std::vector<Befehl> tabelle = tabelleAnlegen();
    return tabelle;
}

// Row 0 keeps the bare name. With the name "frmTeleFdl.optZugAusw", row 0 stays as it is and row 3
// becomes "frmTeleFdl.optZugAusw3", matching how the windows number their controls.
std::string steuerungsName(const Befehl& b) {
    std::string n(b.name);
    if (b.zeile > 0)
        n += std::to_string(b.zeile);
    return n;
}

// Three checks, in order: the row has a handler, its window is visible, and its guard, if any,
// accepts the argument. The guard sees the value actually about to be used, so a slider value is
// checked against the range.
bool befehlBereit(const Game& g, const Befehl& b, int arg) {
    if (!b.ausfuehren || !fensterOffen(g, b.fenster))
        return false;
    return !b.bereit || b.bereit(g, arg);
}

// False means nothing ran and nothing was recorded. True means the handler ran, even if a game
// rule refused the action inside it.
bool befehlAusfuehren(Game& g, const Befehl& b, int wert) {
    if (!befehlBereit(g, b, wert))
        return false;
    // The Aufnahme lives until the function returns, so it spans both the handler and the refusal
    // labelling. Commands the handler sets off in turn open inner Aufnahmen, which are not
    // written.
    Aufnahme aufnahme(g, b, wert);
    // The refusal counter is read before the handler runs, so a refusal made during this call can
    // be told from an older one by its number alone.
    const uint32_t abgelehnt = g.ui.ablehnung.nummer;
    b.ausfuehren(g, wert);
    // The rule that refuses does not know whether the menu or the picture button asked; a
    // picture button is a control the player looks at, so the refusal names it and it flashes
    // as a refused label does.
    Ablehnung& a = g.ui.ablehnung;
    // Fires only for picture buttons, only when the counter moved during this call, and only when
    // the refusing rule named no control itself. For example, with the counter at 7 before and 8
    // after and no control named, the refusal is pinned to "cmdTelefon".
    if (b.art == Art::Bildknopf && a.nummer != abgelehnt && a.steuerung.empty())
        a.steuerung = steuerungsName(b);
    return true;
}

// Uses the argument stored in the row: its row number for repeated controls, the track number for
// track labels.
bool befehlAusfuehren(Game& g, const Befehl& b) {
    return befehlAusfuehren(g, b, b.arg);
}

// Separators are skipped because their empty name would otherwise match an empty query. Rows
// numbered above 0 are compared by their composed name, so "chkVorm_Re2" finds exactly one row.
const Befehl* befehlNachName(std::string_view name) {
    for (const Befehl& b : befehle()) {
        if (b.art == Art::Trenner)
            continue;
        if (b.zeile == 0 ? b.name == name : steuerungsName(b) == name)
            return &b;
    }
    return nullptr;
}

// Several rows can share a caption, such as the three "Schließen" buttons. The first ready one is
// returned, so the button of the open window wins.
const Befehl* befehlNachCaption(const Game& g, Art art, std::string_view caption) {
    const Befehl* gefunden = nullptr;
    for (const Befehl& b : befehle()) {
        if (b.art != art || b.caption != caption)
            continue;
        if (befehlBereit(g, b, b.arg))
            return &b;
        // If none is ready, the first match is kept, so the caller can still find the control and
        // report it as refused; null means no row of that kind has the caption.
        if (!gefunden)
            gefunden = &b;
    }
    return gefunden;
}

// Joins lookup by name and execution: an unknown name and a command that is not ready both give
// false.
bool bedienen(Game& g, std::string_view name) {
    const Befehl* b = befehlNachName(name);
    return b && befehlAusfuehren(g, *b);
}

}  // namespace wl
