#!/usr/bin/env bash
# The game's balance at its two ends, measured by scripted play from the campaign the training
# leaves (tests/play/from_save/after_training):
#  - a starting squad at a level-5 point (402: level 5, aggression 250) that calls the first
#    wave at once and does nothing more loses, on every seed tried, and the defeat's evacuation
#    takes it home;
# Each run prints its figures: the seed, the wave reached and the frame the last soldier fell.
# Usage: balance_runs.sh HOLDOUT_DRIVE [SEEDS...]
set -euo pipefail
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

for seed in "${seeds[@]}"; do
    save="$work/alone_$seed"
    cp -r "$play/from_save/after_training" "$save"
    # the squad marker's x and y, the campaign record's 3rd and 4th values: point 402
    set_line "$save/mps.vrk" 3 5400
    set_line "$save/mps.vrk" 4 1850
    out="$work/alone_$seed.out"
    "$drive" --seed "$seed" --save-dir "$save" "$play/balance/left_alone.drive" >"$out" ||
        fail "seed $seed: the lost night did not run to its evacuation"
    grep -q '^frame=[0-9]* scene=rm_maps_402 ' "$out" || fail "seed $seed: 'end day' did not lead into point 402"
    # soldiers standing at each listing, in order
    counts=$(awk '/^frame=/ { if (n) print c; n = 1; c = 0 } /^ob_Unit_A / { c++ }' "$out")
    [[ "$(tail -n 1 <<<"$counts")" == 0 ]] || fail "seed $seed: soldiers still stand at the end"
    fell=$(awk '/^frame=/ { f = $1; sub("frame=", "", f) } /^ob_Unit_A / { last = f } END { print last + 0 }' "$out")
    wave=$(grep -oE 'wave [0-9]+/5' "$out" | sort -u | tail -n 1 || true)
    grep -q '^frame=[0-9]* scene=rm_Sheld_Osn ' "$out" || fail "seed $seed: the evacuation did not reach the shelter"
    grep -q ' awaiting' "$out" || fail "seed $seed: the squad does not wait in the squad hall"
    echo "balance_runs: left alone at 402, seed $seed: lost in ${wave:-the quiet start}, last soldier seen at frame $fell"
done
