#include "display/bildfahrplan.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "interlocking/layout.h"
#include "traffic/timetable.h"

namespace wl {

const std::vector<GraphOrt> kGraphOrte = {
    {"Röppisch", 0.0f, true},    {"Lusan", 3.5f, false},     {"Debschwitz", 7.3f, true},
    {"Zwötzen", 12.6f, true},    {"Leumnitz", 18.2f, false}, {"Bieblach", 20.8f, true},
    {"Langenberg", 24.9f, true},
};

namespace {

// The day the graph shows at least: from the start of the shift at 04:00 to 01:30 the next night.
constexpr int32_t kTagBeginn = 4 * 3600;
constexpr int32_t kTagEnde = 25 * 3600 + 1800;

int planMinute(const State& s, int slot, int k) {
    switch (k) {
        case 0:
            return s.ZugBf0[slot];
        case 1:
            return s.ZugBf1[slot];
        case 2:
            return s.ZugBf2[slot];
        case 3:
            return s.ZugBf3[slot];
        default:
            return s.ZugBf4[slot];
    }
}

// A train that runs today: it has a direction and was not cancelled at the start of the day.
bool faehrtHeute(const State& s, int z) {
    return istBelegterSlot(z) && (s.ZugRicht[z] == 1 || s.ZugRicht[z] == 2) && s.ZugStatus[z] != 12;
}

// The position of a path at game second t, by straight lines between its samples.
bool wert(const std::vector<Messpunkt>& p, int32_t t, float& pos) {
    if (p.empty() || t < p.front().zeit || t > p.back().zeit)
        return false;
    auto it = std::lower_bound(p.begin(), p.end(), t,
                               [](const Messpunkt& m, int32_t x) { return m.zeit < x; });
    if (it->zeit == t || it == p.begin()) {
        pos = it->pos;
        return true;
    }
    const Messpunkt& b = *it;
    const Messpunkt& a = *(it - 1);
    float f = static_cast<float>(t - a.zeit) / static_cast<float>(b.zeit - a.zeit);
    pos = a.pos + (b.pos - a.pos) * f;
    return true;
}

// The station whose entry signals enclose a position, or nullptr on the open line.
const BahnhofDaten* bahnhofBei(float pos) {
    for (const BahnhofDaten& b : kBahnhoefe) {
        if (pos >= b.einfahrWest && pos <= b.einfahrOst)
            return &b;
    }
    return nullptr;
}

}  // namespace

uint32_t gattungsFarbe(int slot) {
    if (slot <= 20)
        return 0xC00000;  // IC, EC: red
    if (slot <= 40)
        return 0xE07000;  // RE: orange
    if (slot <= 84)
        return 0x008000;  // RB: green
    if (slot <= 90)
        return 0x800080;  // steam specials: purple
    if (slot <= 110)
        return 0x0050C0;  // container and parcel freight: blue
    if (slot <= 130)
        return 0x5A4A9A;  // through freight: slate
    if (slot <= 146)
        return 0x806040;  // local and block freight: brown
    return 0x000000;      // the measuring train
}

const std::vector<Legendeneintrag> kGraphLegende = {
    {"IC, EC", 1},
    {"RE", 21},
    {"RB", 41},
    {"Sonderzug", 85},
    {"Güterzug (KLV, Express)", 91},
    {"Güterzug (Durchgang)", 111},
    {"Güterzug (Nahverkehr)", 131},
    {"Meßzug", 147},
};

bool treffpunkt(const std::vector<Messpunkt>& a, const std::vector<Messpunkt>& b, Kreuzung& k) {
    if (a.size() < 2 || b.size() < 2)
        return false;
    int32_t von = std::max(a.front().zeit, b.front().zeit);
    int32_t bis = std::min(a.back().zeit, b.back().zeit);
    if (von > bis)
        return false;
    // Every moment at which either path bends, in order: between two of them both are straight.
    std::vector<int32_t> zeiten;
    zeiten.reserve(a.size() + b.size() + 2);
    zeiten.push_back(von);
    for (const auto* p : {&a, &b}) {
        for (const Messpunkt& m : *p) {
            if (m.zeit > von && m.zeit < bis)
                zeiten.push_back(m.zeit);
        }
    }
    zeiten.push_back(bis);
    std::sort(zeiten.begin(), zeiten.end());
    zeiten.erase(std::unique(zeiten.begin(), zeiten.end()), zeiten.end());

    // The direction-1 path a starts behind b (a smaller position) and meets it where the
    // difference first reaches zero.
    float pa = 0, pb = 0;
    wert(a, zeiten.front(), pa);
    wert(b, zeiten.front(), pb);
    float dVorher = pa - pb;
    int32_t tVorher = zeiten.front();
    for (int32_t t : zeiten) {
        wert(a, t, pa);
        wert(b, t, pb);
        float d = pa - pb;
        if (d >= 0 && (dVorher < 0 || t == zeiten.front())) {
            int32_t treff = t;
            float ort = pa;
            if (dVorher < 0 && d > 0) {
                float f = -dVorher / (d - dVorher);
                treff = tVorher + static_cast<int32_t>(std::lround(f * (t - tVorher)));
                wert(a, treff, ort);
            }
            if (bahnhofBei(ort) == nullptr)
                return false;
            k.zeit = treff;
            k.pos = ort;
            return true;
        }
        dVorher = d;
        tVorher = t;
    }
    return false;
}

Bildfahrplan bildfahrplanAufbauen(const State& s, const Fahrtenschreiber& f) {
    Bildfahrplan b;
    b.jetzt = s.ZeitWert;
    b.von = kTagBeginn;
    b.bis = kTagEnde;
    for (int z = 1; z <= kMessZug; ++z) {
        if (!faehrtHeute(s, z))
            continue;
        GraphZug g;
        g.slot = z;
        g.nummer = s.ZugNr[z];
        g.gattung = gattung(z);
        g.farbe = gattungsFarbe(z);
        for (int i = 0; i < 5; ++i) {
            int k = s.ZugRicht[z] == 1 ? i : 4 - i;
            int m = planMinute(s, z, k);
            if (m > 0)
                g.plan.push_back({m * 60, kFahrplanOrte[static_cast<size_t>(k)]});
        }
        g.verlauf = f.verlauf(z);
        for (const auto* p : {&g.plan, &g.verlauf}) {
            if (!p->empty())
                b.bis = std::max(b.bis, p->back().zeit + 600);
        }
        b.zuege.push_back(std::move(g));
    }
    b.bis = std::max(b.bis, s.ZeitWert + 600);
    b.baender = f.baender();

    for (const GraphZug& a : b.zuege) {
        if (s.ZugRicht[a.slot] != 1)
            continue;
        for (const GraphZug& c : b.zuege) {
            if (s.ZugRicht[c.slot] != 2)
                continue;
            Kreuzung k;
            k.zugA = a.slot;
            k.zugB = c.slot;
            if (treffpunkt(a.plan, c.plan, k))
                b.kreuzungen.push_back(k);
            k.geplant = false;
            if (treffpunkt(a.verlauf, c.verlauf, k))
                b.kreuzungen.push_back(k);
        }
    }
    return b;
}

int zugBei(const Bildfahrplan& b, int32_t zeit, float pos, float toleranzKm) {
    int best = 0;
    float abstand = toleranzKm;
    for (const GraphZug& g : b.zuege) {
        for (const auto* p : {&g.verlauf, &g.plan}) {
            float ort = 0;
            if (!wert(*p, zeit, ort))
                continue;
            float d = std::fabs(ort - pos);
            if (d <= abstand) {
                abstand = d;
                best = g.slot;
            }
            break;  // where it has run, its actual path stands for it
        }
    }
    return best;
}

std::string zugBeschreibung(const State& s, int slot) {
    if (!istBelegterSlot(slot))
        return {};
    std::string t = std::string(gattung(slot)) + " " + std::to_string(s.ZugNr[slot]);
    int richt = s.ZugRicht[slot];
    t += richt == 1 ? " nach Langenberg" : " nach Röppisch";
    static constexpr const char* kOrte[] = {"Röppisch", "Debschwitz", "Zwötzen", "Bieblach",
                                            "Langenberg"};
    for (int i = 0; i < 5; ++i) {
        int k = richt == 1 ? i : 4 - i;
        int m = planMinute(s, slot, k);
        if (m > 0)
            t += std::string(", ") + kOrte[k] + " " + fahrplanZeit(m);
    }
    t += ", Verspätung " + verspLang(s.ZugVersp[slot]) + " min";
    return t;
}

}  // namespace wl
