#!/usr/bin/env bash
# The late game fought by a fully developed squad, the gift's full form (give_strength in
# tests/play/lib.sh), posted by taps, on seeds 1-3 unless others are given. Each battle starts
# from a DEVELOPMENT START, not from a save the whole-game run left: the campaign that
# whole/dev/b7_start.sh makes from the training's, given the gift, with the records set so that
# the battle is due:
#  - the fifth rescue call's thirty-wave defence at 719 (balance/sos5_defence.drive): the squad
#    marker at 719, the game resuming on the map (chapter 7, chapter state 2 as b7_start leaves
#    them); won when CLAIR's words come;
#  - the sixth chapter's thirty-wave approach at 519 (balance/approach6_defence.drive): story
#    chapter 6, chapter state 0, the marker at 519; won when ALICE's end briefing comes;
#  - the last chapter's first goal, the ship's archives (the chapter's opening talk, then
#    balance/goal10_first.drive): story chapter 10, chapter state 1, the game resuming at its
#    map; won when the goal's win result comes;
#  - the eighth chapter's thirty-wave approach at 811 (balance/approach8_defence.drive): story
#    chapter 8, chapter state 0, the marker at 811, its debris piles cleared; won when ALICE's
#    end briefing comes.
# Each must be won on every seed. Every run prints its seed, its frames and the soldiers standing
# at each listing of the squad (the paused world of a prize card or a dialogue lists none).
# Usage: late_game.sh HOLDOUT_DRIVE [SEEDS...] (KEEP=1 keeps its work folder)
set -euo pipefail
play="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$play/lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shift
seeds=("$@")
((${#seeds[@]})) || seeds=(1 2 3)
play_start "late game"

"$play/whole/dev/b7_start.sh" "$drive" "$work/b7" || fail "the development start was not made"
give_strength "$work/b7"
set_line() { sed -i "${2}s/.*/${3}/" "$1"; }
start() {
    cp -r "$work/b7" "$work/$1"
    set_line "$work/$1/sts.vrk" 1 "$2"
}
# the campaign record: squad marker x and y (values 3 and 4), chapter state (7), story chapter (10)
start sos5 1
set_line "$work/sos5/mps.vrk" 3 1850
set_line "$work/sos5/mps.vrk" 4 500
start approach6 1
for kv in 3:450 4:2950 7:0 10:6; do set_line "$work/approach6/mps.vrk" "${kv%%:*}" "${kv#*:}"; done
start goal10 1010
for kv in 7:1 10:10; do set_line "$work/goal10/mps.vrk" "${kv%%:*}" "${kv#*:}"; done
start approach8 1
for kv in 3:150 4:550 7:0 10:8; do set_line "$work/approach8/mps.vrk" "${kv%%:*}" "${kv#*:}"; done
# The debris piles at 811 are cleared, so that the gatehouse posts the script sends the squad to
# do not hang on what the training's own rolls left there: the pile file holds a flag, then seven
# slots a point in region order (101-111, 201-207, 301-319, 401-417, 601-604, 501-519, 701-719,
# 801-811), and 811 is the 107th point, lines 744 to 750.
for line in $(seq 744 750); do set_line "$work/approach8/ldshkf.vrk" "$line" 0; done
cp "$play/balance/sos5_defence.drive" "$work/sos5.drive"
cp "$play/balance/approach6_defence.drive" "$work/approach6.drive"
cp "$play/balance/approach8_defence.drive" "$work/approach8.drive"
cat "$play/story/last_chapter_opening.drive" "$play/balance/goal10_first.drive" >"$work/goal10.drive"

# fight BATTLE SEED WON_TEXT WHAT: plays the battle on a copy of its start and prints its figures.
fight() {
    local out="$work/$1_$2.out" standing frames
    cp -r "$work/$1" "$work/$1_$2"
    "$drive" --seed "$2" --save-dir "$work/$1_$2" "$work/$1.drive" >"$out" 2>&1 ||
        fail "$4, seed $2: the script stopped: $(tail -n 1 "$out")"
    standing=$(awk '/^frame=/ { if (n++) printf "%d ", c; c = 0 } /^ob_Unit_A / { c++ } END { printf "%d", c }' "$out")
    frames=$(awk -v won="$3" '/^frame=/ { f = $1; sub("frame=", "", f) } index($0, won) { print f; exit }' "$out")
    [[ -n "$frames" ]] || fail "$4, seed $2: lost (soldiers standing at each listing: $standing)"
    echo "late_game: $4, seed $2: won by frame $frames; soldiers standing at each listing: $standing"
}
for seed in "${seeds[@]}"; do
    fight sos5 "$seed" "So close" "the thirty-wave defence at 719"
    fight approach6 "$seed" "We'll call when we need you" "the sixth chapter's thirty-wave approach at 519"
    fight goal10 "$seed" "task is accomplished" "the last chapter's first goal"
    fight approach8 "$seed" "Thanks, ALICE. We'll call" "the eighth chapter's thirty-wave approach at 811"
done
