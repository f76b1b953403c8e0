#!/usr/bin/env bash
# A short seeded round of random play under the address and undefined-behaviour sanitizers:
# random taps, drags, pinches, scene jumps and relaunches from a new game, from the world map
# the training leaves and from a night. Any sanitizer report, crash or hang fails the round, and
# so does a screen that takes no input even after a relaunch; the locks a relaunch lifts are
# counted on each round's line and named below it.
# Usage: sanitizer_round.sh SANITIZED_DRIVE PLAIN_DRIVE [FRAMES]
#   SANITIZED_DRIVE plays; PLAIN_DRIVE (the ordinary build) makes the training's campaign fast.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
sanitized="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
plain="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
frames="${3:-20000}"
play_start sanitizer_round
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

new_game "$plain" "$work/new"
make_campaign "$plain" "$work/map"
cp -r "$work/map" "$work/night"

# round NAME SEED [FIRST LINES]: plays FRAMES frames of random input from the save folder NAME.
round() {
    local name="$1" seed="$2"
    { echo "wait 100"; printf '%b' "${3:-}"; echo "monkey $seed $frames"; echo status; } >"$work/$name.drive"
    if ! timeout 900 "$sanitized" --save-dir "$work/$name" "$work/$name.drive" >"$work/$name.out" 2>"$work/$name.err"; then
        grep '^monkey' "$work/$name.out" | tail -n 1 || true
        tail -n 40 "$work/$name.err"
        fail "$name, seed $seed: the round stopped (exit code above: the sanitizer's report, a hang or a screen that took no input)"
    fi
    if grep -qE 'runtime error|AddressSanitizer|LeakSanitizer' "$work/$name.err"; then
        grep -m 20 -E -A8 'runtime error|AddressSanitizer|LeakSanitizer' "$work/$name.err"
        fail "$name, seed $seed: the sanitizers reported"
    fi
    echo "sanitizer round: $name, seed $seed: $(grep '^monkey' "$work/$name.out" | tail -n 1)"
    grep -E '^monkey [0-9]+: .* lock in ' "$work/$name.err" | sed 's/^/    /' || true
}
round new 21
round map 22
round night 23 'tap-text end day\nwait 300\n'
