#!/usr/bin/env bash
# Writes the sixth chapter's fragments of the whole-game run (57 to 65) by playing them: each
# fragment's lines are written (write_day.sh for the road and the nights, play_goal_battle.py
# for the goal battles, which plays a battle to find its taps), then the fragment is played on
# the save folder as the run would play it (the gift first where its header asks), so that the
# next one is written from where it leaves the campaign. A development helper: the fragments it
# writes are checked and committed as they are; run it again when the squad, the gift or the
# scenes change.
# Usage: write_chapter6.sh HOLDOUT_DRIVE START_FOLDER OUT_DIR [--sos4]
#   START_FOLDER  the campaign as fragment 56 leaves it (on the world map at 501); copied
#   --sos4        the night at 508 is the fourth call for help (SOS step 4)
# GIFT_LIB names another file whose give_strength is the gift (default tests/play/lib.sh).
# WRITE_FROM=NN skips the fragments before NN (START_FOLDER then holds the campaign as they
# leave it: OUT_DIR/NAME.before is kept for each fragment as it begins, before its gift).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "${GIFT_LIB:-$here/../../lib.sh}"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
start="$2" out="$3" sos4="${4:-}"
mkdir -p "$out"
folder="$(mktemp -d)/save"
cp -r "$start" "$folder"
day="$here/write_day.sh"
from="${WRITE_FROM:-}"
skipped() {
    [[ -n "$from" && "$1" < "$from" ]]
}

# fragment NAME: the header and lines on stdin become OUT_DIR/NAME.drive, which is then played.
fragment() {
    local file="$out/$1.drive"
    if skipped "$1"; then
        cat >/dev/null
        return
    fi
    rm -rf "$out/$1.before"
    cp -r "$folder" "$out/$1.before"
    cat >"$file"
    grep -q '^#! gift' "$file" && give_strength "$folder"
    if ! "$drive" --save-dir "$folder" "$file" >"$out/$1.out" 2>&1; then
        echo "write_chapter6: $1 stopped: $(tail -n 1 "$out/$1.out")" >&2
        exit 1
    fi
    echo "write_chapter6: $1 played; chapter $(sed -n 10p "$folder/mps.vrk"), state $(sed -n 7p "$folder/mps.vrk")"
}
# goals NAME GOAL[:ANSWER]...: a fragment of goal battles on the chapter map, each found by play,
# with the header on stdin and $closing_lines after the last battle.
goals() {
    local name="$1" prefix spec g answer
    shift
    if skipped "$name"; then
        cat >/dev/null
        return
    fi
    prefix="$(mktemp)"
    cat >"$prefix"
    local begin
    begin="$(mktemp -d)/save"
    cp -r "$folder" "$begin"
    grep -q '^#! gift' "$prefix" && give_strength "$begin"
    for spec in "$@"; do
        g="${spec%%:*}"
        answer="${spec#*:}"
        [[ "$answer" != "$spec" ]] || answer="Start the task..."
        python3 "$here/play_goal_battle.py" "$drive" "$begin" "$prefix" 6 "$g" "$answer" >>"$prefix.more"
        cat "$prefix.more" >>"$prefix"
        rm "$prefix.more"
        echo "wait 200" >>"$prefix"
    done
    printf '%s' "${closing_lines:-}" >>"$prefix"
    fragment "$name" <"$prefix"
}

fragment 57_chapter6_road <<E
# The sixth chapter's road: from the harbour at 501 south along the coast, a night at the
# research station (502) and one in the wind farm's substation (504).
#! gift
#! at chapter=6 state=0
wait 200
$("$day" --open --compact 502)
$("$day" --compact 503 504)
E

if [[ "$sos4" == --sos4 ]]; then
    fragment 58_chapter6_sos4 <<E
# The river lock at 508, where the fourth call for help came from: LEON's people hold the west
# entrance while the squad takes the east for thirty waves, and the copters fly them out.
#! gift
#! at chapter=6 state=0
wait 200
$("$day" --open --compact --answer "How many survivors do you have?" --answer "We're from the shelter" \
        --answer "Call the copters" --waves 30 --closing "Fly. We'll cover you" 505 508)
E
else
    fragment 58_chapter6_lock <<E
# On by the river: a night at the lock (508).
#! gift
#! at chapter=6 state=0
wait 200
$("$day" --open --compact 505 508)
E
fi

fragment 59_chapter6_ridge <<E
# West across the hills: nights at 514 and 516.
#! gift
#! at chapter=6 state=0
wait 200
$("$day" --open --compact 513 514)
$("$day" --compact 515 516)
E

fragment 60_chapter6_archive <<E
# Up the ridge to the deep archive at 518 for the night.
#! gift
#! at chapter=6 state=0
wait 200
$("$day" --open --compact 517 518)
E

fragment 61_chapter6_approach <<E
# The sixth chapter's approach: the mountain observatory at 519, thirty waves while the drone
# explores the underground site, and the helicopter home.
#! gift
#! at chapter=6 state=0
wait 200
$("$day" --open --compact --answer "We'll get the defences ready" --waves 30 --closing "Thanks, ALICE. We'll call" \
        --leave "Evacuate by helicopter" --leave-scene rm_Sheld_Osn 519)
E

goals 62_chapter6_security 2 1 <<E
# Back in the shelter with the sixth chapter prepared: HANK's codes taken, the squads go down
# into the guarded shelter: the elevator's power (goal 2), then its security system (goal 1).
#! gift
#! at chapter=6 state=1
wait 200
tap 600 530
wait 30
tap 1500 530
until-text 300 Let's start
wait 40
tap-text Let's start
until-scene 600 rm_osn_syget_06A
wait 100
E

goals 63_chapter6_research 3:"We will send one team first" 4 <<E
# The chapter map again after a relaunch: the second floor (goal 3), then the research
# department (goal 4); every squad is spent and the day changes.
#! gift
#! at chapter=6 state=1
#! relaunch-check
wait 200
E

goals 64_chapter6_control 6 7 <<E
# The next day: the main control panel (goal 6), then the data section's door (goal 7).
#! gift
#! at chapter=6 state=1
wait 200
E

closing_lines='until-text 300 MISSION COMPLETE (autosave)
wait 40
tap-text MISSION COMPLETE (autosave)
wait 60
until-scene 900 rm_Sheld_Osn
wait 200
'
goals 65_chapter6_data 8 9 <<E
# The west corridors blown shut (goal 8), then the data section (goal 9): the data goes to
# HANK, and the chapter ends; the story waits for the fifth call for help.
#! gift
#! at chapter=6 state=1
#! keep b7
wait 200
E
