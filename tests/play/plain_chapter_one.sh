#!/usr/bin/env bash
# The first chapter's fragments of the whole game (tests/play/whole/11_* to 15_*) played as a
# plain player, without the gift of stock and strong soldiers, from the campaign the training
# leaves, on seeds 1-3 unless others are given. Where the plain player plays a day otherwise
# than the gifted run (tending the wounded, ending a day's fragment at the next map bar), his
# own fragment in tests/play/plain/ takes the place of the one of the same name. Each seed prints the runner's figures (waves
# held and soldiers standing in each battle); where a fragment stops, its lines up to the
# stop are played again from the save before it, sampled every 600 frames, to show how far
# that battle went: the last wave shown and the soldiers standing in the last sample that
# named any. The run fails unless the first night holds on most seeds.
# Usage: plain_chapter_one.sh HOLDOUT_DRIVE [SEEDS...]
set -euo pipefail
play_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$play_dir/lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shift
seeds=("$@")
((${#seeds[@]})) || seeds=(1 2 3)
play_start plain_chapter_one
# stock_and_health FOLDER: the fuel, medications and first aid in stock (the resources record's
# values 10, 9, 17 and 21) and the eight soldiers' health (the squad record's soldier blocks, 37
# values a soldier from line 25, health the third).
stock_and_health() {
    local n health=""
    for n in 0 1 2 3 4 5 6 7; do health="$health $(sed -n "$((27 + n * 37))p" "$1/otr1.vrk")"; done
    echo "fuel $(sed -n 10p "$1/rsa.vrk"), medications $(sed -n 9p "$1/rsa.vrk"), bandages $(sed -n 17p "$1/rsa.vrk"), small kits $(sed -n 21p "$1/rsa.vrk"); health$health"
}
# The chapter's fragments, each the plain player's own where he has one.
mkdir -p "$work/fragments"
for file in "$play_dir"/whole/1[1-5]_*.drive "$play_dir"/plain/1[1-5]_*.drive; do
    ln -sf "$file" "$work/fragments/$(basename "$file")"
done
first_nights=0
for seed in "${seeds[@]}"; do
    save="$work/save_$seed"
    make_campaign "$drive" "$save"
    result="played through the first chapter"
    for file in "$work"/fragments/*.drive; do
        name="$(basename "$file" .drive)"
        rm -rf "$work/before" && cp -r "$save" "$work/before"
        if WHOLE_SEED="$seed" WHOLE_NO_GIFT=1 WHOLE_FRAGMENTS="$work/fragments" WHOLE_LAST="$name" WHOLE_SAVES="$work/kept" \
            "$play_dir/whole_game.sh" "$drive" "$name" "$save" >"$work/out" 2>&1; then
            grep -v 'fragments played' "$work/out" | sed "s/^/plain_chapter_one: seed $seed: /"
            echo "plain_chapter_one: seed $seed:   after it: $(stock_and_health "$save")"
            [[ "$name" == 11_* ]] && first_nights=$((first_nights + 1))
            continue
        fi
        grep -v 'FAILED' "$work/out" | sed "s/^/plain_chapter_one: seed $seed: /"
        line="$(grep -o "^$name.drive:[0-9]*" "$work/out" | head -n 1 | cut -d: -f2)"
        {
            head -n $((${line:-1} - 1)) "$file"
            samples 60 600 'list ob_Unit_A
texts'
        } >"$work/replay.drive"
        "$drive" --seed "$seed" --save-dir "$work/before" "$work/replay.drive" >"$work/replay.out" 2>&1 || true
        awk '/^frame=/ { scene = $2; n = 0; next } /^ob_Unit_A / { n++; standing = n; where = scene }
            match($0, /(wave [0-9]+\/[0-9]+|[0-9]+ \([0-9]+\/[0-9]+\))$/) { wave = substr($0, RSTART) }
            END { printf "  the battle went on to \"%s\"; %d soldiers stood in the last sample that named any (%s)\n",
                  wave, standing, where }' "$work/replay.out" | sed "s/^/plain_chapter_one: seed $seed: /"
        result="stopped in $name"
        break
    done
    echo "plain_chapter_one: seed $seed: $result"
done
((2 * first_nights > ${#seeds[@]})) || fail "the plain player held the first night on $first_nights of ${#seeds[@]} seeds"
echo "plain_chapter_one: the first night held on $first_nights of ${#seeds[@]} seeds"
