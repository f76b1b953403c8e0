#!/usr/bin/env bash
# The sound cues of a night under their cooldowns, heard through the drive's list of playing
# voices: the night at 102 from the campaign the training leaves (a warehouse, a wall, the
# first wave called), then 3000 frames with the voices listed every frame. Each voice's start
# number tells a clip just started from one that goes on. At speed 1 the shot slot (priority
# 30, and the bullet hits it plays at 28) and the impact slot (31) start no clip in the frame
# right after one of their own; and one battle track plays throughout, alone in the music slot.
# Usage: cue_cooldowns.sh HOLDOUT_DRIVE. Exits 0 when it passed, 1 on a failure.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
play_start "cue cooldowns"
make_campaign "$drive" "$work/save" || fail "the training did not reach the map"

{
    play_part warehouse_and_wall
    for _ in $(seq 3000); do printf 'wait 1\nstatus\nsounds\n'; done
} >night.drive
"$drive" --save-dir "$work/save" night.drive >night.out 2>night.err || fail "the night stopped: $(tail -n 3 night.err)"

# Every clip start once, with the frame it was first heard in: frame, clip, priority.
awk '/^frame=/ { split($1, a, "="); f = a[2]; next }
     $1 == "sound" && !seen[$5]++ { print f, $3, $4 }' night.out >starts.txt
# The music slot: the frames in which more than one voice holds music (priority 50), and
# those in which none does.
music="$(awk '/^frame=/ { if (n > 0 && m != 1) bad++; m = 0; n++; next }
              $1 == "sound" && $4 == 50 { m++ }
              END { print bad + 0 }' night.out)"
((music == 0)) || fail "in $music frames the music slot held no track or more than one"

# slot_gap FILTER: the smallest number of frames between two starts of the slot that the awk
# condition FILTER picks out, and how many starts it had.
slot_gap() {
    awk "$1"' { if (last != "" && (gap == "" || $1 - last < gap)) gap = $1 - last; last = $1; n++ }
             END { print (gap == "" ? "none" : gap), n + 0 }' starts.txt
}
read -r shot_gap shots < <(slot_gap '$3 == 30 || ($3 == 28 && $2 ~ /^stolk_/)')
read -r impact_gap impacts < <(slot_gap '$3 == 31')
((shots >= 50)) || fail "only $shots shots and hits were heard in the night"
((shot_gap >= 2)) || fail "two shots started $shot_gap frame(s) apart: the shot cooldown did not hold"
# Melee blows come only when a monster reaches a soldier, which a night may not bring.
[[ "$impact_gap" == none ]] || ((impact_gap >= 2)) ||
    fail "two impacts started $impact_gap frame(s) apart: the impact cooldown did not hold"
echo "cue cooldowns: passed ($shots shots and hits, at least $shot_gap frames apart; $impacts impacts," \
    "at least $impact_gap apart; one battle track throughout)"
