// The three programs as a player or a package's check calls them: --help and --version answer
// with status 0 and say what they should, without a window and without a game; a mistake in the
// command line ends with a message and a status other than 0.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Lauf {
    int status = -1;
    std::string ausgabe;  // standard output and error together
};

// The programs are built next to the tests.
Lauf starte(const std::string& programm, const std::string& argumente) {
    const fs::path pfad = fs::read_symlink("/proc/self/exe").parent_path() / programm;
    Lauf l;
    const std::string befehl = pfad.string() + " " + argumente + " 2>&1 </dev/null";
    FILE* p = popen(befehl.c_str(), "r");
    if (!p)
        return l;
    std::array<char, 4096> puffer{};
    while (fgets(puffer.data(), puffer.size(), p))
        l.ausgabe += puffer.data();
    const int w = pclose(p);
    l.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
    return l;
}

TEST(CommandLine, EveryProgramAnswersHelpAndVersion) {
    struct Fall {
        const char* programm;
        const char* argumente;
        int status;
        const char* erwartet;
    } faelle[] = {
        {"wendlinie", "--version", 0, "wendlinie 1.3.0\n"},
        {"wendlinie", "--help", 0, "Usage: wendlinie [options]"},
        {"wendlinie", "--help", 0, "--replay <FILE>"},
        {"wendlinie", "-h", 0, "--version"},
        {"wendlinie", "--replay x --version", 0, "wendlinie 1.3.0\n"},
        {"wendlinie-sim", "--version", 0, "wendlinie-sim 1.3.0\n"},
        {"wendlinie-sim", "--help", 0, "usage: wendlinie-sim"},
        {"wendlinie-sim", "-h", 0, "--replay FILE"},
        {"fahrplan-check", "--version", 0, "fahrplan-check 1.3.0\n"},
        {"fahrplan-check", "--help", 0, "Aufruf: fahrplan-check [ORDNER]"},
        {"fahrplan-check", "-h", 0, "Rückgabewert"},
        // mistakes
        {"wendlinie", "--zeitraffer", 1, "zeitraffer"},
        {"wendlinie", "--replay", 1, "replay"},
        {"wendlinie", "spielstand.dat", 1, "spielstand.dat"},
        {"wendlinie", "--replay /nonexistent/aufzeichnung.dat", 2, "cannot be read"},
        {"wendlinie-sim", "--versions", 2, "unknown option --versions"},
        {"fahrplan-check", "--verbose", 2, "Aufruf: fahrplan-check"},
        {"fahrplan-check", "/nonexistent/folder", 2, "fehlt eine der Fahrplan-Dateien"},
    };
    for (const Fall& f : faelle) {
        const Lauf l = starte(f.programm, f.argumente);
        const std::string fall = std::string(f.programm) + " " + f.argumente + ": " + l.ausgabe;
        EXPECT_EQ(l.status, f.status) << fall;
        EXPECT_NE(l.ausgabe.find(f.erwartet), std::string::npos) << fall;
    }
}

}  // namespace
