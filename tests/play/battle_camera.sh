#!/usr/bin/env bash
# The battle view under the player's fingers, at the night location 102 after the training:
# a finger moved 40 px scrolls nothing; a drag of 300 px scrolls, and the view goes on
# gliding after the finger has lifted, farther than the finger went; the wheel zooms out a
# step a frame down to a view 1080 high and in up to 800 high; a pinch outwards zooms in.
# The zoom is read off the distance on screen between two piles 2000 px apart in the room;
# the battle bar's buttons keep their place and size on screen at every zoom.
# In the shelter the zoom is locked: the same wheel and pinch leave its view unchanged.
# Usage: battle_camera.sh HOLDOUT_DRIVE. Exits 0 when it passed, 1 on a failure.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
play_start "battle camera"
make_campaign "$drive" "$work/save" || fail "the training did not reach the map"

mark() { printf 'texts\nlist ob_sis_boi\nlist ob_osn_intr\npictures ob_menu_osn\n'; }
{
    printf 'wait 400\ntap-text end day\nwait 120\n'
    echo "# start" && mark
    printf 'press 1000 400\nmove 980 400\nmove 960 400\nwait 3\nrelease\nwait 30\n'
    echo "# short" && mark
    printf 'press 1000 400\nmove 900 400\nmove 800 400\nmove 700 400\nrelease\n'
    echo "# lifted" && mark
    printf 'wait 60\n'
    echo "# glided" && mark
    for _ in $(seq 25); do printf 'wheel -1\nwait 1\n'; done
    printf 'wait 5\n'
    echo "# out" && mark
    for _ in $(seq 35); do printf 'wheel 1\nwait 1\n'; done
    printf 'wait 5\n'
    echo "# in" && mark
    for _ in $(seq 30); do printf 'wheel -1\nwait 1\n'; done
    printf 'wait 5\npinch 300\nwait 5\n'
    echo "# pinched" && mark
} >camera.drive
# Comment lines are not echoed, so each mark is found by its place among the listings.
"$drive" --save-dir "$work/save" camera.drive >camera.out 2>camera.err || fail "the drive stopped: $(tail -n 3 camera.err)"

# target N: the camera target's room x at the Nth mark; spread N: the piles' distance on screen.
target() { awk -v n="$1" '$1 == "ob_sis_boi" { if (++k == n) { print $2; exit } }' camera.out; }
spread() {
    awk -v n="$1" '$1 == "ob_sis_boi" { ++k } $1 == "ob_osn_intr" && $2 == 1400 && $3 == 955 && k == n { a = $4 }
                   $1 == "ob_osn_intr" && $2 == 3400 && $3 == 955 && k == n { b = $4 }
                   END { print b - a }' camera.out
}
start=$(target 1) short=$(target 2) lifted=$(target 3) glided=$(target 4)
[[ -n "$start" && -n "$glided" ]] || fail "the battle controller was not listed: $(head -n 5 camera.out)"
((short == start)) || fail "a 40 px move scrolled the view from $start to $short"
((lifted > short)) || fail "a 300 px drag did not scroll (at $lifted from $short)"
((glided > lifted)) || fail "the view stopped as the finger lifted ($lifted)"
((glided - short > 300)) || fail "the view went $((glided - short)) px, not farther than the finger's 300"
base=$(spread 1) out=$(spread 5) in=$(spread 6) pinched=$(spread 7)
((base == 2000)) || fail "at the start the piles stand $base px apart on screen, not 2000"
# 2000 x 900 / 1080 and 2000 x 900 / 800
((out >= 1665 && out <= 1668)) || fail "zoomed out the piles stand $out px apart, not 1667"
((in == 2250)) || fail "zoomed in the piles stand $in px apart, not 2250"
((pinched > out)) || fail "a pinch outwards did not zoom in ($out then $pinched)"
# bar N: the battle bar's buttons' boxes on screen at the Nth mark.
bar() { awk -v n="$1" '$1 == "ob_sis_boi" { ++k } $1 == "ob_menu_osn" && k == n { print $3, $4, $5, $6 }' camera.out; }
[[ -n "$(bar 4)" ]] || fail "the battle bar drew no button"
for n in 5 6 7; do
    [[ "$(bar "$n")" == "$(bar 4)" ]] || fail "the zoom moved the battle bar's buttons: $(bar 4 | tr '\n' ,) then $(bar "$n" | tr '\n' ,)"
done

# The shelter locks the zoom: the same wheel and pinch leave its scale as it was (a pinch's
# first finger may drag the view along). The settings of a copy name the shelter as the place
# to resume, so the game opens there; the hall's squad buttons 1 and 5 stand in the room, so a
# zoom would change their distance on screen.
cp -r save shelter
sed -i '1s/.*/10/' shelter/sts.vrk
buttons() { printf 'list ob_knbar_ot1\nlist ob_knbar_ot5\n'; }
{
    printf 'wait 200\nstatus\n' && buttons
    for _ in $(seq 25); do printf 'wheel -1\nwait 1\n'; done
    printf 'wait 5\n' && buttons
    for _ in $(seq 35); do printf 'wheel 1\nwait 1\n'; done
    printf 'wait 5\n' && buttons
    printf 'pinch 300\nwait 5\n' && buttons
    printf 'pinch -300\nwait 5\n' && buttons
} >shelter.drive
"$drive" --save-dir "$work/shelter" shelter.drive >shelter.out 2>shelter.err ||
    fail "the shelter run stopped: $(tail -n 3 shelter.err)"
grep -q '^frame=200 scene=rm_Sheld_Osn ' shelter.out || fail "the shelter did not open: $(head -n 1 shelter.out)"
# The distances on screen between the two buttons, one a listing, and the distance in the room.
gaps="$(awk '$1 == "ob_knbar_ot1" { a = $4 } $1 == "ob_knbar_ot5" { print $4 - a }' shelter.out | tr '\n' ' ')"
room_gap="$(awk '$1 == "ob_knbar_ot1" { a = $2 } $1 == "ob_knbar_ot5" { print $2 - a; exit }' shelter.out)"
[[ "$gaps" =~ ^([-0-9]+\ ){5}$ ]] || fail "the hall's squad buttons were not listed five times: $gaps"
for gap in $gaps; do
    ((gap == room_gap)) || fail "the wheel or a pinch zoomed the shelter: the buttons stand $gaps px apart on screen"
done
echo "battle camera: passed (drag $((glided - short)) px, piles at $base, $out, $in and $pinched px," \
    "the bar kept its place; the shelter's buttons stay $room_gap px apart)"
