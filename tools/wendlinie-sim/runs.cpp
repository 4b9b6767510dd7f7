#include "runs.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "interlocking/layout.h"
#include "sim/runner.h"
#include "traffic/timetable.h"

namespace wl::sim {

namespace {

double punktPos(int k) {
    if (k == 0)
        return kPosRoeppisch;
    if (k == 4)
        return kPosLangenberg;
    return kBahnhoefe[static_cast<std::size_t>(k - 1)].mitte;
}

int planMinute(const State& s, int z, int k) {
    const int16_t werte[] = {s.ZugBf0[z], s.ZugBf1[z], s.ZugBf2[z], s.ZugBf3[z], s.ZugBf4[z]};
    return werte[k];
}

bool aufDerStrecke(int status) {
    return status >= 3 && status <= 9;
}

// A fault is about while its kind is set (cell 30) or a track carries a fault code. Track 11's
// code 1 is no fault: it is the note on the passengers' walkway to 12 and 13, there all day.
bool stoerungAktiv(const State& s) {
    static constexpr int kGleise[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 21, 22, 23, 24, 30, 31, 32};
    for (int k : kGleise) {
        const bool ueberweg = k == 11 && s.Stoer[k] == 1;
        if (s.Stoer[k] != 0 && !ueberweg)
            return true;
    }
    return false;
}

// The categories in the order of the slots, each with its first slot beyond.
struct Gruppe {
    int bis;
    const char* name;
};
constexpr Gruppe kGruppen[] = {
    {18, "IC"},       {20, "EC (diverted)"}, {40, "RE"},  {84, "RB"},   {90, "steam special"},
    {104, "TEC/ICG"}, {130, "DG"},           {140, "NG"}, {146, "GAG"}, {kMessZug, "measuring"}};

const char* gruppe(int z) {
    for (const Gruppe& g : kGruppen) {
        if (z <= g.bis)
            return g.name;
    }
    return "?";
}

std::string uhr(int32_t sekunden) {
    return sekunden < 0 ? std::string("--:--:--") : clockText(sekunden);
}

std::string planUhr(int minute) {
    return minute <= 0 ? std::string("--:--") : clockText(minute * 60).substr(0, 5);
}

}  // namespace

void puenktlicherTag(State& s) {
    for (int z = 1; z <= kMessZug; ++z) {
        if (z == 41 || z == 42)
            continue;  // these stand in Zwötzen overnight, on the game's own times
        s.ZugVerspEin[z] = 0;
        s.ZugVersp[z] = 0;
    }
}

void Fahrtenbuch::beobachte(const State& s) {
    const bool stoerung = stoerungAktiv(s);
    for (int z = 1; z <= kMessZug; ++z) {
        Fahrt& f = fahrten_[static_cast<std::size_t>(z)];
        const int status = s.ZugStatus[z];
        if (aufDerStrecke(status) && f.einfahrt < 0 && s.ZugGleis[z] > 0 && s.ZugGleis[z] < 40)
            f.einfahrt = s.ZeitWert;
        if (f.einfahrt < 0 || f.ende >= 0)
            continue;
        if (stoerung)
            f.stoerung = true;
        const double pos = s.ZugPos[z];
        for (int k = 0; k < 5; ++k) {
            auto kk = static_cast<std::size_t>(k);
            const bool vorbei = s.ZugRicht[z] == 1 ? pos >= punktPos(k) : pos <= punktPos(k);
            if (f.punkt[kk] < 0 && vorbei)
                f.punkt[kk] = s.ZeitWert;
        }
        if (status == 10)
            f.ende = s.ZeitWert;
        // Held: standing on a line track longer than a stop at a halt takes, or in a station
        // when the minute it may leave there has passed.
        const int gleis = static_cast<int>(s.ZugGleis[z]);
        const bool steht = s.ZugGeschw[z] == 0 && (status == 3 || status == 4);
        const bool aufLinie = gleis >= 1 && gleis <= 9;
        if (!steht || !aufLinie)
            f.stehtSeit = -1;
        else if (f.stehtSeit < 0)
            f.stehtSeit = s.ZeitWert;
        if (f.stehtSeit >= 0 && s.ZeitWert - f.stehtSeit > 40)
            f.gehalten = true;
        const int bf = gleis / 10;
        if (steht && bf >= 1 && bf <= 3 && s.ZeitZeit > planMinute(s, z, bf))
            f.gehalten = true;
    }
}

void Fahrtenbuch::drucke(const State& s, std::FILE* out) const {
    struct Summe {
        int n = 0;
        double min = 1e9, max = -1e9, sum = 0;
        int innerhalb2 = 0;
        int frei = 0;
        double freiMin = 1e9, freiMax = -1e9;
    };
    std::map<std::string, Summe> proKategorie;
    std::fprintf(out,
                 "runs: train cat dir | planned Roe Deb Zwoe Bie Lan | actual at the centres "
                 "| entry delay, end delay, gain (min; + = later than planned) | fault, held\n");
    for (int z = 1; z <= kMessZug; ++z) {
        const Fahrt& f = fahrten_[static_cast<std::size_t>(z)];
        if (f.einfahrt < 0 || f.ende < 0)
            continue;
        const int richt = s.ZugRicht[z];
        const int start = planMinute(s, z, richt == 1 ? 0 : 4);
        const int ziel = planMinute(s, z, richt == 1 ? 4 : 0);
        std::string plan, ist;
        // The run starts and ends at the borders, short of the outer stations' centres.
        std::array<int32_t, 5> punkt = f.punkt;
        punkt[richt == 1 ? 0 : 4] = f.einfahrt;
        punkt[richt == 1 ? 4 : 0] = f.ende;
        for (int k = 0; k < 5; ++k) {
            plan += ' ';
            plan += planUhr(planMinute(s, z, k));
            ist += ' ';
            ist += uhr(punkt[static_cast<std::size_t>(k)]);
        }
        const bool amRand = start > 0 && ziel > 0;
        const double ein = amRand ? f.einfahrt / 60.0 - start : 0;
        const double aus = amRand ? f.ende / 60.0 - ziel : 0;
        std::fprintf(out, "  %6d %-13s %d |%s |%s | %+6.1f %+6.1f %+6.1f |%s%s\n", s.ZugNr[z],
                     gruppe(z), richt, plan.c_str(), ist.c_str(), ein, aus, aus - ein,
                     f.stoerung ? " fault" : "", f.gehalten ? " held" : "");
        // Only runs from border to border that entered on time and met no fault say how the
        // timetable's running times hold.
        if (!amRand || f.stoerung || ein > 1.0)
            continue;
        std::string name = gruppe(z);
        name += richt == 1 ? " >Lan" : " >Roe";
        Summe& su = proKategorie[name];
        ++su.n;
        su.min = std::min(su.min, aus);
        su.max = std::max(su.max, aus);
        su.sum += aus;
        su.innerhalb2 += aus <= 2.0 ? 1 : 0;
        if (!f.gehalten) {
            ++su.frei;
            su.freiMin = std::min(su.freiMin, aus);
            su.freiMax = std::max(su.freiMax, aus);
        }
    }
    std::fprintf(out,
                 "end delay of trains that entered on time (<= 1 min late), no fault; "
                 "then of those the dispatcher never held:\n");
    for (const auto& [name, su] : proKategorie) {
        std::fprintf(out,
                     "  %-20s %3d trains  min %+5.1f  mean %+5.1f  max %+5.1f  within 2 min %3d"
                     "  | %3d not held",
                     name.c_str(), su.n, su.min, su.sum / su.n, su.max, su.innerhalb2, su.frei);
        if (su.frei > 0)
            std::fprintf(out, "  min %+5.1f  max %+5.1f", su.freiMin, su.freiMax);
        std::fprintf(out, "\n");
    }
}

}  // namespace wl::sim
