#!/usr/bin/env bash
# Writes the sixth chapter's fragments of the whole-game run (57 to 67) by playing them: each
# fragment's lines are written (write_day.sh for the road and the nights, play_goal_battle.py
# for the goal battles, which plays a battle to find its taps), then the fragment is played on
# the save folder as the run would play it (the gift first where its header asks), so that the
# next one is written from where it leaves the campaign. A development script: the fragments it
# writes are checked and committed as they are; run it again when the squad, the gift or the
# scenes change.
# Usage: write_chapter6.sh HOLDOUT_DRIVE START_FOLDER OUT_DIR
#   START_FOLDER  the campaign as fragment 56 leaves it (on the world map at 501, SOS step 4);
#                 copied
# GIFT_LIB names another file whose give_strength is the gift (default tests/play/lib.sh).
# WRITE_FROM=NN skips the fragments before NN (START_FOLDER then holds the campaign as they
# leave it: OUT_DIR/NAME.before is kept for each fragment as it begins, before its gift).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "${GIFT_LIB:-$here/../../lib.sh}"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
start="$2" out="$3"
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
folder="$scratch/save"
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
# goals NAME GOAL[@WORKERS][:ANSWER]...: a fragment of goal battles on the chapter map, each found
# by play (with WORKERS, only that many workers at first: play_goal_battle.py --workers),
# with the header on stdin and $closing_lines after the last battle.
goals() {
    local name="$1" prefix entry g answer cap
    shift
    if skipped "$name"; then
        cat >/dev/null
        return
    fi
    prefix="$(mktemp -p "$scratch")"
    cat >"$prefix"
    local begin
    begin="$(mktemp -d -p "$scratch")/save"
    cp -r "$folder" "$begin"
    grep -q '^#! gift' "$prefix" && give_strength "$begin"
    for entry in "$@"; do
        g="${entry%%:*}"
        answer="${entry#*:}"
        [[ "$answer" != "$entry" ]] || answer="Start the task..."
        cap=()
        [[ "$g" != *@* ]] || cap=(--workers "${g#*@}")
        python3 "$here/play_goal_battle.py" "${cap[@]}" "$drive" "$begin" "$prefix" 6 "${g%@*}" "$answer" >>"$prefix.more"
        cat "$prefix.more" >>"$prefix"
        rm "$prefix.more"
        echo "wait 200" >>"$prefix"
    done
    printf '%s' "${closing_lines:-}" >>"$prefix"
    fragment "$name" <"$prefix"
}

# night NAME [--try "X:FLOOR ..."]... [WRITE_DAY_OPTION...] NODE...: a fragment of one day on
# the world map and its night, with the header on stdin; the squad is posted near its start
# (--compact) or, when that night is lost, as post_squad.py posts by default, or then to each
# list of cells to try in turn.
night() {
    local name="$1" header mode trial lines
    local -a modes=(--compact "")
    shift
    while [[ "${1:-}" == --try ]]; do
        modes+=("--at=$2")
        shift 2
    done
    header="$(cat)"
    if skipped "$name"; then return; fi
    for mode in "${modes[@]}"; do
        local -a posting=()
        case "$mode" in
            --at=*) posting=(--at "${mode#--at=}") ;;
            ?*) posting=("$mode") ;;
        esac
        lines="$(printf '%s\nwait 200\n' "$header"; "$day" --open "${posting[@]}" "$@")"
        trial="$(mktemp -d -p "$scratch")/save"
        cp -r "$folder" "$trial"
        give_strength "$trial"
        if "$drive" --save-dir "$trial" - <<<"$lines" >/dev/null 2>&1; then
            fragment "$name" <<<"$lines"
            return
        fi
        echo "write_chapter6: $name lost with the posting '${mode:-default}'" >&2
    done
    echo "write_chapter6: $name lost with every posting" >&2
    exit 1
}

night 57_chapter6_coast 502 <<E
# The sixth chapter's road: from the harbour at 501 south along the coast to the research
# station at 502 for the night.
#! gift
#! at chapter=6 state=0
E

night 58_chapter6_wind_farm 503 504 <<E
# On south to the wind farm's substation at 504 for the night.
#! gift
#! at chapter=6 state=0
E

night 59_chapter6_sos4 --answer "How many survivors do you have?" --answer "We're from the shelter" \
    --answer "Call the copters" --waves 30 --closing "Fly. We'll cover you" 505 508 <<E
# The river lock at 508, where the fourth call for help came from: LEON's people hold the west
# entrance while the squad takes the east for thirty waves, and the copters fly them out; LEON
# and his people become the fifth squad.
#! gift
#! at chapter=6 state=0 sos=4
E

night 60_chapter6_ridge --try "1800:775 3000:775 2200:1025 3000:1025 2200:1275 1800:1525 2200:1525 2600:775" \
    513 514 <<E
# West across the hills to the deep laboratory at 514 for the night.
#! gift
#! at chapter=6 state=0
E

night 61_chapter6_hills 515 516 <<E
# On west to 516 for the night.
#! gift
#! at chapter=6 state=0
E

night 62_chapter6_archive 517 518 <<E
# Up the ridge to the deep archive at 518 for the night.
#! gift
#! at chapter=6 state=0
E

night 63_chapter6_approach --answer "We'll get the defences ready" --waves 30 --closing "Thanks, ALICE. We'll call" \
    --leave "Evacuate by helicopter" --leave-scene rm_Sheld_Osn 519 <<E
# The sixth chapter's approach: the mountain observatory at 519, thirty waves while the drone
# explores the underground site, and the helicopter home.
#! gift
#! at chapter=6 state=0
E

goals 64_chapter6_security 2 1 <<E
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

goals 65_chapter6_research 3:"We will send one team first" 4 <<E
# The chapter map again after a relaunch: the second floor (goal 3), then the research
# department (goal 4); every squad is spent and the day changes.
#! gift
#! at chapter=6 state=1
#! relaunch-check
wait 200
E

goals 66_chapter6_control 6 7 <<E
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
goals 67_chapter6_data 8 9@4 <<E
# The west corridors blown shut (goal 8), then the data section (goal 9), whose eight terminals
# are saved four at a time while the others guard: the data goes to HANK, and the chapter
# ends; the story waits for the fifth call for help.
#! gift
#! at chapter=6 state=1
#! keep b7
wait 200
E
