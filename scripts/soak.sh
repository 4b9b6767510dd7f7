#!/usr/bin/env bash
# Soak: whole shifts of the automatic dispatcher while a random player clicks into everything,
# on the AddressSanitizer + UndefinedBehaviorSanitizer build. Seeds 1..SHIFTS.
# Usage: scripts/soak.sh BIN_DIR SHIFTS OUT_DIR
# A failing shift leaves its report, its sanitizer output and (for a broken invariant) the
# failing moment with the script that led there in OUT_DIR.
# A day the random player keeps from ending (emergency stops every few minutes, acceptances taken
# back, routes cleared) is counted apart as unfinished: the runner stops it at 28:00, the program
# did not hang, and no rule was broken. Every other broken invariant fails the soak.
set -uo pipefail
bin=$1
shifts=$2
out=$3
mkdir -p "$out"
export ASAN_OPTIONS=exitcode=86
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=86

reports=0 breaks=0 unfinished=0 hangs=0 others=0 passes=0
start=$(date +%s)
for seed in $(seq 1 "$shifts"); do
    # A shift takes seconds; ten minutes means the program no longer moves on.
    timeout 600 "$bin/wendlinie-sim" --seed "$seed" --random-player "$seed" --autopilot \
        --speed 5 --until end --report json --out "$out" > "$out/$seed.json" 2> "$out/$seed.err"
    rc=$?
    case $rc in
    0) rm -f "$out/$seed.err" ;;
    1)
        if grep -q '"violations":\["the shift did not end by 28:00:00"\]' "$out/$seed.json"; then
            unfinished=$((unfinished + 1))
            rm -f "$out/$seed.err" "$out/wendlinie-sim-$seed-failure".*
        else
            breaks=$((breaks + 1))
            echo "seed $seed: invariant broken, see $out/$seed.json"
        fi
        ;;
    86) reports=$((reports + 1)); echo "seed $seed: sanitizer report, see $out/$seed.err" ;;
    124) hangs=$((hangs + 1)); echo "seed $seed: no end after 600 s" ;;
    *) others=$((others + 1)); echo "seed $seed: ended with status $rc, see $out/$seed.err" ;;
    esac
    n=$(grep -o '"passes":[0-9]*' "$out/$seed.json" | cut -d: -f2)
    passes=$((passes + ${n:-0}))
done
echo "soak: $shifts shifts, $passes passes in $(( $(date +%s) - start )) s;" \
    "$reports sanitizer reports, $breaks invariant breaks, $hangs hangs, $others other failures;" \
    "$unfinished days unfinished at 28:00"
[ $((reports + breaks + hangs + others)) -eq 0 ]
