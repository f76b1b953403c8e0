#!/usr/bin/env bash
# Every trap and the bed built from their cards, by taps, at the night location 102 of the
# campaign the training leaves, with the traps and the bed researched to level 1 and large
# stocks. One run for each trap, as 102 has a single trap spot: a soldier walks to it at the
# street's end, the trap panel offers all six cards, and the chosen one is built there and
# stands armed. One run for the bed: a warehouse upstairs, then the bed beside it, whose site
# finishes. Checked from the game's listings: the trap panel shows its six cards and the
# chosen card's price, the armed trap stands only after its card was tapped, and the bed's site
# finishes and its price leaves the stock.
# Usage: traps_and_bed.sh HOLDOUT_DRIVE (KEEP=1 keeps its work folder)
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
play_start traps_and_bed
make_campaign "$drive" "$work/base" || fail "the training run failed"
# traps and bed researched; scrap, details, intricate details, materials, machinery
for line in 4 40 41 42 43 44 45 46; do sed -i "${line}s/.*/1/" base/nka.vrk; done
for file in rsa rsab rsac; do
    sed -i -e '2s/.*/2000/' -e '3s/.*/2000/' -e '4s/.*/50/' -e '7s/.*/2000/' -e '8s/.*/500/' "base/$file.vrk"
done

# The night, a soldier sent along the street to the trap spot, and its panel.
to_trap_spot() {
    cat <<'DRIVE'
wait 200
tap-text end day
wait 150
tap 805 730
wait 10
press 300 300
wait 2
move 400 300
wait 2
move 500 300
wait 2
move 600 300
wait 2
move 700 300
wait 10
release
wait 60
tap 172 745
wait 500
tap 172 730
wait 15
tap 1370 835
wait 20
DRIVE
}

# card, armed trap, the stock line the price shows as on the card
traps=(
    "BARRICADE|ob_kolia_A|5 materials"
    "BARBED WIRE|ob_prov_A|5 details"
    "TRAPS|ob_kapkan|1 machinery   3 details"
    "MINE|ob_mina_A|5 details   1 intricate details"
    "ACID|ob_kisl_A|2 machinery   5 details"
    "ELECTRICITY|ob_tesl_A|5 details   1 intricate details"
)
for row in "${traps[@]}"; do
    IFS='|' read -r card armed price <<<"$row"
    name="${armed}"
    rm -rf "save_$name"
    cp -r base "save_$name"
    {
        to_trap_spot
        echo "list $armed"
        echo "texts"
        echo "status"
        echo "tap-text $card"
        echo "wait 500"
        echo "list $armed"
        echo "texts"
        echo "status"
        printf 'tap 1500 835\nwait 20\nshot %s.png\n' "$name"
    } >"$name.drive"
    "$drive" --save-dir "$work/save_$name" "$name.drive" >"$name.out" || fail "$card: the run stopped"
    # Before the tap: the six cards, the card's price, no armed trap; after it, one.
    before="$(awk '/^frame=/ { exit } 1' "$name.out")"
    after="$(awk '/^frame=/ { n++; next } n == 1' "$name.out")"
    for c in BARRICADE "BARBED WIRE" TRAPS MINE ACID ELECTRICITY; do
        grep -q " $c\$" <<<"$before" || fail "$card: the trap panel shows no $c card"
    done
    grep -q " $price\$" <<<"$before" || fail "$card: no card asks \"$price\""
    grep -q "^$armed " <<<"$before" && fail "$card: $armed stands before the card was tapped"
    [[ "$(grep -c "^$armed " <<<"$after")" == 1 ]] || fail "$card: no $armed stands after the card was built"
    echo "$card: built, $armed armed"
done

# The bed: a warehouse at the upper right spot, then the bed at the upper left one. Its site
# shows its progress, and the percentage goes once it stands; the 5 materials it cost are gone.
rm -rf save_bed
cp -r base save_bed
{
    play_part upstairs_warehouse
    cat <<'DRIVE'
wait 700
tap 1500 835
wait 20
tap 419 490
wait 15
tap 1370 835
wait 20
texts
status
tap-text BED
wait 100
texts
status
wait 400
list str_krovat
texts
status
shot bed.png
DRIVE
} >bed.drive
"$drive" --save-dir "$work/save_bed" bed.drive >bed.out || fail "bed: the run stopped"
listing() { awk -v k="$1" '/^frame=/ { n++; next } n == k' bed.out; }
grep -q " BED\$" <<<"$(listing 0)" || fail "bed: the warehouse's build panel shows no BED card"
grep -Eq "^900 8 [0-9]+ 37 2000\$" <<<"$(listing 0)" || fail "bed: the materials were not 2000 before"
grep -Eq '^3[6-9][0-9] 343 [0-9]+ 365 [0-9]+%$' <<<"$(listing 1)" || fail "bed: no site progress shown"
grep -Eq '^3[6-9][0-9] 343 [0-9]+ 365 [0-9]+%$' <<<"$(listing 2)" && fail "bed: the site never finished"
[[ "$(grep -c '^str_krovat ' <<<"$(listing 2)")" == 1 ]] || fail "bed: no bed stands"
grep -Eq "^900 8 [0-9]+ 37 1995\$" <<<"$(listing 2)" || fail "bed: its 5 materials were not paid"
echo "bed: built"
echo "traps_and_bed: every trap and the bed built from their cards"
