#!/usr/bin/env bash
# DEVELOPMENT HELPER: writes the three companions' quest-line side runs (from_b7/side/*.drive)
# from the quest scenes' plans. Each quest: in the squad hall the first squad's leader, then
# the companion, whose offer is taken; in the quest's scene the squad is posted by post_squad.py
# and the battle played at triple speed to its reward, which is taken home. A day out follows:
# the next squad leaves through the guard for 803 and comes back to the shelter at 804, which
# brings the away squad and the companion home for the next offer.
# Each line is played as far as the posted squad wins its quests: the first quest it loses is
# named where the line is written below.
# Usage: write_quest_runs.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
scenes="$here/../../../../assets/scenes/quests"

quest() { # giver accept scene
    printf '# the squad leader, then the companion\nuntil-scene 600 rm_Sheld_Osn\nwait 300\n'
    printf 'tap-object 1 ob_Miss_Un_Otr\nwait 60\ntap-object %s ob_Miss_Un_Zdn\nuntil-text 200 %s\ntap-text %s\n' "$1" "$2" "$2"
    printf 'until-scene 600 %s\nwait 60\n' "$3"
    python3 "$here/post_squad.py" "$scenes/$3.toml"
    printf 'status\nlist ob_Unit_A\ntap 1099 835\ntap 1099 835\nwait 3\n'
}
day_out() {
    printf '# a day out and back with the next squad, which brings the away squad home\n'
    printf 'until-scene 600 rm_Sheld_Osn\nwait 100\ntap-object 1 ob_Miss_Un_Otr\nwait 60\ntap-object 1 ob_Miss_Un_Zdn\n'
    printf 'until-text 200 Yes, we are going out\ntap-text Yes, we are going out\nuntil-scene 600 rm_map_Osn\n'
    printf 'wait 300\ntap 900 350\nuntil-text 600 time left  12:00\nuntil-text 600 continue path\ntap-text continue path\n'
    printf 'wait 60\ntap 480 300\nuntil-scene 900 rm_Sheld_Osn\n'
}
# line NAME GIVER ACCEPT CLOSE PREFIX NOTE LAST: quests 1 to LAST; the giver is the companion's place among the hall's
# givers (1 the guard, then ALEX, NAKI, UGO as the scene places their slots)
line() {
    local name=$1 giver=$2 accept=$3 close=$4 prefix=$5 last=$7 k scene
    {
        printf '# %s\n' "$6"
        printf '#! from b7\n#! gift\n'
        for ((k = 1; k <= last; ++k)); do
            scene="$(printf '%s%02d' "$prefix" "$k")"
            printf '# %s quest %s (%s)\n' "$name" "$k" "$scene"
            quest "$giver" "$accept" "$scene"
            printf 'until-text 40000 %s | failed them\nstatus\nlist ob_Unit_A\ntexts\ntap-text %s\n' "$close" "$close"
            ((k == last)) || day_out
        done
        printf 'until-scene 600 rm_Sheld_Osn\nwait 100\nstatus\n'
    } >"$here/from_b7/side/${name,,}_quests.drive"
}
line ALEX 2 "Lead the way, ALEX" "Unload it all at the shelter" rm_Al_Skd_ \
    "ALEX's quest line played by taps from the seventh chapter's start, quests 1-5 (written by dev/write_quest_runs.sh)." 5
# (ALEX's sixth, the mine's charges, is lost by the posted squad)
line NAKI 3 "We'll bring them in, NAKI" "Take them home to the shelter" rm_Nk_Sos_ \
    "NAKI's quest line played by taps from the seventh chapter's start, quests 1-9 (written by dev/write_quest_runs.sh)." 9
# (NAKI's tenth is lost by the posted squad)
line UGO 4 "Stay close, UGO" "Back to the shelter with it" rm_Yg_Bio_ \
    "UGO's quest line played by taps from the seventh chapter's start, quests 1-5 (written by dev/write_quest_runs.sh)." 5
# (UGO's sixth, four gene samples, is lost by the posted squad)
