#include "sim/script.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "core/game.h"
#include "game/actions.h"
#include "game/windows.h"
#include "sim/fake_platform.h"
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

// The text of `type`: as written, or exactly what stands between double quotes (spaces, nothing).
std::string getippt(const std::string& args) {
    if (args.size() >= 2 && args.front() == '"' && args.back() == '"')
        return args.substr(1, args.size() - 2);
    return args;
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
        if (a.verb == "type") {
            // The answer belongs to the prompt that the action just before it opens.
            if (actions.empty() || actions.back().time != a.time) {
                errors.push_back("line " + std::to_string(lineNo) +
                                 ": 'type' answers the prompt of the action before it, at the "
                                 "same time");
                continue;
            }
            actions.back().answers.push_back(getippt(a.args));
            continue;
        }
        actions.push_back(a);
    }
    std::stable_sort(actions.begin(), actions.end(),
                     [](const Action& x, const Action& y) { return x.time < y.time; });
    return actions;
}

namespace {

bool performAction(Game& g, const Action& a) {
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
    if (a.verb == "check") {
        auto sp = a.args.find(' ');
        if (sp == std::string::npos)
            return false;
        return toInt(trim(a.args.substr(sp + 1)), n) && setzeHaken(g, a.args.substr(0, sp), n);
    }
    return false;
}

}  // namespace

// An action with typed answers hands them to the input box it opens; it fails when the box did
// not open and take them all.
bool perform(Game& g, const Action& a) {
    if (a.answers.empty())
        return performAction(g, a);
    auto* platform = dynamic_cast<test::FakePlatform*>(&g.platform);
    if (platform == nullptr)
        return false;
    auto vorher = std::move(platform->inputAnswers);
    platform->inputAnswers.assign(a.answers.begin(), a.answers.end());
    const bool ok = performAction(g, a);
    const bool beantwortet = platform->inputAnswers.empty();
    platform->inputAnswers = std::move(vorher);
    return ok && beantwortet;
}

}  // namespace wl::sim
