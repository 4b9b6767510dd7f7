#!/usr/bin/env bash
# Plays the days a refactor must leave unchanged and keeps the runner's JSON reports without
# their timing fields: seeds 1-50 with faults at 5x, 20 punctual days without faults, and 20
# take-overs after the runner's random player. Each run starts in a fresh folder with only the
# timetable files, since the runner keeps its save and best list in its data folder.
#
#   scripts/same-days.sh record BIN DIR     plays every day with BIN/wendlinie-sim into DIR
#   scripts/same-days.sh compare DIR1 DIR2  names every report that differs (exit 1 if any)
set -euo pipefail

days() {
    for n in $(seq 1 50); do echo "normal-$n --seed $n --autopilot --speed 5"; done
    for n in $(seq 1 20); do echo "punctual-$n --seed $n --autopilot --punctual --no-faults"; done
    for n in $(seq 1 20); do echo "takeover-$n --seed $n --random-player $n --takeover-at 08:00:00"; done
}

record() {
    local bin dir
    bin=$(cd "$1" && pwd)
    mkdir -p "$2"
    dir=$(cd "$2" && pwd)
    local jobs=${JOBS:-2}
    days | xargs -P "$jobs" -L 1 bash -c '
        bin=$0 dir=$1 name=$2; shift 2
        work=$(mktemp -d)
        cp "$bin"/*.dat "$work"/
        rm -f "$work"/spieler.dat "$work"/savegame.* "$work"/ergebnis.dat "$work"/spieler.old
        "$bin"/wendlinie-sim --data "$work" --out "$work" --report json --no-sync "$@" 2>/dev/null |
            sed -E "s/\"wall_seconds\":[^,]*,//; s/\"passes_per_second\":[^,]*,//" >"$dir/$name.json" || true
        rm -rf "$work"' "$bin" "$dir"
    echo "recorded $(ls "$dir" | wc -l) reports in $dir"
}

compare() {
    local differ=0 f
    for f in "$1"/*.json; do
        if ! cmp -s "$f" "$2/$(basename "$f")"; then
            echo "differs: $(basename "$f")"
            differ=1
        fi
    done
    [ "$differ" -eq 0 ] && echo "all $(ls "$1" | wc -l) reports the same"
    return "$differ"
}

case "${1:-}" in
record) record "$2" "$3" ;;
compare) compare "$2" "$3" ;;
*) sed -n '2,10p' "$0"; exit 2 ;;
esac
