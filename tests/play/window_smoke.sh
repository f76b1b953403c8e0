#!/usr/bin/env bash
# Starts the real game on a virtual display, clicks where the game draws its first text,
# and checks that the picture shows something and changed after the click.
# Usage: window_smoke.sh [BUILD_DIR]. Exits 0 when it passed, 77 (skipped) while the game has
# no scene to show or its program does not open a window yet, and 1 on a failure.
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
game="$build/holdout"
drive="$build/holdout-drive"
size_w=1600
size_h=900

work="$(mktemp -d)"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

say() { echo "window smoke: $*"; }
skip() {
    say "SKIPPED: $*"
    exit 77
}
fail() {
    say "FAILED: $*"
    for log in "$work"/*.log; do
        [[ -s "$log" ]] && { echo "--- $(basename "$log")"; tail -n 40 "$log"; }
    done
    exit 1
}

[[ -x "$game" && -x "$drive" ]] || fail "build $build first (no holdout or holdout-drive there)"

# Ask the windowless game what the first screen holds: its scene, and where its first text is.
printf 'wait 60\nstatus\ntexts\n' | "$drive" --size "${size_w}x${size_h}" --save-dir "$work/drive-save" \
    >"$work/drive.out" 2>"$work/drive.log" || fail "holdout-drive could not run the first screen"
scene="$(sed -n 's/^frame=[0-9]* scene=\([^ ]*\) hash=.*/\1/p' "$work/drive.out")"
[[ -n "$scene" ]] || skip "the game has no first scene to show yet"

click_x=$((size_w / 2))
click_y=$((size_h / 2))
read -r left top right bottom label < <(grep -E '^-?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+ ' "$work/drive.out" | head -n 1) || true
if [[ -n "${label:-}" ]]; then
    click_x=$(((left + right) / 2))
    click_y=$(((top + bottom) / 2))
    say "first scene $scene; clicking on \"$label\" at $click_x,$click_y"
else
    say "first scene $scene draws no text; clicking the middle of the window"
fi

# A virtual display of exactly the game's size; it tells us its number.
Xvfb -displayfd 3 -screen 0 "${size_w}x${size_h}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save" --size "${size_w}x${size_h}" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

window=""
for _ in $(seq 200); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        rc=0
        wait "$game_pid" || rc=$?
        [[ $rc -eq 0 ]] && skip "build/holdout ends without opening a window"
        fail "build/holdout ended with code $rc before opening a window"
    fi
    window="$(xdotool search --onlyvisible --name '.' 2>/dev/null | head -n 1 || true)"
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || fail "no window appeared within 20 s"

sleep 2
import -display "$DISPLAY" -window root "$work/before.png"
xdotool mousemove --window "$window" "$click_x" "$click_y"
sleep 0.2
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1
sleep 1.5
import -display "$DISPLAY" -window root "$work/after.png"
kill -0 "$game_pid" 2>/dev/null || fail "build/holdout ended after the click"

# The first screen is a picture, not an empty window: its colours vary.
spread="$(convert "$work/before.png" -colorspace gray -format '%[fx:standard_deviation*1000]' info:)"
awk -v s="$spread" 'BEGIN { exit !(s > 10) }' || fail "the first screen is a flat colour (spread $spread/1000)"

# The click changed the picture: at least 0.2% of the pixels differ beyond a small fuzz.
changed="$(compare -metric AE -fuzz 3% "$work/before.png" "$work/after.png" null: 2>&1 || true)"
changed="${changed%% *}"
min_changed=$((size_w * size_h / 500))
awk -v c="$changed" -v m="$min_changed" 'BEGIN { exit !(c + 0 >= m) }' ||
    fail "the click changed $changed pixels, fewer than $min_changed"

say "passed: the first screen shows a picture and the click changed $changed pixels"
