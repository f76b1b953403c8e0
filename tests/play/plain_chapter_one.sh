#!/usr/bin/env bash
# The first chapter's fragments of the whole game (tests/play/whole/11_* to 15_*) played as a
# plain player, without the gift of stock and strong soldiers, from the campaign the training
# leaves, on seeds 1-3 unless others are given. Each seed prints the runner's figures (waves
# held and soldiers standing in each battle) and the fragment where it stopped, if it did.
# The run fails unless the first night holds on most seeds.
# Usage: plain_chapter_one.sh HOLDOUT_DRIVE [SEEDS...]
set -euo pipefail
play_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$play_dir/lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shift
seeds=("$@")
((${#seeds[@]})) || seeds=(1 2 3)
play_start plain_chapter_one
first_nights=0
for seed in "${seeds[@]}"; do
    make_campaign "$drive" "$work/save_$seed"
    result="played through the first chapter"
    WHOLE_SEED="$seed" WHOLE_NO_GIFT=1 WHOLE_LAST=15 WHOLE_SAVES="$work/kept" \
        "$play_dir/whole_game.sh" "$drive" 11 "$work/save_$seed" >"$work/seed_$seed.out" 2>&1 ||
        result="stopped: $(grep -o 'FAILED: [0-9a-z_]* stopped' "$work/seed_$seed.out" | cut -d' ' -f2)"
    sed "s/^/plain_chapter_one: seed $seed: /" "$work/seed_$seed.out" | grep -v 'FAILED\|fragments played'
    echo "plain_chapter_one: seed $seed: $result"
    grep -q '^11_first_night: [0-9]* frames' "$work/seed_$seed.out" && first_nights=$((first_nights + 1))
done
((2 * first_nights > ${#seeds[@]})) || fail "the plain player held the first night on $first_nights of ${#seeds[@]} seeds"
echo "plain_chapter_one: the first night held on $first_nights of ${#seeds[@]} seeds"
