/*
 * Turns a textual player input (a verb plus its arguments) into an entry of the command table and,
 * when a game is given, carries it out. `finden` does the lookup for every verb. With a null game
 * it searches only the static table, which is how `eingabePruefen` checks a script before any game
 * exists. `eingabeAusfuehren` searches against the live game and hands the command and its value
 * to `spielerBedient`. The one-verb helpers at the end build the same input text and turn the
 * returned message into a bool.
 */
#include "game/actions.h"

#include <charconv>
#include <string>

#include "core/game.h"
#include "game/commands.h"

namespace wl {

namespace {

// Only spaces and tabs are stripped, from both ends; other whitespace stays part of the text.
std::string_view ohneRaender(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Accepts only a whole decimal integer after trimming: " 3 " gives true, while "3x" and "" give
// false. Callers must check the result before they use `out`.
bool zahl(std::string_view s, int& out) {
    s = ohneRaender(s);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// What an input names, found in the table without looking at the game: the command and the
// value it is carried out with. `fehler` says why nothing was found.
struct Ziel {
    const Befehl* befehl = nullptr;
    int wert = 0;
    std::string fehler;
};

// Search order: first an exact control name, taken only if it is a button or a picture button;
// then the captions of plain buttons; then those of picture buttons. Without a game the first
// table entry whose stored caption equals the text is taken.
const Befehl* knopf(const Game* g, std::string_view text) {
    if (const Befehl* b = befehlNachName(text);
        b && (b->art == Art::Knopf || b->art == Art::Bildknopf))
        return b;
    for (Art art : {Art::Knopf, Art::Bildknopf}) {
        const Befehl* b = nullptr;
        if (g) {
            b = befehlNachCaption(*g, art, text);
        } else {
            for (const Befehl& x : befehle()) {
                if (x.art == art && x.caption == text) {
                    b = &x;
                    break;
                }
            }
        }
        if (b)
            return b;
    }
    return nullptr;
}

// The option button N of an open window (of `fenster` when given).
const Befehl* option(const Game* g, int n, std::string_view fenster) {
    // Prefers the first matching option button that `befehlBereit` accepts in the live game. If
    // none is ready, or no game is given, it falls back to the first match, so that carrying it
    // out reports "not possible now" rather than a missing option.
    const Befehl* erstes = nullptr;
    for (const Befehl& b : befehle()) {
        if (b.art != Art::Option || b.arg != n || (!fenster.empty() && b.fenster != fenster))
            continue;
        if (!erstes)
            erstes = &b;
        if (g && befehlBereit(*g, b, b.arg))
            return &b;
    }
    return erstes;
}

Ziel finden(const Game* g, std::string_view verb, std::string_view args) {
    Ziel z;
    args = ohneRaender(args);
    if (verb == "click") {
        z.befehl = befehlNachName(args);
        // A name that exists but belongs to another kind of control is reported as if there were
        // no such label.
        if (z.befehl && z.befehl->art != Art::Label && z.befehl->art != Art::Haken)
            z.befehl = nullptr;
        if (!z.befehl)
            z.fehler = "there is no label '" + std::string(args) + "'";
    } else if (verb == "press") {
        z.befehl = knopf(g, args);
        if (!z.befehl)
            z.fehler = "there is no button '" + std::string(args) + "'";
    } else if (verb == "menu") {
        if (g) {
            z.befehl = befehlNachCaption(*g, Art::Menue, args);
        } else {
            // Without a game the loop does not stop at a match, so the last entry with that
            // caption is kept.
            for (const Befehl& b : befehle()) {
                if (b.art == Art::Menue && b.caption == args)
                    z.befehl = &b;
            }
        }
        if (!z.befehl)
            z.fehler = "there is no menu entry '" + std::string(args) + "'";
    } else if (verb == "check") {
        const auto sp = args.find(' ');
        int zeile = 0;
        const std::string_view seite = args.substr(0, sp);
        // Example: "Li 3" splits into side "Li" and row 3, naming the control "chkVorm_Li3". A
        // missing row or any other side is a format error, and a row with no such control fails at
        // the lookup.
        if (sp == std::string_view::npos || (seite != "Li" && seite != "Re") ||
            !zahl(args.substr(sp + 1), zeile)) {
            z.fehler = "expected 'check Li|Re ROW'";
        } else {
            z.befehl = befehlNachName("chkVorm_" + std::string(seite) + std::to_string(zeile));
            if (!z.befehl)
                z.fehler = "there is no announcement row " + std::to_string(zeile);
        }
    } else if (verb == "option") {
        const auto sp = args.find(' ');
        int n = 0;
        if (!zahl(args.substr(0, sp), n)) {
            z.fehler = "expected 'option N [WINDOW]'";
        } else {
            // `substr(sp)` keeps the separating space, which `ohneRaender` then removes.
            const std::string_view fenster =
                sp == std::string_view::npos ? std::string_view{} : ohneRaender(args.substr(sp));
            z.befehl = option(g, n, fenster);
            if (!z.befehl)
                z.fehler = "there is no option " + std::to_string(n);
        }
    } else if (verb == "speed") {
        z.befehl = befehlNachName("hscSpeed");
        if (!zahl(args, z.wert) || z.wert < 1 || z.wert > 5) {
            z.befehl = nullptr;
            z.fehler = "expected 'speed 1..5'";
        }
        // Returns early so that the value is the typed bar position 1..5, not the command's own
        // `arg` as for the other verbs.
        return z;
    } else {
        z.fehler = "unknown action '" + std::string(verb) + "'";
    }
    if (z.befehl)
        z.wert = z.befehl->arg;
    return z;
}

}  // namespace

std::string eingabePruefen(std::string_view verb, std::string_view args) {
    return finden(nullptr, verb, args).fehler;
}

std::string eingabeAusfuehren(Game& g, std::string_view verb, std::string_view args) {
    Ziel z = finden(&g, verb, args);
    if (!z.befehl)
        return z.fehler;
    // When `spielerBedient` refuses, the message repeats the verb and the trimmed arguments.
    if (!spielerBedient(g, *z.befehl, z.wert)) {
        return std::string(verb) + " " + std::string(ohneRaender(args)) +
               ": not possible now (its window is closed or it is disabled)";
    }
    return {};
}

bool klickeLabel(Game& g, std::string_view name) {
    return eingabeAusfuehren(g, "click", name).empty();
}

bool drueckeKnopf(Game& g, std::string_view caption) {
    return eingabeAusfuehren(g, "press", caption).empty();
}

bool waehleMenue(Game& g, std::string_view caption) {
    return eingabeAusfuehren(g, "menu", caption).empty();
}

bool setzeHaken(Game& g, std::string_view seite, int zeile) {
    return eingabeAusfuehren(g, "check", std::string(seite) + " " + std::to_string(zeile)).empty();
}

bool waehleOption(Game& g, int n) {
    return eingabeAusfuehren(g, "option", std::to_string(n)).empty();
}

}  // namespace wl
