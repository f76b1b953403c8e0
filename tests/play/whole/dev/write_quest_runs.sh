#!/usr/bin/env bash
# DEVELOPMENT HELPER: writes the three companions' quest-line side runs (tests/play/whole/side/
# *.drive, played from the whole run's keep "b8": the shelter at 804 after chapter 7) from the
# quest scenes' plans. Each quest: in the squad hall the first squad's leader, then
# the companion, whose offer is taken; in the quest's scene the squad is posted by post_squad.py
# and the battle played at triple speed to its reward, which is taken home. A day out follows:
# the next squad leaves through the guard and comes back to the shelter at 804, which brings the
# away squad and the companion home for the next offer. It goes by 806, the only road the eighth
# chapter offers from 804 (24 hours left, 10 of them spent on the way out).
# Each line is played to its tenth reward and ends with a check that the companion has no
# quest left to offer; where a quest is lost to the plain posting, the tables before the lines
# post the squad by hand and send the workers back to work.
# Usage: write_quest_runs.sh (for development: FIRST, LAST_ALEX, LAST_NAKI, LAST_UGO and OUT,
# see line() below)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
scenes="$here/../../../../assets/scenes/quests"

quest() { # giver accept scene close
    printf '# the squad leader, then the companion\nuntil-scene 600 rm_Sheld_Osn\nwait 300\n'
    printf 'tap-object 1 ob_Miss_Un_Otr\nwait 60\ntap-object %s ob_Miss_Un_Zdn\nuntil-text 200 %s\ntap-text %s\n' "$1" "$2" "$2"
    printf 'until-scene 600 %s\nwait 60\n' "$3"
    # shellcheck disable=SC2086 # the cells are words of their own
    python3 "$here/post_squad.py" "$scenes/$3.toml" ${posting[$3]:-}
    printf 'status\nlist ob_Unit_A\ntap 1099 835\ntap 1099 835\nwait 3\n'
    # where a fight pulls the workers off their goal elements, they are sent back to work
    # every so many frames (rounds and frames per quest, from rework[] below)
    local rounds=0 every=0 r
    [[ -z "${rework[$3]:-}" ]] || read -r rounds every <<<"${rework[$3]}"
    for ((r = 1; r <= rounds; ++r)); do
        # the battle's counters are still drawn: no dialogue has ended the quest (the round's
        # taps would answer it)
        printf 'wait %s\nuntil-text 1 /\n' "$every"
        python3 "$here/post_squad.py" --rework "$scenes/$3.toml"
    done
    printf 'until-text 40000 %s | failed them\nstatus\nlist ob_Unit_A\ntexts\ntap-text %s\n' "$4" "$4"
}
day_out() {
    printf '# a day out and back with the next squad, which brings the away squad home\n'
    printf 'until-scene 600 rm_Sheld_Osn\nwait 100\ntap-object 1 ob_Miss_Un_Otr\nwait 60\ntap-object 1 ob_Miss_Un_Zdn\n'
    printf 'until-text 200 Yes, we are going out\ntap-text Yes, we are going out\nuntil-scene 600 rm_map_Osn\n'
    printf 'wait 300\ntap-room 600 500\nuntil-text 600 time left  14:00\nuntil-text 600 continue path\ntap-text continue path\n'
    printf 'wait 60\ntap-room 550 300\nuntil-scene 900 rm_Sheld_Osn\n'
}
# line NAME GIVER ACCEPT CLOSE PREFIX NOTE LAST: quests 1 to LAST; the giver is the companion's place among the hall's
# givers (1 the guard, then ALEX, NAKI, UGO as the scene places their slots). With FIRST set (for development) the
# run starts at quest FIRST, from a save in which the quests before it are won, and is written to $OUT.
# A line played to its tenth quest ends with a check that it is finished: after a day out the companion
# only answers with the busy remark.
line() {
    local name=$1 giver=$2 accept=$3 close=$4 prefix=$5 last=$7 k scene first=${FIRST:-1}
    {
        printf '# %s\n' "$6"
        printf '#! from b8\n#! gift\n'
        for ((k = first; k <= last; ++k)); do
            scene="$(printf '%s%02d' "$prefix" "$k")"
            ((k == first && k > 1)) && day_out
            printf '# %s quest %s (%s)\n' "$name" "$k" "$scene"
            quest "$giver" "$accept" "$scene" "$close"
            ((k == last)) || day_out
        done
        if ((last == 10)); then
            printf '# the line is finished: the companion has no more quests to offer\n'
            day_out
            printf 'until-scene 600 rm_Sheld_Osn\nwait 300\ntap-object 1 ob_Miss_Un_Otr\nwait 60\ntap-object %s ob_Miss_Un_Zdn\n' "$giver"
            printf "until-text 200 I'm busy right now\ntap-text Understood\nwait 30\n"
        fi
        printf 'until-scene 600 rm_Sheld_Osn\nwait 100\nstatus\n'
    } >"${OUT:-$here/../side}/${name,,}_quests.drive"
}
# Per quest scene, where the plain posting loses the quest:
# - posting: the plan cells (row,column from 0; ",work" to work there) the soldiers go to in turn, in place of
#   the plain posting: a goal element on a floor the monsters cross gets its worker first and guards at the
#   posts beside it (a worker in a fight when he is set to work, or pulled into one, stays idle until he is
#   sent back). Only a cell with a post takes a soldier: a room with nothing to do ('#') does not, nor a goal
#   element's post that a worker holds;
# - rework: rounds, and frames between them, of sending the workers back to work; the rounds end before
#   the quest can, since a tap of theirs would answer the reward.
declare -A posting=(
    [rm_Al_Skd_07]="0,9,work 0,11,work 1,5,work 1,8,work 2,5,work 2,9,work 3,4,work 2,4"
    [rm_Yg_Bio_06]="0,4,work 0,7,work 1,8,work 2,4,work 1,2,work 2,6 1,9 1,11"
    [rm_Al_Skd_08]="1,3,work 1,7,work 2,3,work 2,6,work 0,7,work 2,5 1,6 0,4"
    [rm_Al_Skd_10]="1,5,work 1,3 1,6 0,2,work 0,5,work 2,2,work 2,6,work 3,2,work"
    [rm_Yg_Bio_10]="1,3,work 1,6 0,4,work 3,3,work 0,2,work 0,5 3,4 2,3"
)
declare -A rework=([rm_Al_Skd_07]="1 1500" [rm_Yg_Bio_10]="4 1500")
line ALEX 2 "Lead the way, ALEX" "Unload it all at the shelter" rm_Al_Skd_ \
    "ALEX's quest line played by taps from the shelter at 804 as the seventh chapter leaves it, quests 1-10 to the line's end (written by whole/dev/write_quest_runs.sh)." ${LAST_ALEX:-10}
line NAKI 3 "We'll bring them in, NAKI" "Take them home to the shelter" rm_Nk_Sos_ \
    "NAKI's quest line played by taps from the shelter at 804 as the seventh chapter leaves it, quests 1-10 to the line's end (written by whole/dev/write_quest_runs.sh)." ${LAST_NAKI:-10}
line UGO 4 "Stay close, UGO" "Back to the shelter with it" rm_Yg_Bio_ \
    "UGO's quest line played by taps from the shelter at 804 as the seventh chapter leaves it, quests 1-10 to the line's end (written by whole/dev/write_quest_runs.sh)." ${LAST_UGO:-10}
