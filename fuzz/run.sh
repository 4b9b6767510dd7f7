#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while: first its kept regression inputs, then new
# inputs grown from seeds taken from the shipped files, for SECONDS each.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS]
# A crash stops the run; its input lies in BUILD_DIR/crashes. Once mended, keep it in
# fuzz/regressions/<target>/ so that every later run tries it again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-60}
work="$build/corpus"
mkdir -p "$work" "$build/crashes"

seed() {  # seed TARGET NAME: standard input becomes one seed input of TARGET
    mkdir -p "$work/$1/seeds"
    cat > "$work/$1/seeds/$2"
}

# The timetable target: the first byte picks the file the rest replaces (order of fahrplan_fuzz.cpp).
i=0
for f in zug_rei zug_guet zug_sond takt_ic1 takt_ic2 takt_re1 takt_re2 takt_rb1 takt_rb2; do
    { printf "\\x$(printf %02x $i)"; cat "data/$f.dat"; } | seed fahrplan "$f"
    i=$((i + 1))
done
printf '"Erika Mustermann"\r\n' | seed spieler quoted
printf 'Erika, 1998\r\n' | seed spieler unquoted
printf '""\r\n' | seed spieler empty
printf ' 6401 ' | seed telefon spaces
printf '88996' | seed telefon messzug
printf '\x00\x07' | seed spielstand line7
printf '"0","0","0"\r\n"0","0","0"\r\n"0","0","0"\r\n"0","0","0"\r\n"0","0","0"\r\n"0","0","0"\r\n' |
    seed bestenliste neu
printf '120,3.5,"Erika"\r\n80,2.25,"Max, der Zweite"\r\n0,0,"0"\r\n0,0,"0"\r\n0,0,"0"\r\n2280,14400,5154\r\n' |
    seed bestenliste gespielt
for s in tests/scenarios/*.txt; do
    seed script "$(basename "$s")" < "$s"
done

status=0
for bin in "$build"/bin/*_fuzz; do
    name=$(basename "$bin" _fuzz)
    regressions="fuzz/regressions/$name"
    mkdir -p "$work/$name/new"
    echo "== $name: ${seconds} s"
    if compgen -G "$regressions/*" > /dev/null; then
        "$bin" -runs=1 "$regressions"/* > "$build/$name-regressions.log" 2>&1 || {
            echo "$name: a kept regression input fails again, see $build/$name-regressions.log"
            status=1
            continue
        }
    fi
    # New inputs go to the first folder; the seeds and kept inputs are read as well. A target
    # without kept inputs has no regression folder (git keeps no empty folders).
    folders=("$work/$name/new" "$work/$name/seeds")
    if [ -d "$regressions" ]; then
        folders+=("$regressions")
    fi
    if ! "$bin" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$name-" \
        "${folders[@]}" > "$build/$name.log" 2>&1; then
        echo "$name: crash or failure, see $build/$name.log and $build/crashes/"
        tail -n 40 "$build/$name.log"
        status=1
        continue
    fi
    grep -E "stat::number_of_executed_units|cov:" "$build/$name.log" | tail -n 2 || true
done
exit $status
