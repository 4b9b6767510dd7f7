#include "sim/script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>

#include "core/game.h"
#include "game/actions.h"
#include "game/windows.h"
#include "operations/faults.h"
#include "sim/runner.h"

namespace wl::sim {

namespace {

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool toInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::vector<Action> readScript(const std::filesystem::path& file,
                               std::vector<std::string>& errors) {
    std::vector<Action> actions;
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return actions;
    }
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty())
            continue;
        auto sp1 = line.find(' ');
        auto time = parseClock(line.substr(0, sp1));
        if (!time || sp1 == std::string::npos) {
            errors.push_back("line " + std::to_string(lineNo) +
                             ": expected 'HH:MM:SS ACTION ARGS'");
            continue;
        }
        std::string rest = trim(line.substr(sp1 + 1));
        auto sp2 = rest.find(' ');
        Action a;
        a.line = lineNo;
        a.time = *time;
        a.verb = rest.substr(0, sp2);
        a.args = sp2 == std::string::npos ? "" : trim(rest.substr(sp2 + 1));
        actions.push_back(a);
    }
    std::stable_sort(actions.begin(), actions.end(),
                     [](const Action& x, const Action& y) { return x.time < y.time; });
    return actions;
}

bool perform(Game& g, const Action& a) {
    if (a.verb == "click")
        return klickeLabel(g, a.args);
    if (a.verb == "press")
        return drueckeKnopf(g, a.args);
    if (a.verb == "menu")
        return waehleMenue(g, a.args);
    int n = 0;
    if (a.verb == "option")
        return toInt(a.args, n) && waehleOption(g, n);
    if (a.verb == "speed") {
        if (!toInt(a.args, n) || n < 1 || n > 5)
            return false;
        onSpeedChanged(g, n);
        return true;
    }
    if (a.verb == "arm") {
        // "arm KIND" or, for a signal failure, "arm 11 TRACK SIDE"
        int art = 0, gleis = 0, seite = 0;
        char rest = 0;
        const int n = std::sscanf(a.args.c_str(), "%d %d %d %c", &art, &gleis, &seite, &rest);
        if (n != 1 && n != 3)
            return false;
        return stoerungScharfMachen(g, art, gleis, seite);
    }
    if (a.verb == "check") {
        auto sp = a.args.find(' ');
        if (sp == std::string::npos)
            return false;
        return toInt(trim(a.args.substr(sp + 1)), n) && setzeHaken(g, a.args.substr(0, sp), n);
    }
    return false;
}

}  // namespace wl::sim
