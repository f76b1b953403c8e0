#!/usr/bin/env bash
# A recruit holds the post at the left of the night location 102 against the first waves, all
# by taps: he is sent to the post (the view dragged to it), the wave is called, and he is
# selected so that his panel shows his magazines and points. Checked from what was drawn: he
# fires the rifle and reloads it, takes the pistol once a monster on his floor is inside 463 px
# and fires it, takes the blade once one is inside 80, and a few points short of his next level
# the shots bring it (his record is set to 340 experience before the run).
# Usage: soldier_wave.sh HOLDOUT_DRIVE (KEEP=1 keeps its work folder)
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
play_start "soldier wave"

# A new game's save, then soldier 1's experience (the squad record's first line) set to 340.
new_game "$drive" "$work/save"
sed -i '1s/.*/340/' "$work/save/otr1.vrk"

post_x=1000 floor_y=955
{
    echo "wait 300"
    echo "scene rm_maps_102"
    echo "wait 60"
    echo "tap 805 700"  # the first recruit
    echo "wait 20"
    echo "press 600 300"  # the view dragged to the left end of the ground floor
    echo "move 800 300"
    echo "move 1000 300"
    echo "release"
    echo "wait 20"
    echo "tap 514 745"  # the post marker there
    echo "wait 200"
    echo "tap 150 835"  # the battle bar's next-wave button
    echo "wait 5"
    echo "tap 514 690"  # the recruit again: his panel shows his magazines
    for ((i = 0; i < 260; ++i)); do
        echo "wait 10"
        echo "status"
        echo "sprites wpn_"
        echo "list ob_Vrag_A"
        echo "texts"
    done
} >wave.drive
"$drive" --save-dir "$work/save" wave.drive >wave.out

# One line a sample (frame, hand, nearest, main, sidearm, points): the picture in his hand, the nearest monster on his floor, his magazines
# and points.
awk -v px=$post_x -v fy=$floor_y '
    function flush() { if (f != "") print f, hand, near, main, side, points }
    /^frame=/ { flush(); f = $1; hand = "-"; near = 100000; next }
    /^wpn_[0-9]+_hand/ { split($1, p, "_"); hand = p[2] }
    /^ob_Vrag_A|^obV/ { if ($3 == fy) { d = $2 - px; if (d < 0) d = -d; if (d < near) near = d } }
    / Main [0-9]+\/[0-9]+$/ { split($NF, m, "/"); main = m[1] }
    / Sidearm [0-9]+\/[0-9]+$/ { split($NF, m, "/"); side = m[1] }
    / Points [0-9]+$/ { points = $NF }
    END { flush() }' wave.out >samples.txt

verdict=$(awk '
    NR > 1 {
        if (hand == 5011 && $4 + 0 < main + 0) rifle = 1
        if (main == 0 && $4 > 0) reload = 1
        if ($2 == 2011 && $3 < 463) pistol = 1
        if (hand == 2011 && $5 + 0 < side + 0) pistol_shot = 1
        if ($2 == 1010 && $3 < 80) blade = 1
        if ($6 > 0) level = 1
    }
    { hand = $2; main = $4; side = $5 }
    END { print rifle + 0, reload + 0, pistol + 0, pistol_shot + 0, blade + 0, level + 0 }' samples.txt)
read -r rifle reload pistol pistol_shot blade level <<<"$verdict"
echo "rifle shots $rifle, reload $reload, pistol inside 463 $pistol, pistol shots $pistol_shot, blade inside 80 $blade, level gained $level"
((rifle)) || { echo "he never fired the rifle"; exit 1; }
((reload)) || { echo "the rifle's magazine never came back full"; exit 1; }
((pistol)) || { echo "he never held the pistol with a monster inside 463 px"; exit 1; }
((pistol_shot)) || { echo "he never fired the pistol"; exit 1; }
((blade)) || { echo "he never held the blade with a monster inside 80 px"; exit 1; }
((level)) || { echo "his shots never brought the next level"; exit 1; }
