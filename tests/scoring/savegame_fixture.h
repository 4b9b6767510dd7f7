#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/files.h"
#include "core/game.h"
#include "game/tick.h"
#include "game/windows.h"
#include "support/fake_platform.h"

namespace wl::test {

// A folder of its own for the files a test writes, removed afterwards.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string vorlage =
            (std::filesystem::temp_directory_path() / "wendlinie-test-XXXXXX").string();
        path = ::mkdtemp(vorlage.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string read(const char* name) const { return dateiLesen(path / name).value_or("<none>"); }
    void write(const char* name, std::string_view text) const {
        ASSERT_TRUE(dateiErsetzen(path / name, text));
    }
    bool has(const char* name) const { return dateiVorhanden(path / name); }
};

// A new game that has just begun (04:00), its files in a folder of its own.
struct NewGameFixture : ::testing::Test {
    TempFolder folder;
    FakePlatform platform;
    Game g{platform};

    void SetUp() override {
        platform.dataDir = folder.path;
        platform.inputAnswers.push_back("Erika");
        programmStart(g);
        onAboutOk(g);
        tickAfter(1.0);
        tickAfter(1.0);
        ASSERT_EQ(g.s.Spiel, 1);
        ASSERT_GT(g.s.ZuegeGesamt, 0);
    }
    void tickAfter(double realSeconds) {
        platform.advance(realSeconds);
        tick(g);
    }
};

}  // namespace wl::test
