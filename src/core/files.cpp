#include "core/files.h"

#include <fcntl.h>
#include <signal.h>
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
    // An empty parent path (a bare file name) means the current folder, which `open` would not
    // accept as "".
    int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Loops because `write` may store fewer bytes than asked; an interruption by a signal retries, and
// any other short or failed write ends with false.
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
    // Example: "savegame.dat" written by process 4711 goes to "savegame.dat.4711.tmp", the form
    // teildateiProzess reads back.
    neu += "." + std::to_string(::getpid()) + ".tmp";
    auto scheitern = [&](int nr) -> std::optional<std::filesystem::path> {
        if (fehler)
            *fehler = systemFehler(nr);
        ::unlink(neu.c_str());
        return std::nullopt;
    };

    // O_TRUNC empties a leftover of the same name, so nothing of it stays behind the new contents.
    int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (fehler)
            *fehler = systemFehler(errno);
        return std::nullopt;
    }
    if (!allesSchreiben(fd, inhalt) || (sync == Sync::An && ::fsync(fd) != 0)) {
        // errno is kept before `close`, which may change it.
        int nr = errno;
        ::close(fd);
        return scheitern(nr);
    }
    // `close` can still report a failed write, which counts as a failure like any other.
    if (::close(fd) != 0)
        return scheitern(errno);
    return neu;
}

bool dateiErsetzen(const std::filesystem::path& datei, std::string_view inhalt, std::string* fehler,
                   Sync sync) {
    std::optional<std::filesystem::path> neu = dateiVorbereiten(datei, inhalt, fehler, sync);
    if (!neu)
        return false;
    // The temporary file goes when the rename fails; the old file was never touched.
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
    // The same name form as dateiVorbereiten, so a leftover of a killed run is found by the
    // cleanup; the `unlink` clears it first because `link` refuses an existing name.
    zweit += "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(zweit.c_str());
    // A failing `link`, for example across disks or on a folder without second names, falls back
    // to a full copy.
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
    // Only a hard read error counts; an empty file still gives an empty string.
    if (in.bad())
        return std::nullopt;
    return std::move(puffer).str();
}

bool dateiVorhanden(const std::filesystem::path& datei) {
    std::error_code ec;
    // The error_code form gives false for a missing or unreadable path instead of throwing.
    return std::filesystem::is_regular_file(datei, ec);
}

bool zeileLesen(std::istream& in, std::string& zeile, std::size_t hoechstens, bool& zuLang) {
    zeile.clear();
    std::istream::int_type c;
    while ((c = in.get()) != std::istream::traits_type::eof()) {
        if (c == '\n')
            return true;
        // The cap is checked before each byte is added: with `hoechstens` 3, "abc\n" is accepted,
        // while "abcd" fails at the 'd'.
        if (zeile.size() >= hoechstens) {
            zuLang = true;
            return false;
        }
        zeile += static_cast<char>(c);
    }
    // A last line without '\n' still counts; at the end of the input with nothing read, the result
    // is false.
    return !zeile.empty();
}

namespace {

// The process id in a name "<file>.<pid>.tmp"; 0 when the name has another form.
long teildateiProzess(const std::string& name) {
    constexpr std::string_view kEnde = ".tmp";
    if (name.size() <= kEnde.size() ||
        name.compare(name.size() - kEnde.size(), kEnde.size(), kEnde) != 0)
        return 0;
    const std::string vorne = name.substr(0, name.size() - kEnde.size());
    const std::size_t punkt = vorne.rfind('.');
    // Refuses a missing dot, a dot in front, no digits, and more than 9 digits. Example:
    // "savegame.dat.4711.tmp" gives 4711, while "savegame.dat.tmp" fails on "dat".
    if (punkt == std::string::npos || punkt == 0 || punkt + 1 == vorne.size() ||
        vorne.size() - punkt - 1 > 9)
        return 0;
    long pid = 0;
    for (std::size_t i = punkt + 1; i < vorne.size(); ++i) {
        if (vorne[i] < '0' || vorne[i] > '9')
            return 0;
        pid = pid * 10 + (vorne[i] - '0');
    }
    return pid;
}

}  // namespace

int verwaisteTeildateienEntfernen(const std::filesystem::path& ordner) {
    int weg = 0;
    std::error_code ec;
    // The walk stops at the first error of the folder iterator.
    for (std::filesystem::directory_iterator it(ordner, ec), ende; !ec && it != ende;
         it.increment(ec)) {
        std::error_code art;
        if (!it->is_regular_file(art))
            continue;
        const long pid = teildateiProzess(it->path().filename().string());
        // Only a process that is gone for certain: one that runs, or one we may not ask about,
        // may still be writing.
        if (pid <= 0 || pid == ::getpid() ||
            !(::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            continue;
        std::error_code loeschen;
        // Only files that were actually removed are counted.
        if (std::filesystem::remove(it->path(), loeschen))
            ++weg;
    }
    return weg;
}

}  // namespace wl
