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
    monkey_round "$sanitized" "$1" "$2" "$frames" 900 "sanitizer round: $1" "${3:-}"
}
round new 21
round map 22
round night 23 'tap-text end day\nwait 300\n'
