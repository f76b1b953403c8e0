#!/usr/bin/env bash
# DEVELOPMENT TRIAL, not part of the whole-game run: the fifth rescue call's thirty-wave
# defence at 719 by the gift's squad, on seeds 1-3 or those given, from the development start
# (b7_start.sh) with the squad set down at 719, so that "end day" leads into the battle.
# Prints, per seed, the soldiers standing at each listing (before the first wave, once it is called, at each group's prize cards, where
# the paused world lists none, and after each choice), and whether CLAIR's words came.
# Usage: sos5_trial.sh HOLDOUT_DRIVE [SEEDS...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shift
seeds=("$@")
((${#seeds[@]})) || seeds=(1 2 3)
play_start sos5_trial
"$here/b7_start.sh" "$drive" "$work/start"
give_strength "$work/start"
# the squad marker at 719 (the campaign record's 3rd and 4th values), the game resuming on the map
sed -i -e '3s/.*/1850/' -e '4s/.*/500/' "$work/start/mps.vrk"
sed -i '1s/.*/1/' "$work/start/sts.vrk"
for seed in "${seeds[@]}"; do
    cp -r "$work/start" "$work/$seed"
    rc=0
    "$drive" --seed "$seed" --save-dir "$work/$seed" "$here/sos5_trial.drive" >"$work/$seed.out" 2>&1 || rc=$?
    # each group's end: the prize cards, then a listing of the squad once the battle goes on
    fronts=$(awk '/^frame=/ { if (n) printf "%d ", c; c = 0; n++ } /^ob_Unit_A / { c++ } END { printf "%d", c }' "$work/$seed.out")
    if grep -q "So close" "$work/$seed.out"; then result="held the thirty waves"; else result="lost"; fi
    echo "sos5_trial: seed $seed: $result; soldiers standing at each listing: $fronts (exit $rc)"
done
