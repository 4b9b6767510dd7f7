#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace wl::test {

// A folder with a small, valid set of the nine timetable files that a test can change file by
// file. Passenger slot n has list position n, odd slots run towards Langenberg, even ones back;
// the interval files put every category on the same simple pattern.
struct TimetableFiles {
    std::filesystem::path dir;
    std::map<std::string, std::string> files;

    TimetableFiles() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() /
              ("wendlinie_tt_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);

        files["takt_ic1.dat"] = "2, 9, 15, 21, 27, 12, 22, 32\n";
        files["takt_ic2.dat"] = "27, 21, 15, 9, 2, 12, 22, 32\n";
        files["takt_re1.dat"] = "0, 8, 16, 24, 32, 11, 23, 31\n";
        files["takt_re2.dat"] = "32, 24, 16, 8, 0, 11, 21, 31\n";
        files["takt_rb1.dat"] = "4, 14, 24, 34, 44, 12, 23, 32\n";
        files["takt_rb2.dat"] = "44, 34, 24, 14, 4, 11, 22, 31\n";

        // The first two RBs of the day start in Zwötzen and the last two end there: 41 and 83
        // run towards Röppisch, 42 and 84 towards Langenberg. 41 and 42 take their times from
        // the new game; with hour 0 they are not due at the border.
        std::ostringstream rei;
        for (int z = 1; z <= 84; ++z) {
            if (z == 19 || z == 20)
                continue;
            int richt = z % 2 == 1 ? 1 : 2;
            if (z == 41 || z == 42 || z == 83 || z == 84)
                richt = 3 - richt;
            int stunde = z == 41 || z == 42 ? 0 : 5 + z % 20;
            rei << z << ", " << z << ", " << richt << ", " << stunde << "\n";
        }
        files["zug_rei.dat"] = rei.str();

        std::ostringstream guet;
        for (int z = 91; z <= 147; ++z) {
            if (z >= 105 && z <= 110)
                continue;
            int t = 300 + 10 * (z - 91);
            guet << z << ", " << z << ", " << (z % 2 == 1 ? 1 : 2) << ", ";
            if (z % 2 == 1) {
                guet << t << ", " << t + 8 << ", " << t + 14 << ", " << t + 22 << ", " << t + 30;
            } else {
                guet << t + 30 << ", " << t + 22 << ", " << t + 14 << ", " << t + 8 << ", " << t;
            }
            guet << ", 13, 24, 31\n";
        }
        files["zug_guet.dat"] = guet.str();

        files["zug_sond.dat"] =
            "225, 19, 1, 600, 607, 612, 618, 625, 12, 22, 32\n"
            "226, 20, 2, 725, 718, 712, 707, 700, 12, 22, 32\n"
            "80902, 85, 1, 800, 812, 822, 834, 846, 11, 21, 31\n"
            "80903, 86, 2, 946, 934, 922, 912, 900, 11, 21, 31\n"
            "80904, 87, 1, 1000, 1012, 1022, 1034, 1046, 11, 21, 31\n"
            "80905, 88, 2, 1146, 1134, 1122, 1112, 1100, 11, 21, 31\n";
        writeAll();
    }
    ~TimetableFiles() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    TimetableFiles(const TimetableFiles&) = delete;
    TimetableFiles& operator=(const TimetableFiles&) = delete;

    void write(const std::string& name, const std::string& content) {
        files[name] = content;
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    void writeAll() {
        for (const auto& [name, content] : files)
            write(name, content);
    }
    // Replaces the first occurrence of `from` in a file.
    void replace(const std::string& name, const std::string& from, const std::string& to) {
        std::string c = files.at(name);
        auto at = c.find(from);
        if (at == std::string::npos)
            throw std::runtime_error("fixture text not found: " + from);
        c.replace(at, from.size(), to);
        write(name, c);
    }
};

}  // namespace wl::test
