#!/usr/bin/env bash
# The first chapter of the whole game (tests/play/whole/11_* to 15_*) played as a plain player,
# without the gift of stock and strong soldiers, from the campaign the training leaves, on seeds
# 1-3 unless others are given. Where the plain player plays a day otherwise than the gifted run,
# his own fragment in tests/play/plain/ takes the place of the one of the same name: at 102 he
# builds a command centre and researches there the pointed sticks and the wooden fortifications, builds
# the walls at 102, 105 and 109 with a barricade of pointed sticks in front of each (upgraded
# once at 109), tends his wounded from the backpack before the first wave at 105 and 109 and in
# the pauses between the groups of waves at 109 (where the approach is played in three
# fragments, each group's snapshot relaunched, so that the wounded are tended as it left them),
# keeps his soldiers away from the side the monsters come from, ends each day's fragment at the
# next map bar, and on the chapter map wins ALICE's extra task before the gate, which makes the
# gate easier; in that battle he spends the details at each soldier's menu on a class and, as
# far as they go, a better rifle; the gate is a fragment of its own, where he first tends the
# wounded that battle left, then puts one soldier at the radio set and one at the power board,
# mans the post on the low roof that fires down on the street the horde comes along, the two
# posts of the radio set's floor beyond the ladder's head and the ground floor's building spot
# and posts beyond the ladder, and puts up no wall across the street; every 150 frames he sets
# a worker whom a blow has stopped to work again and gives the four beyond the ladder a grenade
# and explosive rounds from the backpack when they have none, while the stock lasts; there each
# soldier is picked by his number and every post tapped with the view dragged to it (the
# fragment's '#! repeat N' ... '#! end repeat' lines are played N times over; the soldier menu
# offers no skills in the first chapter, so the level points the soldiers earn there wait for
# the second). Each seed
# prints the runner's figures (waves held and soldiers standing in each battle) and, after each
# fragment, the fuel, the medical stock and the soldiers' health; where a fragment stops, its
# lines up to the stop are played again from the save before it, sampled every 600 frames, to
# show how far that battle went: the last wave shown and the soldiers standing in the last
# sample that named any, and the work done at its goal elements. The last line counts the seeds that held the first
# night, reached and held the approach, and began the second chapter. The run fails unless the
# first night holds, the road takes the squad to the approach at 109, the approach holds and the
# second chapter begins, each on most seeds.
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
# values a soldier from line 25, health the third); in a battle left at its snapshot (the
# settings record's battle resume state, its 19th value, 777) the snapshot's own records.
stock_and_health() {
    local n health="" squad="$1/otr1.vrk" stock="$1/rsa.vrk" where=""
    if [[ "$(sed -n 19p "$1/sts.vrk")" == 777 ]]; then
        squad="$1/otr.btl" stock="$1/rsa.btl" where=" (the battle's snapshot)"
    fi
    for n in 0 1 2 3 4 5 6 7; do health="$health $(sed -n "$((27 + n * 37))p" "$squad")"; done
    echo "fuel $(sed -n 10p "$stock"), medications $(sed -n 9p "$stock"), bandages $(sed -n 17p "$stock"), small kits $(sed -n 21p "$stock"); health$health$where"
}
# The chapter's fragments, each the plain player's own where he has one.
mkdir -p "$work/sources" "$work/fragments"
for file in "$play_dir"/whole/1[1-5]_*.drive "$play_dir"/plain/1[1-5]_*.drive; do
    ln -sf "$file" "$work/sources/$(basename "$file")"
done

# tend_the_wounded SQUAD STOCK: the drive lines with which the plain player tends his soldiers
# from the backpack once they stand at their posts, as the soldier panel shows them (the
# squad record SQUAD's health, infection and bleeding, health raised to 5 by the end of the
# day; in a battle resumed from its snapshot, the snapshot's squad and stock records):
# bandages until the bleeding is below 50, where it stops by itself; analgesics until the
# infection is below 60, where it stops costing health; and the small first aid kits (10
# health, and 10 less of both) to those below 10 health, who fight at half speed, the weakest
# first. The stock is the resources record STOCK's: bandages 17, analgesics 18, small kits 21.
# Given "group", the soldiers still stand in the group at the battle's start, where a tap at
# a soldier's feet misses him: each is tapped above his feet, where the group's own taps land;
# and there every soldier stands, those who fell in the last battle too (the squad comes back
# whole to the chapter map's next battle, with health raised to 5), while elsewhere the record
# names those who fell as out of the battle.
tend_the_wounded() {
    local squad="$1" stock="$2" offset="" all=0
    [[ "${3:-}" != group ]] || { offset=" 0 -35" && all=1; }
    awk -v offset="$offset" -v all="$all" -v bandages="$(sed -n 17p "$stock")" -v analgesics="$(sed -n 18p "$stock")" -v kits="$(sed -n 21p "$stock")" '
        { v[NR] = $1 }
        END {
            # only the soldiers present stand in the scene; each is tapped by his number
            for (n = 1; n <= 8; ++n) {
                b = 25 + (n - 1) * 37
                hp[n] = v[b + 2] < 5 ? 5 : v[b + 2]; zd[n] = v[b + 6]; kt[n] = v[b + 8]
                if (v[b] == 1 || all) here[n] = 1; else hp[n] = 100
            }
            # the kits first, to the weakest, as far as they go
            for (k = 0; k < kits; ++k) {
                low = 0
                for (n = 1; n <= 8; ++n) if (hp[n] < 10 && !kit[n] && (!low || hp[n] < hp[low])) low = n
                if (!low) break
                kit[low] = 1; hp[low] += 10; zd[low] -= 10; kt[low] -= 10
            }
            for (n = 1; n <= 8; ++n) {
                nb = 0; na = 0
                while (kt[n] >= 50 && bandages > 0) { kt[n] -= 10; bandages--; nb++ }
                while (zd[n] >= 60 && analgesics > 0) { zd[n] -= 10; analgesics--; na++ }
                if (!here[n] || (!nb && !na && !kit[n])) continue
                printf "tap-object 1 ob_Unit_A sold_N=%d%s\nwait 10\ntap 1080 835\nwait 30\n", n, offset
                if (kit[n]) printf "tap 1140 710\nwait 10\n"
                for (i = 0; i < nb; ++i) printf "tap 600 710\nwait 10\n"
                for (i = 0; i < na; ++i) printf "tap 780 710\nwait 10\n"
                printf "tap 1500 835\nwait 10\ntap 1500 835\nwait 20\n"
            }
        }' "$squad"
}
# promote [rifle]: the drive lines with which the plain player, his soldier's bar open, spends
# the details (the resources record's value 3, counted down in $details) at the soldier menu:
# ARMOR, the heavy infantry class (20: armour 25, for 40 % of his speed) and, given "rifle"
# and 35 details left, the assault rifle AV-1R of that class's weapon row, researched with one
# tap and carried with the next; then the menu's CANCEL, which leaves him selected.
promote() {
    echo "tap 1220 835"
    echo "wait 20"
    ((details >= 20)) || { echo "tap-text CANCEL" && echo "wait 20" && return; }
    printf 'tap-text ARMOR\nwait 30\ntap-text heavy infantry\nwait 30\n'
    details=$((details - 20))
    if [[ "${1:-}" == rifle ]] && ((details >= 35)); then
        printf 'tap 1290 769\nwait 10\ntap 1290 769\nwait 10\n'
        details=$((details - 35))
    fi
    printf 'tap-text CANCEL\nwait 20\n'
}
first_nights=0 approaches=0 approaches_held=0 chapter_two=0
for seed in "${seeds[@]}"; do
    save="$work/save_$seed"
    make_campaign "$drive" "$save"
    result="played through the first chapter"
    for source in "$work"/sources/*.drive; do
        name="$(basename "$source" .drive)"
        rm -rf "$work/before" && cp -r "$save" "$work/before"
        # the fragment as played: one that tends the wounded gets its lines for the soldiers as
        # they stand now
        file="$work/fragments/$name.drive"
        details="$(sed -n 3p "$save/rsa.vrk")" && details="${details%%.*}"
        repeat=0 block=()
        while IFS= read -r line; do
            # the lines between '#! repeat N' and '#! end repeat' are played N times over
            if ((repeat)); then
                if [[ "$line" == '#! end repeat' ]]; then
                    for ((i = 0; i < repeat; ++i)); do printf '%s\n' "${block[@]}"; done
                    repeat=0 block=()
                else
                    block+=("$line")
                fi
                continue
            fi
            case "$line" in
            '#! repeat '*) repeat="${line#'#! repeat '}" ;;
            '#! tend the wounded') tend_the_wounded "$save/otr1.vrk" "$save/rsa.vrk" ;;
            '#! tend the wounded in battle') tend_the_wounded "$save/otr.btl" "$save/rsa.btl" ;;
            '#! tend the wounded in the group') tend_the_wounded "$save/otr1.vrk" "$save/rsa.vrk" group ;;
            '#! promote') promote ;;
            '#! promote with a rifle') promote rifle ;;
            *) echo "$line" ;;
            esac
        done <"$source" >"$file"
        if WHOLE_SEED="$seed" WHOLE_NO_GIFT=1 WHOLE_FRAGMENTS="$work/fragments" WHOLE_LAST="$name" WHOLE_SAVES="$work/kept" \
            "$play_dir/whole_game.sh" "$drive" "$name" "$save" >"$work/out" 2>&1; then
            grep -v 'fragments played' "$work/out" | sed "s/^/plain_chapter_one: seed $seed: /"
            echo "plain_chapter_one: seed $seed:   after it: $(stock_and_health "$save")"
            [[ "$name" == 11_* ]] && first_nights=$((first_nights + 1))
            [[ "$name" == 13_approach ]] && approaches=$((approaches + 1))
            [[ "$name" == 13_approach_resumed_again ]] && approaches_held=$((approaches_held + 1))
            [[ "$name" == 15_shelter_gate && "$(sed -n 10p "$save/mps.vrk")" == 2 ]] && chapter_two=$((chapter_two + 1))
            continue
        fi
        # the road got the squad to the farmhouse, whatever became of the battle there
        [[ "$name" == 13_approach ]] && grep -q 'rm_maps_109' "$work/out" && approaches=$((approaches + 1))
        grep -v 'FAILED' "$work/out" | sed "s/^/plain_chapter_one: seed $seed: /"
        line="$(grep -o "^$name.drive:[0-9]*" "$work/out" | head -n 1 | cut -d: -f2)"
        {
            head -n $((${line:-1} - 1)) "$file"
            samples 60 600 'list ob_Unit_A
list ob_osn_miss_el prc_str tm_str
texts'
        } >"$work/replay.drive"
        "$drive" --seed "$seed" --save-dir "$work/before" "$work/replay.drive" >"$work/replay.out" 2>&1 || true
        # a goal element's work: its progress and the frames it needs (prc_str, tm_str)
        awk '/^frame=/ { scene = $2; n = 0; next } /^ob_Unit_A / { n++; standing = n; where = scene }
            / prc_str=/ { p = $6; t = $7; sub("prc_str=", "", p); sub("tm_str=", "", t); if (!($1 in work)) order[++k] = $1; work[$1] = p " of " t }
            match($0, /(wave [0-9]+\/[0-9]+|[0-9]+ \([0-9]+\/[0-9]+\))$/) { wave = substr($0, RSTART) }
            END { printf "  the battle went on to \"%s\"; %d soldiers stood in the last sample that named any (%s)\n",
                  wave, standing, where
                  for (i = 1; i <= k; ++i) printf "  work done at %s: %s frames\n", order[i], work[order[i]] }' "$work/replay.out" |
            sed "s/^/plain_chapter_one: seed $seed: /"
        result="stopped in $name"
        break
    done
    echo "plain_chapter_one: seed $seed: $result; day $(sed -n 1p "$save/rsa.vrk"), story chapter $(sed -n 10p "$save/mps.vrk")"
done
echo "plain_chapter_one: of ${#seeds[@]} seeds, the first night held on $first_nights, the squad reached the approach" \
    "at 109 on $approaches and held it on $approaches_held, and the second chapter began on $chapter_two"
((2 * first_nights > ${#seeds[@]})) || fail "the plain player held the first night on $first_nights of ${#seeds[@]} seeds"
((2 * approaches > ${#seeds[@]})) || fail "the plain player reached the approach at 109 on $approaches of ${#seeds[@]} seeds"
((2 * approaches_held > ${#seeds[@]})) || fail "the plain player held the approach at 109 on $approaches_held of ${#seeds[@]} seeds"
((2 * chapter_two > ${#seeds[@]})) || fail "the plain player began the second chapter on $chapter_two of ${#seeds[@]} seeds"
