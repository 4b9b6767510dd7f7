// The headless runner's script reader over any text: every line is either an action at a clock
// time of the shift or a reported error, the actions in time order, and nothing else happens.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader takes a file; one per process, in memory where the system offers it.
    static const std::filesystem::path datei = [] {
        std::filesystem::path ordner = std::filesystem::exists("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
        return ordner / ("wendlinie_script_fuzz_" + std::to_string(getpid()) + ".txt");
    }();
    {
        std::ofstream out(datei, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<std::string> fehler;
    const std::vector<wl::sim::Action> aktionen = wl::sim::readScript(datei, fehler);
    int32_t vorher = 0;
    for (const auto& a : aktionen) {
        // The verb ends at the first blank; what else it holds is for the runner to refuse.
        if (a.time < 0 || a.time > 28 * 3600 || a.time < vorher || a.verb.empty() ||
            a.verb.find_first_of(" \n") != std::string::npos) {
            std::abort();
        }
        vorher = a.time;
    }
    return 0;
}
