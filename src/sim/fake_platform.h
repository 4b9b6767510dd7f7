#pragma once

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/platform.h"

namespace wl::test {

// A platform for the headless runner and the tests: a clock that moves only when told, scripted
// answers for the input box, and a record of what the game showed.
class FakePlatform : public Platform {
public:
    double clock = 36000.0;  // 10:00:00 on the computer
    Date date{2026, 6, 21};
    std::filesystem::path folder;
    std::filesystem::path dataDir;  // where the game writes; empty: the program's folder
    std::deque<std::optional<std::string>> inputAnswers;
    std::vector<std::string> messages;
    std::vector<std::string> prompts;
    std::vector<std::string> webPages;
    bool webPageOpens = true;  // whether the system has a handler for the pages
    int beeps = 0;
    bool quitCalled = false;
    Sync sync = Sync::An;  // Aus: the game's files are written without waiting for the disk

    // The timetable files lie next to the test executables; WENDLINIE_DATA may point elsewhere.
    FakePlatform() {
        if (const char* d = std::getenv("WENDLINIE_DATA")) {
            folder = d;
        } else {
            std::error_code ec;
            folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
        }
    }

    void advance(double seconds) { clock += seconds; }

    double clockSeconds() override { return clock; }
    Date today() override { return date; }
    void beep() override { ++beeps; }
    void messageBox(std::string_view text) override { messages.emplace_back(text); }
    std::optional<std::string> inputBox(std::string_view, std::string_view prompt,
                                        std::string_view defaultText) override {
        prompts.emplace_back(prompt);
        if (inputAnswers.empty())
            return std::string(defaultText);
        auto a = inputAnswers.front();
        inputAnswers.pop_front();
        return a;
    }
    bool openWebPage(std::string_view url) override {
        webPages.emplace_back(url);
        return webPageOpens;
    }
    void quit() override { quitCalled = true; }
    std::filesystem::path programFolder() override { return folder; }
    std::filesystem::path dataFolder() override { return dataDir.empty() ? folder : dataDir; }
    Sync writeSync() override { return sync; }
};

}  // namespace wl::test
