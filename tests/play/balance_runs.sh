#!/usr/bin/env bash
# The game's balance, measured by scripted play from the campaign the training leaves
# (tests/play/lib.sh), on seeds 1-3 unless others are given:
#  - left alone: a starting squad at point 402 (level 5, aggression 250) that calls the first
#    wave at once and does nothing more loses on every seed, and the defeat's evacuation takes
#    it home to the squad hall;
#  - a plain player: the first night at 102 with the stock weapons, posts manned and a
#    warehouse built, holds the ten waves that open the exit on most seeds;
#  - a fully developed squad (the gift's full form, tests/play/lib.sh) at point 806 (level 10,
#    aggression 500), posts manned, no walls: its waves come, and its figures are printed (lost,
#    or still fighting when the script ends).
# Every run prints its figures: seed, the last wave shown, the frame the tenth wave was held,
# soldiers standing then, and the frame the last soldier was seen.
# Usage: balance_runs.sh HOLDOUT_DRIVE [SEEDS...]
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
shift
seeds=("$@")
((${#seeds[@]})) || seeds=(1 2 3)
play="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "balance_runs: $*"
    exit 1
}
set_line() { sed -i "${2}s/.*/${3}/" "$1"; }

# play RUN SEED: plays balance/RUN.drive on the prepared save folder $work/RUN_SEED.
play() {
    "$drive" --seed "$2" --save-dir "$work/$1_$2" "$play/balance/$1.drive" >"$work/$1_$2.out" ||
        fail "$1, seed $2: the script stopped"
}
# Figures of a run's printout: the last wave shown, the frame of the first listing after the
# tenth wave was held (0 if never) with the soldiers standing at it, and the frame of the last
# listing that still showed a soldier.
figures() {
    local out="$1"
    wave=$(grep -oE 'wave [0-9]+/[0-9]+' "$out" | tail -n 1 || true)
    read -r held standing < <(awk '/^frame=/ { f = $1; sub("frame=", "", f); if (h) { print f, c; done = 1; exit } }
        /^ob_Unit_A / { c++ } /^frame=/ { c = 0 } / \(10\/15\)$/ { h = 1 }
        END { if (!done) print 0, 0 }' "$out")
    fell=$(awk '/^frame=/ { f = $1; sub("frame=", "", f) } /^ob_Unit_A / { last = f } END { print last + 0 }' "$out")
    at_end=$(awk '/^frame=/ { c = 0 } /^ob_Unit_A / { c++ } END { print c + 0 }' "$out")
}

for seed in "${seeds[@]}"; do
    save="$work/left_alone_$seed"
    make_campaign "$drive" "$save"
    # the squad marker's x and y, the campaign record's 3rd and 4th values: point 402
    set_line "$save/mps.vrk" 3 5400
    set_line "$save/mps.vrk" 4 1850
    play left_alone "$seed"
    out="$work/left_alone_$seed.out"
    grep -q '^frame=[0-9]* scene=rm_maps_402 ' "$out" || fail "seed $seed: 'end day' did not lead into point 402"
    counts=$(awk '/^frame=/ { if (n) print c; n = 1; c = 0 } /^ob_Unit_A / { c++ }' "$out")
    [[ "$(tail -n 1 <<<"$counts")" == 0 ]] || fail "left alone, seed $seed: soldiers still stand at the end"
    grep -q '^frame=[0-9]* scene=rm_Sheld_Osn ' "$out" || fail "left alone, seed $seed: the evacuation did not reach the shelter"
    grep -q ' awaiting' "$out" || fail "left alone, seed $seed: the squad does not wait in the squad hall"
    figures "$out"
    echo "balance_runs: left alone at 402, seed $seed: lost in ${wave:-the quiet start}, last soldier seen at frame $fell"
done

held_nights=0
for seed in "${seeds[@]}"; do
    make_campaign "$drive" "$work/plain_night_$seed"
    play plain_night "$seed"
    figures "$work/plain_night_$seed.out"
    ((held > 0)) && held_nights=$((held_nights + 1))
    echo "balance_runs: plain first night at 102, seed $seed: ten waves held by frame $held with $standing of 8 standing; last shown ${wave:-none}"
done
((2 * held_nights > ${#seeds[@]})) || fail "the plain player held the first night on $held_nights of ${#seeds[@]} seeds"

for seed in "${seeds[@]}"; do
    save="$work/developed_night_$seed"
    make_campaign "$drive" "$save"
    # point 806
    set_line "$save/mps.vrk" 3 450
    set_line "$save/mps.vrk" 4 650
    give_strength "$save"
    play developed_night "$seed"
    out="$work/developed_night_$seed.out"
    grep -q '^frame=[0-9]* scene=rm_maps_806 ' "$out" || fail "developed, seed $seed: 'end day' did not lead into point 806"
    grep -qE 'wave [0-9]+/[0-9]+|Evacuate to the shelter' "$out" || fail "developed, seed $seed: no wave came"
    figures "$out"
    result="lost"
    grep -q 'Evacuate to the shelter' "$out" || result="still fighting at the script's end with $at_end of 8 standing"
    ((held > 0)) && result="held ten waves by frame $held with $standing of 8 standing"
    echo "balance_runs: developed squad at 806, seed $seed: $result; last shown ${wave:-none}, last soldier seen at frame $fell"
done
