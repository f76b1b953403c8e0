#!/usr/bin/env bash
# Starts the real game on a virtual display, clicks on a label of its first screen, and checks
# that the window changed as the windowless game says it should: before the click the window
# looks like the drive tool's picture of that screen, and after it like the drive tool's picture
# after the same tap rather than its picture of the screen left alone.
# Usage: window_smoke.sh [BUILD_DIR]. Exits 0 when it passed and 1 on a failure, a game that
# shows no scene, opens no window or answers no tap on its first screen included.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"

build="$(cd "${1:-build}" && pwd)"
game="$build/holdout"
drive="$build/holdout-drive"
size_w=1600
size_h=900
settle_frames=150  # five seconds at the normal speed: the first screen has come up and waits
after_frames=60    # two seconds for the tap to take effect
settle_seconds=6
after_seconds=3

work="$(mktemp -d)"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    # HOLDOUT_SMOKE_PICTURES=DIR keeps the screenshots, to look at what was compared.
    if [[ -n "${HOLDOUT_SMOKE_PICTURES:-}" ]]; then
        mkdir -p "$HOLDOUT_SMOKE_PICTURES"
        cp "$work"/window_*.png "$HOLDOUT_SMOKE_PICTURES"/ 2>/dev/null || true
        [[ -n "${expected_before:-}" ]] && cp "$expected_before" "$HOLDOUT_SMOKE_PICTURES/expected_before.png"
        [[ -n "${expected_after:-}" ]] && cp "$expected_after" "$HOLDOUT_SMOKE_PICTURES/expected_after.png"
        [[ -n "${expected_idle:-}" ]] && cp "$expected_idle" "$HOLDOUT_SMOKE_PICTURES/expected_idle.png"
    fi
    rm -rf "$work"
}
trap finish EXIT

say() { echo "window smoke: $*"; }
fail() {
    say "FAILED: $*"
    for log in "$work"/*.log; do
        [[ -s "$log" ]] && { echo "--- $(basename "$log")"; tail -n 40 "$log"; }
    done
    exit 1
}
drive_run() {  # drive_run NAME < script: runs the windowless game in its own folder
    mkdir -p "$work/$1"
    (cd "$work/$1" && "$drive" --seed 5 --size "${size_w}x${size_h}" --save-dir "$work/$1/save") \
        >"$work/$1.out" 2>"$work/$1.log" || fail "holdout-drive failed on run $1"
}

[[ -x "$game" && -x "$drive" ]] || fail "build $build first (no holdout or holdout-drive there)"

# What the first screen is, in the windowless game: its scene, its picture and its labels.
printf 'wait %d\nstatus\ntexts\nshot before.png\n' "$settle_frames" | drive_run first
scene="$(sed -n 's/^frame=[0-9]* scene=\([^ ]*\) hash=.*/\1/p' "$work/first.out")"
[[ -n "$scene" ]] || fail "the game shows no first scene"
expected_before="$work/first/before.png"

# The same screen a little later without a tap, and with a tap on each label (or the middle of
# the window); keep the tap that changes the picture most against the untouched one, so that
# what the screen does by itself in that time is not taken for the tap's work.
printf 'wait %d\nwait 2\nwait %d\nshot after.png\n' "$settle_frames" "$after_frames" | drive_run idle
expected_idle="$work/idle/after.png"
candidates=("$((size_w / 2)) $((size_h / 2)) the middle of the window")
while read -r left top right bottom label; do
    candidates+=("$(((left + right) / 2)) $(((top + bottom) / 2)) \"$label\"")
done < <(grep -E '^-?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+ ' "$work/first.out" | head -n 24)
best=-1
best_change=0
for i in "${!candidates[@]}"; do
    read -r x y _ <<<"${candidates[$i]}"
    printf 'wait %d\ntap %d %d\nwait %d\nshot after.png\n' "$settle_frames" "$x" "$y" "$after_frames" | drive_run "try$i"
    change="$(rmse "$expected_idle" "$work/try$i/after.png")"
    if less_than "$best_change" "$change"; then
        best=$i
        best_change=$change
    fi
done
((best >= 0)) && less_than 0.01 "$best_change" ||
    fail "no tap on the first screen ($scene) changes its picture"
read -r click_x click_y target <<<"${candidates[$best]}"
expected_after="$work/try$best/after.png"
say "first scene $scene; clicking $target at $click_x,$click_y (changes the picture by $best_change)"

# A virtual display of the game's size.
start_display "$work/xvfb.log" "$size_w" "$size_h" || fail "Xvfb did not start"
pids+=("$display_pid")

SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save" --size "${size_w}x${size_h}" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

if ! window="$(find_window "$game_pid")"; then
    kill -0 "$game_pid" 2>/dev/null && fail "no window appeared within 20 s"
    rc=0
    wait "$game_pid" || rc=$?
    fail "build/holdout ended with code $rc before opening a window"
fi

sleep "$settle_seconds"
import -display "$DISPLAY" -window "$window" "$work/window_before.png"
click "$window" "$click_x" "$click_y"
sleep "$after_seconds"
import -display "$DISPLAY" -window "$window" "$work/window_after.png"
kill -0 "$game_pid" 2>/dev/null || fail "build/holdout ended after the click"

# The window shows a picture, not a flat colour.
spread="$(convert "$work/window_before.png" -colorspace gray -format '%[fx:standard_deviation*1000]' info:)"
less_than 10 "$spread" || fail "the window shows a flat colour (spread $spread/1000)"

# Before the click the window is nearer the first screen than the tap's result; after it, nearer
# the tap's result than the same screen left untouched.
before_to_before="$(rmse "$work/window_before.png" "$expected_before")"
before_to_after="$(rmse "$work/window_before.png" "$expected_after")"
after_to_after="$(rmse "$work/window_after.png" "$expected_after")"
after_to_idle="$(rmse "$work/window_after.png" "$expected_idle")"
say "before: $before_to_before from the first screen, $before_to_after from the tap's result"
say "after:  $after_to_after from the tap's result, $after_to_idle from the untouched screen"
less_than "$before_to_before" "$before_to_after" || fail "before the click the window did not show the first screen"
less_than "$after_to_after" "$after_to_idle" || fail "the click did not change the window as the game says it should"

say "passed: the window showed the first screen and the click changed it as expected"
