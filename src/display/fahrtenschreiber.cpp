#include "display/fahrtenschreiber.h"

#include <algorithm>
#include <cmath>

#include "interlocking/layout.h"

namespace wl {

namespace {

// A train is on the line from its entry until its run ends: standing at a platform, standing,
// moving, held by an emergency stop or a special case.
bool aufDerStrecke(int status) {
    return status >= 3 && status <= 9;
}

BandArt bandArt(int code) {
    switch (code) {
        case 1:
            return BandArt::Vorsicht;
        case 6:
        case 7:
        case 12:
        case 13:
        case 14:
            return BandArt::Langsam;
        case 8:
        case 11:
        case 15:
        case 16:
            return BandArt::Befehl;
        default:
            return BandArt::Gesperrt;
    }
}

// The stretch a slow zone covers, in line km as the restriction list names it; other codes cover
// the whole track.
void bandStrecke(int gleis, int code, float& von, float& bis) {
    struct Zone {
        int gleis;
        int code;
        float kmVon;
        float kmBis;
    };
    static constexpr Zone kZonen[] = {
        {1, 12, 24.5f, 24.7f}, {3, 12, 31.6f, 31.8f}, {6, 12, 41.7f, 41.9f}, {2, 13, 26.8f, 27.3f},
        {5, 13, 35.6f, 37.0f}, {7, 13, 43.7f, 44.4f}, {2, 14, 25.3f, 25.4f}, {3, 14, 29.4f, 29.5f},
        {6, 14, 39.9f, 40.0f}, {7, 14, 45.1f, 45.2f},
    };
    for (const Zone& z : kZonen) {
        if (z.gleis == gleis && z.code == code) {
            von = z.kmVon - kStreckenKmVersatz;
            bis = z.kmBis - kStreckenKmVersatz;
            return;
        }
    }
    const GleisDaten* d = gleisDaten(gleis);
    von = d ? d->von : 0;
    bis = d ? d->bis : 0;
}

// Codes under which a standing train waits for the fault, not for the dispatcher.
bool haltendeStoerung(int code) {
    return code >= 2 && code != 6 && code != 7 && code != 12 && code != 13 && code != 14;
}

bool langsamStoerung(int code) {
    return code == 6 || code == 7 || (code >= 12 && code <= 14);
}

// Behind its timetable: its head has not yet reached where the timetable wants it now. A little
// slack keeps a train standing at its platform, a few hundred metres short of the station centre,
// from counting as late before its minute.
bool hinterPlan(const State& s, int z, int32_t t) {
    float soll = 0;
    if (!planPosition(s, z, t, soll))
        return false;
    constexpr float kSpiel = 0.25f;
    return s.ZugRicht[z] == 1 ? s.ZugPos[z] < soll - kSpiel : s.ZugPos[z] > soll + kSpiel;
}

}  // namespace

bool planPosition(const State& s, int slot, int32_t t, float& pos) {
    int richt = s.ZugRicht[slot];
    if (richt != 1 && richt != 2)
        return false;
    // The points in the order the train passes them, those the timetable leaves out skipped.
    const int minuten[5] = {s.ZugBf0[slot], s.ZugBf1[slot], s.ZugBf2[slot], s.ZugBf3[slot],
                            s.ZugBf4[slot]};
    int32_t vorherZeit = -1;
    float vorherPos = 0;
    for (int i = 0; i < 5; ++i) {
        int k = richt == 1 ? i : 4 - i;
        int m = minuten[k];
        if (m <= 0)
            continue;
        int32_t zeit = m * 60;
        float ort = kFahrplanOrte[static_cast<size_t>(k)];
        if (t <= zeit) {
            if (vorherZeit < 0) {
                if (t < zeit)
                    return false;
                pos = ort;
                return true;
            }
            float f = zeit > vorherZeit ? static_cast<float>(t - vorherZeit) /
                                              static_cast<float>(zeit - vorherZeit)
                                        : 1.0f;
            pos = vorherPos + (ort - vorherPos) * f;
            return true;
        }
        vorherZeit = zeit;
        vorherPos = ort;
    }
    // Past its last point the timetable wants the train gone: there.
    if (vorherZeit < 0)
        return false;
    pos = vorherPos;
    return true;
}

Fahrtenschreiber::Fahrtenschreiber() {
    for (auto& v : verlauf_)
        v.reserve(kPunkteJeZug);
    baender_.reserve(kBaender);
    buchungen_.reserve(kBuchungen);
}

void Fahrtenschreiber::leeren() {
    for (auto& v : verlauf_)
        v.clear();
    verlust_.fill({});
    status_.fill(0);
    gleis_.fill(0);
    hinweise_.fill(0);
    stoer_.fill(0);
    offenesBand_.fill(0);
    baender_.clear();
    buchungen_.clear();
    rzVersp_ = gzVersp_ = strGl_ = strPass_ = strBue_ = strAnnehm_ = strCheat_ = 0;
    zeit_ = -1;
}

const std::vector<Messpunkt>& Fahrtenschreiber::verlauf(int slot) const {
    return verlauf_[static_cast<size_t>(std::clamp(slot, 0, kSlots))];
}

const Verlustzeit& Fahrtenschreiber::verlust(int slot) const {
    return verlust_[static_cast<size_t>(std::clamp(slot, 0, kSlots))];
}

void Fahrtenschreiber::beobachte(const State& s) {
    if (s.Spiel != 1)
        return;
    if (zeit_ >= 0 && s.ZeitWert < zeit_)
        leeren();
    // Seconds since the last watch; a first watch, or a jump (a loaded game), counts none.
    int32_t dt = zeit_ < 0 ? 0 : s.ZeitWert - zeit_;
    const bool sprung = zeit_ < 0 || dt > 120;
    if (sprung)
        dt = 0;
    neuGebucht_ = 0;
    hinweisZug_ = 0;
    abgelehnt_ = 0;
    for (int z = 1; z <= kMessZug; ++z) {
        if (istBelegterSlot(z) && !zugRuht(s, z))
            zugBeobachten(s, z, dt);
    }
    baenderBeobachten(s);
    buchungenBeobachten(s, sprung);
    zeit_ = s.ZeitWert;
}

// Whether zugBeobachten would note nothing: a train off the line, as it was at the last watch,
// not waiting at the border, with no run to book and no platform flag that changed. Most of the
// day's trains are such.
bool Fahrtenschreiber::zugRuht(const State& s, int z) const {
    const size_t i = static_cast<size_t>(z);
    const int status = s.ZugStatus[z];
    if (status != status_[i] || aufDerStrecke(status) || status == 1 || status == 2)
        return false;
    if (s.ZugGewertet[z] == 1 && !verlust_[i].gebucht)
        return false;
    const uint8_t h =
        static_cast<uint8_t>(s.ZugHinwDeb[z] | s.ZugHinwZwoe[z] << 1 | s.ZugHinwBie[z] << 2);
    return h == hinweise_[i];
}

void Fahrtenschreiber::zugBeobachten(const State& s, int z, int32_t dt) {
    const size_t i = static_cast<size_t>(z);
    const int status = s.ZugStatus[z];
    const bool vorher = aufDerStrecke(status_[i]);
    const bool jetzt = aufDerStrecke(status);
    std::vector<Messpunkt>& v = verlauf_[i];

    // Samples: once a game minute, and whenever the status changes (a stop begins or ends, the
    // run ends). A train standing on one spot moves its last sample on instead of adding one.
    if (jetzt || vorher) {
        Messpunkt p{s.ZeitWert, s.ZugPos[z]};
        bool neueMinute = v.empty() || v.back().zeit / 60 != p.zeit / 60;
        bool ereignis = status != status_[i];
        bool steht = v.size() >= 2 && v.back().pos == p.pos && v[v.size() - 2].pos == p.pos;
        if (steht && !ereignis) {
            v.back().zeit = p.zeit;
        } else if ((neueMinute || ereignis) && v.size() < kPunkteJeZug) {
            v.push_back(p);
        } else if (ereignis && !v.empty()) {
            v.back() = p;
        }
    }

    // A train kept outside beyond the minute it was due at the border waits for the dispatcher:
    // to be accepted, or for the first line block.
    if ((status == 1 || status == 2) && dt > 0) {
        int grenze = s.ZugRicht[z] == 1 ? s.ZugBf0[z] : s.ZugBf4[z];
        int32_t faellig = (grenze + std::max<int>(s.ZugVerspEin[z], 0)) * 60;
        if (grenze > 0 && s.ZeitWert > faellig)
            verlust_[i].fahrstrasse += std::min(dt, s.ZeitWert - faellig);
    }

    // Where lost time comes from on the line, counted only while the train is behind its
    // timetable.
    if (jetzt && dt > 0 && hinterPlan(s, z, s.ZeitWert)) {
        Verlustzeit& l = verlust_[i];
        int gleis = static_cast<int>(s.ZugGleis[z]);
        int code = gleis >= 1 && gleis <= kTracks ? s.Stoer[gleis] : 0;
        // A stop at a platform lasts 20 s; a late train standing there longer waits for its exit
        // signal.
        bool haltVorbei =
            status != 3 || (s.ZugHaltZeit[z] > 1 && s.ZugHaltZeit[z] + 19 < s.ZeitWert);
        if (s.ZugGeschw[z] == 0 && haltVorbei) {
            int bem = s.ZugBem[z];
            bool stoerung =
                s.ZugBefehl[z] > 0 || bem == 8 || bem == 13 || bem == 15 || haltendeStoerung(code);
            (stoerung ? l.stoerung : l.fahrstrasse) += dt;
        } else if (s.ZugGeschw[z] > 0 && langsamStoerung(code)) {
            // Time lost against the line's own speed while the zone slows the train.
            int band = static_cast<int>(std::lround(s.ZugPos[z] * 10.0f)) - 8;
            int kmh = std::min<int>(streckenbandVorgabe(band), s.ZugHG[z]);
            if (kmh > 0) {
                double anteil = 1.0 - s.ZugGeschw[z] * 3.6 / kmh;
                if (anteil > 0)
                    l.stoerung += static_cast<int32_t>(std::lround(dt * anteil));
            }
        }
    }

    // The run's balance as the scoring books it: minutes lost (or made up) in the area, being
    // early counting as zero.
    if (s.ZugGewertet[z] == 1 && !verlust_[i].gebucht) {
        Verlustzeit& l = verlust_[i];
        l.gebucht = true;
        l.einfahrt = static_cast<int16_t>(std::max<int>(s.ZugVerspEin[z], 0));
        l.bilanz = static_cast<int16_t>(std::max<int>(s.ZugVerspAus[z], 0) - l.einfahrt);
        if (neuGebucht_ < static_cast<int>(gebucht_.size()))
            gebucht_[static_cast<size_t>(neuGebucht_++)] = static_cast<int16_t>(z);
    }

    // What the bookings of this tick will be charged to: the train that set off a platform rule
    // and the train that was refused.
    uint8_t h =
        static_cast<uint8_t>(s.ZugHinwDeb[z] | s.ZugHinwZwoe[z] << 1 | s.ZugHinwBie[z] << 2);
    if (h != hinweise_[i] && hinweisZug_ == 0)
        hinweisZug_ = z;
    hinweise_[i] = h;
    if (status == 11 && status_[i] != 11 && abgelehnt_ == 0)
        abgelehnt_ = z;
    int gleis = static_cast<int>(s.ZugGleis[z]);
    if (jetzt && istGleis(gleis))
        gleis_[i] = static_cast<int16_t>(gleis);
    status_[i] = static_cast<int16_t>(status);
}

void Fahrtenschreiber::baenderBeobachten(const State& s) {
    for (int t = 1; t <= kTracks; ++t) {
        if (!istGleis(t))
            continue;
        const size_t i = static_cast<size_t>(t);
        int code = s.Stoer[t];
        if (code == stoer_[i])
            continue;
        if (offenesBand_[i] > 0) {
            baender_[static_cast<size_t>(offenesBand_[i] - 1)].ende = s.ZeitWert;
            offenesBand_[i] = 0;
        }
        if (code > 0 && baender_.size() < kBaender) {
            Band b;
            b.gleis = t;
            b.code = code;
            b.art = bandArt(code);
            bandStrecke(t, code, b.von, b.bis);
            b.beginn = s.ZeitWert;
            baender_.push_back(b);
            offenesBand_[i] = static_cast<int>(baender_.size());
        }
        stoer_[i] = static_cast<int16_t>(code);
    }
}

// After a jump of the clock (a loaded game) the accounts hold what the day booked before the
// load: it is marked so, not charged to the minute of the load.
void Fahrtenschreiber::buchungenBeobachten(const State& s, bool sprung) {
    auto buchen = [&](int zug, BuchungsArt art, int kosten) {
        if (kosten <= 0 || buchungen_.size() >= kBuchungen)
            return;
        int gleis = zug > 0 ? gleis_[static_cast<size_t>(zug)] : 0;
        buchungen_.push_back({s.ZeitWert, zug, art, kosten, gleis, sprung});
    };

    // A punctual run earns five points; what a booked run earned less is what its delay cost.
    // Two runs booked in the same second share the shortfall.
    int punkte = (s.PktRzVersp - rzVersp_) + (s.PktGzVersp - gzVersp_);
    int fehlend = 5 * neuGebucht_ - punkte;
    for (int k = 0; k < neuGebucht_; ++k) {
        int anteil = fehlend / neuGebucht_ + (k < fehlend % neuGebucht_ ? 1 : 0);
        buchen(gebucht_[static_cast<size_t>(k)], BuchungsArt::Verspaetung, anteil);
    }
    buchen(hinweisZug_, BuchungsArt::Gleiswahl, s.PktStrGl - strGl_);
    buchen(hinweisZug_, BuchungsArt::Reisende, s.PktStrPass - strPass_);
    buchen(hinweisZug_, BuchungsArt::Bahnuebergang, s.PktStrBü - strBue_);
    buchen(abgelehnt_, BuchungsArt::Ablehnung, s.PktStrAnnehm - strAnnehm_);
    buchen(0, BuchungsArt::Hilfen, s.PktStrCheat - strCheat_);
    rzVersp_ = s.PktRzVersp;
    gzVersp_ = s.PktGzVersp;
    strGl_ = s.PktStrGl;
    strPass_ = s.PktStrPass;
    strBue_ = s.PktStrBü;
    strAnnehm_ = s.PktStrAnnehm;
    strCheat_ = s.PktStrCheat;
}

}  // namespace wl
