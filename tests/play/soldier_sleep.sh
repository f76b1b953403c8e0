#!/usr/bin/env bash
# A tired soldier sleeps in a bed at the night location 102, by taps, from the campaign the
# training leaves with bed research at level 1 (nka.vrk line 4), 2000 materials and details,
# and every soldier's energy set to 40. One soldier builds a warehouse upstairs, which opens
# the bed's card; a second builds the bed at the spot upstairs on the left and is sent to it
# with the work button. He lies down and his energy rises on the bed's gauge; a tap wakes him
# early without selecting him; sent back, he sleeps until his energy passes 99 and gets up on
# his own. Lying down is read from the angle of his body's picture.
# Usage: soldier_sleep.sh HOLDOUT_DRIVE (KEEP=1 keeps its work folder; SHOTS=DIR keeps the
# screenshots)
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
play_start "soldier sleep"

make_campaign "$drive" "$work/save" || fail "the training run failed"
sed -i '4s/.*/1/' "$work/save/nka.vrk"
for f in rsa rsab rsac; do sed -i '2s/.*/2000/;3s/.*/2000/' "$work/save/$f.vrk"; done
# squad record: 37 values a soldier from line 26, energy the third
for n in 0 1 2 3 4 5 6 7; do sed -i "$((28 + n * 37))s/.*/40/" "$work/save/otr1.vrk"; done

# The bed spot upstairs on the left, where the sleeper is tapped.
bed="419 490"
# What is drawn at the bed: its gauge, the panel of a selected soldier, and the body's picture.
look() {
    echo "texts"
    echo "sprites r_bron_telo"
}
{
    play_part upstairs_warehouse
    cat <<EOF
wait 40
tap 1500 835
wait 700
tap $bed
wait 15
tap 1370 835
wait 20
tap-text BED
wait 40
tap 1500 835
wait 700
tap $bed
wait 15
tap 1370 835
EOF
    echo "# lying down"
    samples 10 100 "$(look)"
    echo "shot asleep.png"
    echo "tap $bed"
    echo "wait 60"
    echo "# woken"
    echo "status"
    look
    echo "shot woken.png"
    echo "wait 200"
    echo "status"
    look
    printf 'tap %s\nwait 15\ntap 1370 835\n' "$bed"
    echo "# back to bed"
    samples 40 100 "$(look)"
    echo "shot risen.png"
    printf 'tap %s\nwait 15\n' "$bed"
    echo "# selected"
    echo "status"
    look
} | sed '/^# /d' >sleep.drive
# The drive prints no comments, so the parts are cut at the taps by their sample counts.
"$drive" --save-dir "$work/save" sleep.drive >sleep.out || fail "the run stopped: $(tail -3 sleep.out)"
[[ -n "${SHOTS:-}" ]] && mkdir -p "$SHOTS" && cp ./*.png "$SHOTS"/

# One line a sample: the bed's gauge (or -1), whether a soldier's panel is shown, and the
# sleeper's body angle (the body picture nearest the bed spot).
awk '
    function flush() { if (seen) print gauge, panel, angle; gauge = -1; panel = 0; angle = 0; best = 1e9 }
    /^frame=/ { flush(); seen = 1; next }
    /^r_bron_telo / { d = ($3 - 400) * ($3 - 400); if (d < best) { best = d; angle = $6 } next }
    /^-?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+ Energy / { panel = 1; next }
    $1 >= 300 && $1 <= 480 && $2 >= 300 && $2 <= 380 && $5 ~ /^[0-9]+%$/ { gauge = $5 + 0 }
    END { flush() }' sleep.out >samples.txt
lying() { awk -v a="$1" 'BEGIN { exit !(a > 60 || a < -60) }'; }

# Samples 1-10 lying down, 11-12 woken, 13-52 back to bed, 53 selected.
mapfile -t rows <samples.txt
((${#rows[@]} == 53)) || fail "expected 53 samples, read ${#rows[@]}"
read -r g1 _ a1 <<<"${rows[1]}"
read -r g10 _ a10 <<<"${rows[9]}"
lying "$a10" || fail "he did not lie down in the bed (body at $a10 degrees)"
((g10 > g1 && g1 > 0)) || fail "the bed's gauge did not rise while he slept ($g1 to $g10)"
echo "asleep: energy $g1% to $g10%"

read -r _ pw aw <<<"${rows[11]}"
lying "$aw" && fail "a tap did not wake him (body at $aw degrees)"
((pw == 0)) || fail "the tap on the sleeper selected him instead of waking him"
echo "woken by a tap after $g10%, not selected"

top=0 rose_at=0 lay=0
for ((i = 12; i < 52; ++i)); do
    read -r g _ a <<<"${rows[$i]}"
    lying "$a" && lay=1
    ((g > top)) && top=$g
    if ((lay && !rose_at)) && ! lying "$a"; then rose_at=$i; fi
done
((lay)) || fail "sent back, he never lay down again"
((rose_at)) || fail "he never got up on his own"
((top >= 95)) || fail "the bed's gauge read no more than $top% before he got up"
read -r _ ps _ <<<"${rows[52]}"
((ps == 1)) || fail "risen, he could not be selected"
grep -E '^[0-9]+ [0-9]+ [0-9]+ [0-9]+ Energy (99|100)%$' sleep.out >/dev/null ||
    fail "his panel does not read his energy as full"
echo "back in bed he slept to $top% and got up by himself about $(((rose_at - 12) * 100)) frames later"
