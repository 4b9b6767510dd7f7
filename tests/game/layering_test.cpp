// The folders stand on each other in one direction only: core at the bottom, the rules of the
// subsystems on it, the display refresh on the rules, the game layer on the display, the automatic
// dispatcher (a player of the game layer) above it, and the front ends (Qt window, headless
// runner, tools) on top. An include that points up would tie a lower floor to one above it and
// the floors would soon depend on each other in loops.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The floor of a folder under src/; rule folders share one floor and may use each other.
std::optional<int> etage(const std::string& ordner) {
    if (ordner == "core")
        return 0;
    if (ordner == "traffic" || ordner == "interlocking" || ordner == "movement" ||
        ordner == "operations" || ordner == "scoring")
        return 1;
    if (ordner == "display")
        return 2;
    if (ordner == "game")
        return 3;
    if (ordner == "dispatcher")
        return 4;
    if (ordner == "ui" || ordner == "sim")
        return 5;
    if (ordner == "app")
        return 6;
    return std::nullopt;
}

// Whether `von` (a folder under src/) may include a header of `nach`.
bool erlaubt(const std::string& von, const std::string& nach) {
    const auto a = etage(von);
    const auto b = etage(nach);
    if (!a || !b)
        return false;
    // The Qt window and the headless runner are two front ends: neither uses the other.
    if (*a == 5 && *b == 5)
        return von == nach;
    return *b <= *a;
}

TEST(Layering, RuleTable) {
    struct Fall {
        const char* von;
        const char* nach;
        bool ok;
    };
    const Fall faelle[] = {
        {"core", "core", true},
        {"core", "interlocking", false},
        {"movement", "operations", true},
        {"traffic", "display", false},
        {"display", "scoring", true},
        {"display", "game", false},
        {"game", "display", true},
        {"ui", "game", true},
        {"ui", "sim", false},
        {"sim", "ui", false},
        {"app", "ui", true},
        {"scoring", "sim", false},
        {"game", "dispatcher", false},
        {"dispatcher", "game", true},
        {"dispatcher", "sim", false},
        {"sim", "dispatcher", true},
        {"app", "dispatcher", true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(erlaubt(f.von, f.nach), f.ok) << f.von << " -> " << f.nach;
}

TEST(Layering, NoIncludePointsUp) {
    const fs::path src = fs::path(WENDLINIE_SOURCE) / "src";
    const std::regex include(R"re(^\s*#\s*include\s*"([a-z_]+)/)re");
    int gelesen = 0;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file())
            continue;
        const std::string ordner = fs::relative(e.path(), src).begin()->string();
        std::ifstream in(e.path());
        std::string zeile;
        int nr = 0;
        while (std::getline(in, zeile)) {
            ++nr;
            std::smatch m;
            if (std::regex_search(zeile, m, include)) {
                EXPECT_TRUE(erlaubt(ordner, m[1].str()))
                    << fs::relative(e.path(), src).string() << ":" << nr << " includes "
                    << m[1].str() << "/, a floor above " << ordner << "/";
            }
        }
        ++gelesen;
    }
    EXPECT_GT(gelesen, 50) << "the sources were not found under " << src;
}

// A function declared in core but defined in a folder above hides an upward call from the include
// graph: every file that calls it seems to stand on core alone. So no function defined outside
// core carries the name of one that a core header declares.
TEST(Layering, CoreDeclaresOnlyWhatCoreDefines) {
    const fs::path src = fs::path(WENDLINIE_SOURCE) / "src";
    const std::regex deklaration(R"re(^[A-Za-z][\w:<>,&* ]*[ *&](\w+)\(.*)re");
    const std::regex definition(
        R"re(^[A-Za-z][\w:<>,&* ]*[ *&](\w+)\([^;]*\)\s*(const\s*)?\{\s*$)re");
    std::set<std::string> inCore;
    for (const auto& e : fs::directory_iterator(src / "core")) {
        if (e.path().extension() != ".h")
            continue;
        std::ifstream in(e.path());
        std::string zeile;
        std::smatch m;
        while (std::getline(in, zeile)) {
            if (zeile.rfind("inline", 0) != 0 && zeile.rfind("return", 0) != 0 &&
                std::regex_match(zeile, m, deklaration))
                inCore.insert(m[1].str());
        }
    }
    EXPECT_GT(inCore.size(), 10u) << "no declarations found in " << (src / "core");
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const fs::path rel = fs::relative(e.path(), src);
        if (!e.is_regular_file() || e.path().extension() != ".cpp" || *rel.begin() == "core")
            continue;
        std::ifstream in(e.path());
        std::string zeile;
        int nr = 0;
        std::smatch m;
        while (std::getline(in, zeile)) {
            ++nr;
            if (std::regex_match(zeile, m, definition)) {
                EXPECT_EQ(inCore.count(m[1].str()), 0u)
                    << rel.string() << ":" << nr << " defines " << m[1].str()
                    << ", a name a core header declares";
            }
        }
    }
}

}  // namespace
