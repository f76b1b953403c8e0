#!/usr/bin/env bash
# A long round of random play under the address and undefined-behaviour sanitizers, in shards
# that can run side by side: ROUNDS rounds of FRAMES frames of the drive's `monkey`, each with a
# seed of its own and from the next start in turn: a new game, the world map the training
# leaves, a night called there, and, when KEPT_SAVES is given (the folder of saves that
# tests/play/whole_game.sh keeps), each kept save as it resumes and, for those that resume on the
# world map, a night called there. Any sanitizer report, crash, hang or screen that takes no
# input even after a relaunch fails it, as in the short round.
# At its end it prints the sums: frames, actions, scene jumps, relaunches, still screens tried,
# locks lifted by a relaunch (the tutorial's apart, the others with their scenes), dead screens,
# and the slowest step.
# Usage: sanitizer_long.sh SANITIZED_DRIVE PLAIN_DRIVE SHARD ROUNDS FRAMES [KEPT_SAVES]
#   SHARD (1 and up) picks the seeds (SHARD*1000 + round) and where in the list of starts the
#   shard begins, so that shards side by side play different rounds.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
sanitized="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
plain="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
shard="$3" rounds="$4" frames="$5" kept=""
[[ -z "${6:-}" ]] || kept="$(cd "$6" && pwd)"
play_start "sanitizer_long_$shard"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# The starts: a save folder under $work/starts and the lines played before the monkey.
starts=() firsts=()
new_game "$plain" "$work/starts/new"
make_campaign "$plain" "$work/starts/map"
starts+=(new map map) firsts+=("" "" 'tap-text end day\nwait 300\n')
if [[ -n "$kept" ]]; then
    for save in "$kept"/*/; do
        name="$(basename "$save")"
        cp -r "$save" "$work/starts/$name"
        starts+=("$name") firsts+=("")
        # A save that resumes on the world map also gives a night.
        rm -rf "$work/look"
        cp -r "$save" "$work/look"
        if printf 'wait 100\ntexts\n' | "$plain" --save-dir "$work/look" | grep -q 'end day'; then
            starts+=("$name") firsts+=('tap-text end day\nwait 300\n')
        fi
    done
fi
echo "sanitizer long round, shard $shard: ${#starts[@]} starts, $rounds rounds of $frames frames"

for ((r = 1; r <= rounds; ++r)); do
    i=$(((shard + r) % ${#starts[@]}))
    seed=$((shard * 1000 + r))
    name="round$r"
    rm -rf "$work/$name"
    cp -r "$work/starts/${starts[$i]}" "$work/$name"
    start="${starts[$i]}${firsts[$i]:+ night}"
    monkey_round "$sanitized" "$name" "$seed" "$frames" 3600 "$start" "${firsts[$i]}"
    grep -E '^monkey [0-9]+: slowest step' "$work/$name.err" >>"$work/slowest"
    rm -rf "$work/$name"
done

# The sums over the rounds' lines.
# sum PATTERN: the sum of the numbers that the pattern's first group picks from each line.
sum() { grep -h '^monkey' "$work"/round*.out | sed -n "s/$1/\1/p" | awk '{ s += $1 } END { print s + 0 }'; }
count() { sum ".* \([0-9]*\) $1.*"; }
echo "sanitizer long round, shard $shard: $(count frames) frames, $(count actions) actions, $(count 'scene jumps') scene jumps," \
    "$(count relaunches) relaunches, $(count 'still screens') still screens tried, $(count 'locks lifted') locks lifted by" \
    "a relaunch ($(sum ".*(\([0-9]*\) the tutorial's.*") the tutorial's), $(count 'dead screens') dead screens," \
    "0 sanitizer reports;" \
    "slowest step $(sed 's/.*slowest step \([0-9.]*\) s.*/\1/' "$work/slowest" | sort -g | tail -n 1) s"
