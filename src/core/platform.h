#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/files.h"

namespace wl {

struct Date {
    int year = 2026;
    int month = 6;
    int day = 21;
};

// Everything outside the program: the core asks here and never reads a clock or a file dialog
// itself. The Qt front end implements it for real, tests and the headless runner with a fake.
class Platform {
public:
    virtual ~Platform() = default;
    virtual double clockSeconds() = 0;  // seconds since the computer's midnight, with fractions
    virtual Date today() = 0;           // for sunrise, sunset and summer time
    virtual void beep() = 0;
    virtual void messageBox(std::string_view text) = 0;  // modal, OK only
    virtual std::optional<std::string> inputBox(std::string_view title, std::string_view prompt,
                                                std::string_view defaultText) = 0;
    // Opens a page with the system's handler for it; false when there is none or the page is
    // not there.
    virtual bool openWebPage(std::string_view url) = 0;
    virtual void quit() = 0;                            // close every window and end the program
    virtual std::filesystem::path programFolder() = 0;  // the timetable files lie here
    // Where the game keeps what it writes: the save games, the best list and the player's name.
    // The program's folder, as the game has always done, unless that folder is not writable (an
    // installed copy); then the user's own data folder.
    virtual std::filesystem::path dataFolder() { return programFolder(); }
    // Whether the game's files wait for the disk when they are written. Always for the player;
    // a headless run may say no.
    virtual Sync writeSync() { return Sync::An; }
};

}  // namespace wl
