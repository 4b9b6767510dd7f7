#include "core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace wl {

namespace {

std::string systemFehler(int nr) {
    return std::strerror(nr);
}

// Flushes the folder's entry of a renamed file, so that the rename itself survives a power cut.
void ordnerSichern(const std::filesystem::path& ordner) {
    int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool allesSchreiben(int fd, std::string_view inhalt) {
    const char* p = inhalt.data();
    std::size_t rest = inhalt.size();
    while (rest > 0) {
        ssize_t n = ::write(fd, p, rest);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> dateiVorbereiten(const std::filesystem::path& datei,
                                                      std::string_view inhalt, std::string* fehler,
                                                      Sync sync) {
    std::filesystem::path neu = datei;
    neu += "." + std::to_string(::getpid()) + ".tmp";
    auto scheitern = [&](int nr) -> std::optional<std::filesystem::path> {
        if (fehler)
            *fehler = systemFehler(nr);
        ::unlink(neu.c_str());
        return std::nullopt;
    };

    int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (fehler)
            *fehler = systemFehler(errno);
        return std::nullopt;
    }
    if (!allesSchreiben(fd, inhalt) || (sync == Sync::An && ::fsync(fd) != 0)) {
        int nr = errno;
        ::close(fd);
        return scheitern(nr);
    }
    if (::close(fd) != 0)
        return scheitern(errno);
    return neu;
}

bool dateiErsetzen(const std::filesystem::path& datei, std::string_view inhalt, std::string* fehler,
                   Sync sync) {
    std::optional<std::filesystem::path> neu = dateiVorbereiten(datei, inhalt, fehler, sync);
    if (!neu)
        return false;
    if (!dateiUmbenennen(*neu, datei, fehler, sync)) {
        ::unlink(neu->c_str());
        return false;
    }
    return true;
}

bool dateiKopieren(const std::filesystem::path& von, const std::filesystem::path& nach,
                   std::string* fehler, Sync sync) {
    std::optional<std::string> inhalt = dateiLesen(von);
    if (!inhalt) {
        if (fehler)
            *fehler = "cannot read " + von.filename().string();
        return false;
    }
    return dateiErsetzen(nach, *inhalt, fehler, sync);
}

bool dateiNachruecken(const std::filesystem::path& von, const std::filesystem::path& nach,
                      std::string* fehler, Sync sync) {
    std::filesystem::path zweit = nach;
    zweit += "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(zweit.c_str());
    if (::link(von.c_str(), zweit.c_str()) != 0)
        return dateiKopieren(von, nach, fehler, sync);
    const bool ok = ::rename(zweit.c_str(), nach.c_str()) == 0;
    if (!ok && fehler)
        *fehler = systemFehler(errno);
    // A rename onto a second name of the same file changes nothing and leaves the temporary name.
    ::unlink(zweit.c_str());
    return ok;
}

bool dateiUmbenennen(const std::filesystem::path& von, const std::filesystem::path& nach,
                     std::string* fehler, Sync sync) {
    if (::rename(von.c_str(), nach.c_str()) != 0) {
        if (fehler)
            *fehler = systemFehler(errno);
        return false;
    }
    if (sync == Sync::An)
        ordnerSichern(nach.parent_path());
    return true;
}

std::optional<std::string> dateiLesen(const std::filesystem::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream puffer;
    puffer << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(puffer).str();
}

bool dateiVorhanden(const std::filesystem::path& datei) {
    std::error_code ec;
    return std::filesystem::is_regular_file(datei, ec);
}

}  // namespace wl
