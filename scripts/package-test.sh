#!/usr/bin/env bash
# Checks a built package as a player would get it: lintian finds no error, and unpacked into a
# scratch root (no installation, no root needed) the three programs answer, find their installed
# timetable files and play a little of a shift.
# Usage: package-test.sh PACKAGE.deb
set -euo pipefail
deb=${1:?usage: package-test.sh PACKAGE.deb}

echo "== lintian $deb"
lintian --fail-on error "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
games=$root/usr/games
export HOME=$root/home XDG_DATA_HOME=
mkdir -p "$HOME"

check() {  # check EXPECTED-STATUS COMMAND...: runs it, prints what it said, fails on another status
    local want=$1
    shift
    local status=0
    "$@" >"$root/out" 2>&1 || status=$?
    sed 's/^/    /' "$root/out" | head -5
    if [ "$status" -ne "$want" ]; then
        echo "package-test: '$*' ended with $status, expected $want" >&2
        exit 1
    fi
}

echo "== the programs in $games"
check 0 "$games/wendlinie" --version
grep -qx "wendlinie 1.3.0" "$root/out"
check 0 "$games/wendlinie" --help
check 0 "$games/wendlinie-sim" --help
check 0 "$games/wendlinie-sim" --version
check 0 "$games/fahrplan-check" --version
# The installed timetable, found from /usr/games; 1 means it was read and has planning conflicts.
status=0
"$games/fahrplan-check" >"$root/out" 2>&1 || status=$?
tail -1 "$root/out" | sed 's/^/    /'
[ "$status" -le 1 ] || { echo "package-test: fahrplan-check could not read the timetable" >&2; exit 1; }
find "$root/usr" | sort >"$root/before"
check 0 "$games/wendlinie-sim" --seed 3 --autopilot --until 05:00:00 --report text
# The runner's player files went to a scratch folder: nothing was written beside the package.
find "$root/usr" | sort >"$root/after"
diff "$root/before" "$root/after" || { echo "package-test: a run wrote into /usr" >&2; exit 1; }

echo "== files"
for f in usr/share/games/wendlinie/zug_rei.dat usr/share/games/wendlinie/hilfe.html \
         usr/share/applications/wendlinie.desktop \
         usr/share/icons/hicolor/scalable/apps/wendlinie.svg \
         usr/share/man/man6/wendlinie.6.gz usr/share/man/man6/wendlinie-sim.6.gz \
         usr/share/man/man6/fahrplan-check.6.gz \
         usr/share/doc/wendlinie/copyright usr/share/doc/wendlinie/changelog.gz; do
    [ -f "$root/$f" ] || { echo "package-test: /$f is missing" >&2; exit 1; }
done
echo "package-test: all well"
