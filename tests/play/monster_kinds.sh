#!/usr/bin/env bash
# Every kind of monster and every mutation, in one long night at location 102 held by a strong
# squad, all by taps: the soldiers go to their posts, the game runs at triple speed, each group's
# first prize card is taken and the next wave is called at once, for some fifty waves. Every
# ten frames the monsters and their bodies are listed with their fields. Checked from those
# listings and from what was drawn:
#  - light, medium and heavy monsters, each mutation class (plain, mutant, spiked mutant, brute
#    and the crawler a brute may turn into) and the special monster all come;
#  - spiked forearms and shins are drawn;
#  - a raging monster walks at twice its speed and tweens half as fast again;
#  - the flamethrowers set monsters burning, and the burnt ones leave charred bodies;
#  - the dead fall as ragdolls.
# Then a second night with the training's squad as it came out, four of its soldiers sent to the
# rooms upstairs and the other four left standing below: once those have fallen, the monsters
# find the soldiers on the other floor, climb the ladder to them and strike them there, and the
# fallen who are not revived rise as monsters.
# Setup, in the records the training leaves: the one named gift (give_strength), then the map
# place set to point 303 (level 3, aggression 150), the easiest difficulty, and the OG-10
# flamethrower as soldiers 1 and 2's main weapon (series code 10101).
# Usage: monster_kinds.sh HOLDOUT_DRIVE (KEEP=1 keeps its work folder)
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
play_start "monster kinds"

make_campaign "$drive" "$work/save" || fail "the training run stopped"
give_strength "$work/save"
at_point_303_easiest "$work/save"
# each soldier's main weapon is the series code of his third slot in the squad record
for n in 1 2; do sed -i "$((42 + (n - 1) * 37))s/.*/10101/" "$work/save/otr1.vrk"; done

{
    play_part posts_102
    echo "tap 1349 835" # triple speed
    echo "tap 1349 835"
    echo "wait 3"
    echo "tap 147 835" # the next wave
    for ((i = 1; i <= 6000; ++i)); do
        echo "wait 10"
        echo "list ob_Vrag_A pm_tip_un mytant DZomb Cik_Ak aktiv_AGR sk x_VTM Eff_OSD"
        echo "list ob_Vrag_D Kislot"
        if ((i % 10 == 0)); then
            echo "sprites r_mn_ship"
            echo "tap 650 300" # a prize card, when they are shown
            echo "wait 3"
            echo "tap 147 835"
        fi
    done
    echo "texts"
} >night.drive
"$drive" --size 2100x900 --save-dir "$work/save" night.drive >night.out || fail "the night did not run to its end"

seen() { grep -qE "$1" night.out; }
for kind in 1 2 3; do
    seen "^obV_M.* pm_tip_un=$kind " || fail "no monster of kind $kind came"
done
for m in 1 2 3 4 5; do
    seen "^obV_M.* mytant=$m " || fail "no monster of mutation class $m came"
done
seen "^obV_M.* DZomb=1 " || fail "no special monster came"
seen '^r_mn_ship_[lp] ' || fail "no spiked limb was drawn"
# rage: speed percentage 100 more (acid may add to it) and the tween half as fast again
awk '/^obV_M.* aktiv_AGR=1 / { for (i = 6; i <= NF; ++i) { split($i, kv, "="); f[kv[1]] = kv[2] }
        if (f["sk"] >= 200 && f["x_VTM"] == 1.5) found = 1 }
     END { exit !found }' night.out || fail "no raging monster went at twice its speed"
seen '^obV_M.* Eff_OSD=[1-9]' || fail "no monster was set burning"
seen '^ob_Vrag_D .* Kislot=2$' || fail "no burnt monster left a charred body"
seen '^ob_Vrag_D ' || fail "no monster fell as a ragdoll"
# the battle bar's last count: "wave N/M" during a wave, "S (N/M)" between them
waves=$(grep -oE ' wave [0-9]+/| \([0-9]+/[0-9]+\)$' night.out | tail -1 | grep -oE '[0-9]+' | head -1 || true)
((${waves:-0} >= 20)) || fail "the night reached wave ${waves:-0}, not 20"

# The second night: the soldiers at the start are tapped one by one and sent to the four rooms
# upstairs.
make_campaign "$drive" "$work/climb" || fail "the training run stopped"
at_point_303_easiest "$work/climb"
{
    echo "wait 100"
    echo "scene rm_maps_102"
    echo "wait 60"
    rooms=(650 1050 1450 1850)
    n=0
    for soldier in 1055 1020 1080 990; do
        echo "tap $soldier 700"
        echo "wait 30"
        echo "tap ${rooms[n]} 495"
        echo "wait 30"
        n=$((n + 1))
    done
    echo "wait 600"
    echo "tap 1349 835"
    echo "tap 1349 835"
    echo "wait 3"
    echo "tap 147 835"
    for ((i = 1; i <= 1000; ++i)); do
        echo "wait 10"
        echo "list ob_Vrag_A soldat_vstal Cik_Ak"
    done
} >climb.drive
"$drive" --size 2100x900 --save-dir "$work/climb" climb.drive >climb.out || fail "the second night did not run to its end"
grep -qE '^obV_M.* Cik_Ak=15$' climb.out || fail "no monster climbed a ladder"
grep -qE '^obV_MA1 .* soldat_vstal=1 ' climb.out || fail "no fallen soldier rose as a monster"
grep -qE '^obV_M[AB][1-5] [0-9.]+ 705 .* Cik_Ak=4[45]$' climb.out || fail "no monster struck a soldier upstairs"
echo "monster kinds: three kinds, five mutation classes and the special monster came by wave $waves; they raged, burned, fell, climbed to the soldiers upstairs, and the fallen rose"
