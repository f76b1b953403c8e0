#!/usr/bin/env bash
# The soldier bar's combat actions on a recruit holding the left post of the night location 102,
# all by taps. The stock is set in the records first: 3 stimulants, 40 explosive rounds,
# 3 grenades, 10 droid batteries and the droid research at level 1; the quick slot starts on
# the drone in the first run and on the grenade in the second.
# First run: the quick slot launches a drone, the special attack fires a special round, and the
# rapid reload banks two instant reloads.
# Second run: the quick slot readies a grenade, which he throws at the wave; the backpack
# launches a drone to fight beside him; the backpack starts a stimulant and, once it has worn
# off, the quick slot starts another; the backpack loads explosive rounds and, once he has
# fired them and reloaded, the quick slot loads more.
# Usage: soldier_bar_actions.sh HOLDOUT_DRIVE (KEEP=1 keeps its work folder)
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
play_start "soldier bar actions"

# A new game's save with the stock and research above; $1 the save folder, $2 the quick slot.
new_save() {
    new_game "$drive" "$1"
    # Resources: line 20 stimulants, 25 explosive rounds, 26 grenades, 29 droid batteries.
    for f in rsa rsab rsac; do sed -i '20s/.*/3/;25s/.*/40/;26s/.*/3/;29s/.*/10/' "$1/$f.vrk"; done
    # Research: line 33 the combat drones; line 65 the quick-slot choice.
    sed -i "33s/.*/1/;65s/.*/$2/" "$1/nka.vrk"
}

# The recruit to the left post, the wave called, and the recruit selected.
to_the_post() {
    play_part left_post
    echo 'wait 30'
}
# $1 samples of 10 frames, each with what is asked for in $2.

# --- first run: drone, special attack, rapid reload
new_save "$work/save1" 1
{
    to_the_post
    echo "texts"
    echo "tap 535 835"  # the quick slot: a drone
    echo "wait 20"
    echo "list Ob_OsnBot_A"
    echo "wait 300"
    echo "tap 675 835"  # the special attack
    samples 30 10 "list ob_ospyl_Osn"
    # the rapid reload, while his magazine holds a few rounds: an empty one would take a banked
    # reload at once
    echo "until-object 900 ob_Unit_A sold_N=1 S3_RR>1"
    echo "tap 395 835"
    echo "wait 3"
    echo "texts"
} >first.drive
"$drive" --save-dir "$work/save1" first.drive >first.out
grep -q '^Ob_OsnBot_A ' first.out || fail "the quick slot launched no drone"
grep -q '^ob_ospyl_' first.out || fail "the special attack fired no special round"
# The rapid-reload badge reads "banked / charge": none banked before, two after.
badges=$(grep -E '^369 874 .* [0-9]+ /[0-9.]+$' first.out | awk '{print $5}' | tr '\n' ' ')
[[ "$badges" == "0 2 " ]] || fail "the rapid-reload badge went '$badges' instead of 0 then 2"
echo "drone launched, special round fired, two reloads banked"

# --- second run: grenade, stimulant, explosive rounds
new_save "$work/save2" 2
{
    to_the_post
    echo "tap 535 835"  # the quick slot: a grenade
    samples 150 10 "list ob_granata"
    # a drone from the backpack, to hold the post with him while the stimulant runs: alone he
    # may be overrun before the explosive rounds are loaded
    echo "tap 1080 835"
    echo "wait 30"
    echo "tap 600 835"
    echo "wait 10"
    echo "tap 1500 835"  # closed
    echo "wait 30"
    echo "list Ob_OsnBot_A"
    echo "tap 1080 835"  # the backpack
    echo "wait 30"
    echo "tap 780 835"  # its vitamins
    echo "wait 10"
    echo "tap 1500 835"  # closed
    echo "wait 30"
    echo "tap 1500 835"  # deselected and selected again: the bar now offers the stimulant
    echo "wait 20"
    echo "tap 514 690"
    echo "wait 30"
    echo "list ob_ef_krov"  # its one line starts the stimulant's samples
    samples 100 10 "sprites ris_znach_miss"
    echo "tap 535 835"  # a second stimulant from the bar
    samples 3 10 "sprites ris_znach_miss"
    echo "until-object 4000 ob_Vrag_A"  # monsters to fire the load at, this wave's or the next
    echo "tap 1080 835"  # the backpack's explosive rounds
    echo "wait 30"
    echo "tap 1140 835"
    echo "wait 10"
    echo "tap 1500 835"
    echo "wait 30"
    echo "tap 1500 835"
    echo "wait 20"
    echo "tap 514 690"
    echo "wait 30"
    echo "list ob_ef_krov"  # and then the explosive rounds' samples
    samples 60 10 "sprites ris_znach_miss
texts"
    echo "tap 535 835"  # more explosive rounds from the bar
    samples 3 10 "sprites ris_znach_miss
texts"
} >second.drive
"$drive" --save-dir "$work/save2" second.drive >second.out
grep -q '^ob_granata ' second.out || fail "the grenade readied from the quick slot was never thrown"
grep -q '^Ob_OsnBot_A ' second.out || fail "the backpack launched no drone"
# The quick slot's active mark, in each section of samples (1 the stimulant, 2 the explosive
# rounds) (frame 1 of the marks, on the slot at x 535) shows while the
# stimulant runs or the explosive rounds are loaded: on, off once it is over, on again after
# the bar's tap.
marks() {
    awk -v part="$1" '
        /^ob_ef_krov / { on = (++section == part); next }
        !on { next }
        /^frame=/ { if (seen) print mark; seen = 1; mark = 0; next }
        /^ris_znach_miss 1 535 835/ { mark = 1 }
        END { if (seen) print mark }' second.out | uniq | tr -d '\n'
}
[[ "$(marks 1)" == "101" ]] || fail "the stimulant mark went '$(marks 1)' instead of on, off, on"
# Three rounds are soon fired, so the backpack's load may be spent before the bar is back; its
# badge then reads the price and the stock the backpack left (1 of the 40 taken).
awk '/^ob_ef_krov /{s++} s == 2' second.out | grep -E '^[0-9]+ [0-9]+ [0-9]+ [0-9]+ 1 \(39\)$' >/dev/null ||
    fail "the backpack did not take the explosive rounds' price"
[[ "$(marks 2)" =~ ^1?01$ ]] || fail "the explosive mark went '$(marks 2)' instead of off, then on after the tap"
echo "grenade thrown, stimulant and explosive rounds each taken again from the bar"
