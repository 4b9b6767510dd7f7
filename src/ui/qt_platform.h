#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "core/platform.h"

namespace wl::ui {

// Ends the program whatever window of the game is open: every window goes, then the event loop.
// Qt's own quit asks each window to close and gives up at the first that refuses, and the game's
// windows refuse their close box in order to run their own command instead.
void programmBeenden();

// The real outside world for the game: the computer's clock, message and input boxes, the
// browser, the program's folder.
class QtPlatform : public Platform {
public:
    QtPlatform();
    void setParentWindow(QWidget* w) { parent_ = w; }

    double clockSeconds() override;
    Date today() override;
    void beep() override;
    void messageBox(std::string_view text) override;
    std::optional<std::string> inputBox(std::string_view title, std::string_view prompt,
                                        std::string_view defaultText) override;
    bool openWebPage(std::string_view url) override;
    void quit() override;
    std::filesystem::path programFolder() override;
    std::filesystem::path dataFolder() override;
    // Where the game keeps its files from now on (a folder of its own for a game without saving).
    void setDataFolder(std::filesystem::path ordner) { dataFolder_ = std::move(ordner); }

private:
    void schriftUebernehmen(QWidget& box) const;

    QWidget* parent_ = nullptr;
    QElapsedTimer monotonic_;
    double startOfDay_ = 0;             // seconds since midnight when the program started
    std::filesystem::path dataFolder_;  // found once, at the first file the game writes
    std::filesystem::path programFolder_;
};

}  // namespace wl::ui
