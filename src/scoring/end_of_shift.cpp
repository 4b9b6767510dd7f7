#include "scoring/end_of_shift.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/files.h"
#include "core/game.h"
#include "core/notices.h"
#include "core/screen.h"
#include "core/text.h"
#include "scoring/best_list.h"
#include "scoring/helper_options.h"

namespace wl {

namespace {

constexpr const char* kKeineListeEnde =
    "Auf Deinem Computer konnte keine Bestenlisten-Datei gefunden werden! Abhilfe kann durch eine "
    "Neuinstallation erfolgen, ansonsten wird jetzt eine neue Bestenliste angelegt.";
constexpr const char* kKeineListeMenu =
    "Auf Deinem Computer konnte keine Bestenlisten-Datei gefunden werden! Abhilfe kann durch eine "
    "Neuinstallation erfolgen, ansonsten wird beim Erreichen eines Ergebnisses eine neue "
    "Bestenliste angelegt.";
constexpr const char* kManipuliert =
    "Die sich auf Deinem Computer befindliche Datei zur Sicherung der Spielstände ist manipuliert "
    "worden! Diese Fälschung wurde hiermit gelöscht und eine frühere Version der Bestenliste "
    "wieder hergestellt. Dein aktuelles Ergebnis ist zwar in diese neue Liste eingeflossen, doch "
    "deine früheren Spielstände aus der Bestenliste wurden unter Umständen gelöscht.";
constexpr const char* kErsatzpunkte =
    "Um Dich gegenüber anderen Spielern nicht zu benachteiligen, bekommst Du zehn zusätzliche "
    "Ersatzpunkte, weil in Deinem Spiel nicht die zwei möglichen Sonderzüge verkehrt sind.";
constexpr const char* kInDieListe =
    "Damit erreichst Du einen Platz in der Liste der besten Fahrdienstleiter auf der Wendlinie!";
constexpr const char* kNichtInDieListe =
    "Damit gehst Du nicht in die Liste der fünf besten Fahrdienstleiter auf der Wendlinie ein!";
// A shift in which the automatic dispatcher set routes is not the player's own work.
constexpr const char* kAutomatikNichtInDieListe =
    "In dieser Schicht hat die Automatik für Dich gestellt, darum gehst Du nicht in die Liste der "
    "fünf besten Fahrdienstleiter auf der Wendlinie ein!";

constexpr const char* kNichtGeschrieben =
    "Die Bestenliste konnte nicht gespeichert werden. Dein Ergebnis ist nur in diesem Fenster in "
    "die Liste eingetragen.";

// A quotient whose divisor may be 0 (every handled train cancelled by the player): no points
// per train then, rather than a division by zero.
double je(double punkte, double zuege) {
    return zuege > 0 ? punkte / zuege : 0.0;
}

double zweiStellen(double x) {
    return std::floor(x * 100 + 0.5) / 100;
}

std::filesystem::path datei(Game& g, const char* name) {
    return g.platform.dataFolder() / name;
}

void tafelFuellen(BestenTafel& t, const std::array<BestenEintrag, 5>& e) {
    for (int r = 1; r <= 5; ++r) {
        const BestenEintrag& b = e[static_cast<std::size_t>(r - 1)];
        t.lblBestName[r].caption = b.name;
        t.lblBestPkt[r].caption = std::to_string(b.pkt);
        t.lblBestSchnitt[r].caption = schnittText(b.schnitt);
    }
}

// 3. The statistics grid.
void statistikFuellen(Game& g) {
    const State& s = g.s;
    auto& z = g.ui.frmEnde.lblStatistik;
    const Table<float, kStat>& p = s.StatProzent;
    const int rz[] = {2, 4, 6, 9};
    const int gz[] = {12, 14, 16, 19};
    for (int r = 1; r <= 4; ++r) {
        const float a = p[rz[r - 1]];
        const float b = p[gz[r - 1]];
        z[r][1].caption = prozentText(a);
        z[r][2].caption = prozentText(b);
        z[r][3].caption = prozentText((a + b) / 2);
    }
    z[5][1].caption = schnittZelle(je(s.PktRzVersp, 82 + s.SonderZuege));
    z[5][2].caption = schnittZelle(je(s.PktGzVersp, 51 - s.GzAusfallStart));
    z[5][3].caption = schnittZelle(je(s.PktRzVersp + s.PktGzVersp, s.ZuegeFertig - s.Stoer[36]));
    z[6][1].caption = std::to_string(s.PktRzVersp);
    z[6][2].caption = std::to_string(s.PktGzVersp);
    z[6][3].caption = std::to_string(s.PktRzVersp + s.PktGzVersp);
}

// 4. The point accounts.
void kontenFuellen(Game& g) {
    const State& s = g.s;
    const int konten[] = {s.PktRzVersp + s.PktGzVersp,
                          s.PktStrBü,
                          s.PktStrGl,
                          s.PktStrPass,
                          s.PktStrAnnehm,
                          s.PktBonVerfr,
                          s.PktBonLangs,
                          s.PktErsStör,
                          s.PktErsVersp,
                          s.PktGesamt,
                          s.PktErsAusf,
                          s.PktStrCheat};
    for (int i = 0; i <= 11; ++i)
        g.ui.frmEnde.lblAuswert6[i].caption = std::to_string(konten[i]);
}

// The backup must be a good list before anything is restored from it; a broken backup would be
// restored on every tick for ever. False (and why) when the new backup cannot be written.
bool sicherungPruefen(Game& g, std::string& grund) {
    const auto sicherung = datei(g, kErgebnisSicherung);
    std::optional<BestenDatei> d = bestenLesen(sicherung, true);
    if (!d || !pruefungStimmt(*d))
        return dateiErsetzen(sicherung, neueBestenliste(), &grund, g.platform.writeSync());
    return true;
}

// The entries of the backup where it is a good list, else those of a new list.
std::array<BestenEintrag, 5> sicherungOderNeu(Game& g) {
    std::optional<BestenDatei> d = bestenLesen(datei(g, kErgebnisSicherung), true);
    if (!d || !pruefungStimmt(*d))
        return BestenDatei{}.eintraege;
    bestenOrdnen(d->eintraege);
    return d->eintraege;
}

// The list sorted with this game in it: the entries already listed go first, so that on a full
// tie they stay ahead of this game.
std::array<BestenEintrag, 5> eingetragen(const std::array<BestenEintrag, 5>& bisher,
                                         const BestenEintrag& heute) {
    std::array<BestenEintrag, 6> alle;
    std::copy(bisher.begin(), bisher.end(), alle.begin());
    alle[5] = heute;
    std::stable_sort(alle.begin(), alle.end(),
                     [](const BestenEintrag& a, const BestenEintrag& b) { return besser(a, b); });
    std::array<BestenEintrag, 5> neu;
    std::copy(alle.begin(), alle.begin() + 5, neu.begin());
    return neu;
}

void listeUebernehmen(Game& g, const std::array<BestenEintrag, 5>& neu) {
    State& s = g.s;
    tafelFuellen(g.ui.frmEnde.liste, neu);
    for (int i = 1; i <= 5; ++i) {
        s.BestPkt[i] = neu[static_cast<std::size_t>(i - 1)].pkt;
        s.BestSchnitt[i] = neu[static_cast<std::size_t>(i - 1)].schnitt;
        s.BestName[i] = neu[static_cast<std::size_t>(i - 1)].name;
    }
}

// A list the disk will not take (a folder in its place, a full disk, a data folder that is gone)
// is no forgery: the player is told once what failed, the result is entered into the list as it
// stands in this window only, and the evaluation does not try again on every tick.
void nichtGeschrieben(Game& g, const std::filesystem::path& ergebnis,
                      const std::array<BestenEintrag, 5>& bisher, const BestenEintrag& heute,
                      const std::string& grund) {
    g.platform.messageBox(std::string(kNichtGeschrieben) + "\n\n" + ergebnis.string() + ": " +
                          grund);
    if (g.s.AutomatikBenutzt != 0)
        tafelFuellen(g.ui.frmEnde.liste, bisher);
    else
        listeUebernehmen(g, eingetragen(bisher, heute));
    g.s.BestList = 1;
}

}  // namespace

void auswertungsFensterAnlegen(Screen& ui) {
    FrmEnde& e = ui.frmEnde;
    e.caption = "Feierabend!";
    e.width = 9375;
    e.height = 5175;
    const char* spalten[] = {"", "Reisezüge", "Güterzüge", "Gesamt"};
    const char* zeilen[] = {"",
                            "planmäßig gefahren:",
                            "Verspätung gehalten:",
                            "Verspätung zugesetzt:",
                            "Verspätung abgebaut:",
                            "Punkte je Zug:",
                            "Punkte gesamt:"};
    for (int c = 0; c < 4; ++c)
        e.lblStatistik[0][c].caption = spalten[c];
    for (int r = 0; r < 7; ++r)
        e.lblStatistik[r][0].caption = zeilen[r];
    const char* konten[] = {
        "insgesamt erhaltene Punkte für die gefahrenen Züge:",
        "Strafpunkte für lange geschlossene Schranken:",
        "Strafpunkte für unnötige Gleiswechsel:",
        "Strafpunkte für Reisezüge in Gleisen ohne Bahnsteig:",
        "Strafpunkte für nicht angenommene Züge:",
        "Bonuspunkte für schnelleres Fahren und Verspätungsabbau:",
        "Bonuspunkte für energiesparendes Langsamfahren:",
        "Ersatzpunkte für Verspätungen durch Störungen:",
        "Ersatzpunkte für verspätete Übergaben:",
        "Summe der Punktzahl in der Endabrechnung:",
        "Ersatzpunkte für ausgefallene Züge:",
        "Strafpunkte für die Nutzung des Helferleins:",
    };
    for (int i = 0; i <= 11; ++i)
        e.lblAuswertText[i].caption = konten[i];
    e.cmdOK.caption = "Danke und Tschüß!";

    FrmBestlist& b = ui.frmBestlist;
    b.caption = "Bestenliste";
    b.width = 5775;
    b.height = 2715;
    b.cmdOK.caption = "Das kann ich aber noch viel besser!";
    for (BestenTafel* t : {&e.liste, &b.liste}) {
        t->lblBestName[0].caption = "Fahrdienstleiter";
        t->lblBestPkt[0].caption = "Punkte";
        t->lblBestSchnitt[0].caption = "je Zug";
    }
    helferleinAnlegen(ui);
}

std::string schnittZelle(double schnitt) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.2f", zweiStellen(schnitt));
    std::string t = puffer;
    t[t.find('.')] = ',';
    return t;
}

void EndAuswertung(Game& g) {
    State& s = g.s;
    FrmEnde& w = g.ui.frmEnde;

    // 1. The clock stands from now on.
    s.Pause = 1;

    // 2. Days without the special trains have fewer trains to earn points with.
    if (s.SonderZuege == 0) {
        zeigeHinweis(g, hinweis::Klein, kErsatzpunkte);
        punkteBuchen(g, Konto::ErsAusf, 10, 0, "heute sind keine Sonderzüge gefahren");
        s.PktGesamt = static_cast<int16_t>(s.PktGesamt + 10);
        s.SonderZuege = 1;
    }

    // 3. and 4.
    statistikFuellen(g);
    kontenFuellen(g);

    // 5. This game's entry.
    BestenEintrag heute;
    heute.pkt = s.PktGesamt;
    heute.schnitt = static_cast<float>(
        zweiStellen(je(s.PktRzVersp + s.PktGzVersp, s.ZuegeFertig - s.Stoer[36])));
    heute.name = s.Spieler.empty() ? "unbekannter Spieler" : s.Spieler;
    s.BestPkt[0] = heute.pkt;
    s.BestSchnitt[0] = heute.schnitt;
    s.BestName[0] = heute.name;

    // 6. No list yet: a new one. Only while the result is still to be entered: a list that
    // could not be written is not asked for again on every tick. Without its backup either, this
    // is the first shift ever ended here and the list is simply begun; the message is for a list
    // that went missing.
    const auto ergebnis = datei(g, kErgebnisDatei);
    if (s.BestList == 0 && !dateiVorhanden(ergebnis)) {
        if (dateiVorhanden(datei(g, kErgebnisSicherung)))
            g.platform.messageBox(kKeineListeEnde);
        std::string grund;
        if (!dateiErsetzen(ergebnis, neueBestenliste(), &grund, g.platform.writeSync())) {
            nichtGeschrieben(g, ergebnis, sicherungOderNeu(g), heute, grund);
        }
    }

    // 7. The list as the file holds it. A file that is there but cannot be read is a fault of
    // the disk, not a forgery.
    std::optional<BestenDatei> liste;
    if (s.BestList == 0) {
        std::optional<std::string> text = dateiLesen(ergebnis);
        if (!text) {
            nichtGeschrieben(g, ergebnis, sicherungOderNeu(g), heute, "nicht lesbar");
        } else {
            liste = bestenAusText(*text, true);
        }
    } else {
        liste = bestenLesen(ergebnis, true);
    }
    // The check line was taken over the file's order; a list in another order than best first
    // (edited by hand, or from an older copy) is then read best first, so that the place this
    // game reaches is the one it is entered at.
    const bool stimmt = liste && pruefungStimmt(*liste);
    if (liste)
        bestenOrdnen(liste->eintraege);
    if (liste) {
        for (int i = 1; i <= 5; ++i) {
            const BestenEintrag& e = liste->eintraege[static_cast<std::size_t>(i - 1)];
            s.BestPkt[i] = e.pkt;
            s.BestSchnitt[i] = e.schnitt;
            s.BestName[i] = e.name;
        }
    }

    // 8.
    if (s.BestList == 0) {
        const bool drin = liste && besser(heute, liste->eintraege[4]);
        if (s.AutomatikBenutzt != 0)
            w.lblText[1].caption = kAutomatikNichtInDieListe;
        else
            w.lblText[1].caption = drin || !liste ? kInDieListe : kNichtInDieListe;
    }

    // 9. A list whose check line does not fit its entries, or that cannot be read at all, is
    // replaced by the backup; the next tick enters the result into the restored list. Where the
    // backup cannot be put in place, the list is not written this shift.
    if (s.BestList == 0) {
        if (!stimmt) {
            std::string grund;
            if (sicherungPruefen(g, grund) && dateiKopieren(datei(g, kErgebnisSicherung), ergebnis,
                                                            &grund, g.platform.writeSync())) {
                zeigeHinweis(g, 2895, kManipuliert);
            } else {
                nichtGeschrieben(g, ergebnis, sicherungOderNeu(g), heute, grund);
            }
        } else if (s.AutomatikBenutzt != 0) {
            // Shown as it stands; nothing is written.
            tafelFuellen(w.liste, liste->eintraege);
            s.BestList = 1;
        } else {
            const std::array<BestenEintrag, 5> neu = eingetragen(liste->eintraege, heute);
            // The backup is taken only from a list that reached the disk whole.
            const Sync sync = g.platform.writeSync();
            std::string grund;
            if (dateiErsetzen(ergebnis, bestenText(neu), &grund, sync)) {
                dateiKopieren(ergebnis, datei(g, kErgebnisSicherung), nullptr, sync);
                listeUebernehmen(g, neu);
                s.BestList = 1;
            } else {
                nichtGeschrieben(g, ergebnis, liste->eintraege, heute, grund);
            }
        }
    }

    // 10.
    w.visible = true;
}

void Bestenliste(Game& g) {
    const auto ergebnis = datei(g, kErgebnisDatei);
    if (!dateiVorhanden(ergebnis)) {
        g.platform.messageBox(kKeineListeMenu);
        return;
    }
    // The menu only shows the list; an unreadable one shows empty rows until the next evaluation
    // restores it.
    std::optional<BestenDatei> liste = bestenLesen(ergebnis, false);
    std::array<BestenEintrag, 5> e;
    if (liste) {
        e = liste->eintraege;
        bestenOrdnen(e);
    } else {
        for (BestenEintrag& b : e)
            b.name.clear();
    }
    tafelFuellen(g.ui.frmBestlist.liste, e);
    if (!liste) {
        for (int r = 1; r <= 5; ++r) {
            g.ui.frmBestlist.liste.lblBestPkt[r].caption.clear();
            g.ui.frmBestlist.liste.lblBestSchnitt[r].caption.clear();
        }
    }
    vorholen(g.ui.frmBestlist);
}

void onBestenliste(Game& g) {
    Bestenliste(g);
}

void onEndeOk(Game& g) {
    g.platform.quit();
}

void onBestlistOk(Game& g) {
    g.ui.frmBestlist.visible = false;
}

}  // namespace wl
