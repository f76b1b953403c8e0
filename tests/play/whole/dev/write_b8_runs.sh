#!/usr/bin/env bash
# DEVELOPMENT HELPER: writes the fragments of the eighth to tenth chapters (from_b8/8N_*.drive)
# from the scenes' plans. The squad is posted by post_squad.py (at the cells named where the
# plain choice would send soldiers into the open), and each group of five waves is fought with
# the battle's own retry: when the squad falls, "Go back to the last save" takes the group up
# from its start (a tap where that answer stands, which falls between the prize cards when the
# group was held), at most three times a group; a second tap there answers the start briefing
# that an approach opens again on the retry, and the panel button after it closes any soldier
# panel that tap opened instead.
# Usage: write_b8_runs.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
scenes="$here/../../../../assets/scenes"
out="$here/from_b8"
mkdir -p "$out/side"
cards='speeds up production | research speed | intelligence data | experience | attack strength | restore | extra ammo | reload the special attack | item found'
retry='Go back to the last save'

# post SCENE [--at X:FLOOR...]: the squad posted in a battle scene
post() {
    local file
    file="$(find "$scenes" -name "$1.toml")"
    shift
    python3 "$here/post_squad.py" "$file" "$@"
}
# waves FIRST LAST: groups of five from FIRST to LAST held (the first wave called at once), each
# with up to three retries and the first prize card taken at its end
waves() {
    local k r any
    printf 'tap 150 835\n'
    for ((k = $1; k <= $2; k += 5)); do
        any="($k/ | $retry | $cards | Thanks, ALICE"
        printf 'until-text 150000 %s\n' "$any"
        for ((r = 0; r < 3; ++r)); do
            printf 'wait 30\n# the retry, if the squad fell, and the start briefing an approach opens again on it\n'
            printf 'tap 800 677\nwait 300\ntap 800 677\nwait 30\ntap 1500 835\nwait 100\nuntil-text 150000 %s\n' "$any"
        done
        printf 'until-text 8000 %s | wave %s/ | Thanks, ALICE\ntap 400 200\nwait 30\n' "$cards" "$((k + 1))"
        printf 'status\ntexts\nlist ob_Unit_A\n'
    done
}
# leave_shelter: squad 1 chosen in the hall, out through the guard to the world map
leave_shelter() {
    printf 'until-scene 600 rm_Sheld_Osn\nwait 300\ntap-object 1 ob_Miss_Un_Otr\nwait 60\ntap-object 1 ob_Miss_Un_Zdn\n'
    printf 'until-text 200 Yes, we are going out\ntap-text Yes, we are going out\nuntil-scene 600 rm_map_Osn\nwait 300\n'
}
# leg X Y: one road on to the map point at room X, Y (wherever the view stands)
leg() {
    printf 'tap-room %s %s\nuntil-text 1200 end day\nwait 30\n' "$1" "$2"
}

# goal [+FRAMES] MARKER_X MARKER_Y SCENE [POSTING...]: the first ready squad's token (after
# FRAMES more on the map), the goal's marker and its briefing's start, the squad posted once the
# view has settled, the battle to its result, and back to the chapter map; start_words names the
# briefing's answers to its start where they are not "Start the task..." (';' between pages)
goal() {
    local settle=0 x y scene map caption
    local -a captions
    if [[ $1 == +* ]]; then
        settle=${1#+}
        shift
    fi
    x=$1 y=$2 scene=$3
    shift 3
    map="$(printf 'rm_osn_syget_%02dA' "$(sed 's/rm_M\([0-9]*\)_.*/\1/' <<<"$scene")")"
    printf '# goal battle %s\n' "$scene"
    ((settle == 0)) || printf 'wait %s\n' "$settle"
    printf 'tap 200 825\nwait 30\ntap %s %s\n' "$x" "$y"
    IFS=';' read -ra captions <<<"${start_words:-Start the task...}"
    for caption in "${captions[@]}"; do printf 'until-text 300 %s\nwait 40\ntap-text %s\n' "$caption" "$caption"; done
    printf 'until-scene 600 %s\nwait 300\n' "$scene"
    if [[ -z ${hold:-} ]]; then
        post "$scene" "$@"
        # a lost battle stops the run here, naming the win it waited for
        printf 'until-text 90000 Done. The task is accomplished\nstatus\ntexts\nlist ob_Unit_A\n'
    else
        # where the posting alone loses, the battle's own lines after it, which end where the
        # result is due
        post "$scene" "$@" | sed '$d'
        held "$hold"
        post "$scene" "$@" | tail -n 1
        printf 'until-text 2000 Done. The task is accomplished\nstatus\ntexts\nlist ob_Unit_A\n'
    fi
    printf 'tap-text Go on (the game is saved)\nuntil-scene 900 %s\nwait 200\n' "$map"
}
# found NAME: a goal battle's lines as play_goal_battle.py found them by playing it (from_b8/found/),
# where the plain posting loses the battle and workers must be sent back to work as they stop
found() {
    grep -v '^#' "$out/found/$1.drive"
}
# held NAME: a held battle's lines: those the function NAME writes, or those hold_goal_battle.py
# found by playing (from_b8/found/NAME.drive after its header, up to the first empty line),
# comments and all
held() {
    if declare -F "$1" >/dev/null; then
        "$1"
    else
        sed '1,/^$/d' "$out/found/$1.drive"
    fi
}
# watch_archive_core: the archive's core (chapter 8, goal 5) held by taps that work whatever the
# battle does: the two soldiers the plain posting leaves at the start go to the trap spot on the
# right of the worker's floor and, in place of the guard on its left, to the start's post below
# him, by the second ladder; then, every 600 frames, the worker is sent a step towards the post
# that guard left and back, and set to work again, so a blow that stopped him costs at most one
# look. The looks go on past the result, whose answers they do not reach.
watch_archive_core() {
    local scene="$scenes/goals/rm_M8_map5.toml" i
    printf '# the two soldiers at the start, and the guard on the left of the worker'"'"'s floor
'
    python3 "$here/post_squad.py" --send 1490 975 3400 725 "$scene" | grep -v '^#'
    python3 "$here/post_squad.py" --send 1400 725 1400 975 "$scene" | grep -v '^#'
    printf '# the worker re-tasked from his view every 600 frames
'
    for ((i = 0; i < 40; ++i)); do
        printf 'wait 600
press 1300 300
move 1000 300
move 600 300
move 300 300
release
wait 30
'
        printf 'tap-room 2200 665
wait 5
tap-room 1400 694
wait 30
tap-room 2135 665
wait 5
tap-room 2200 694
wait 45
'
        printf 'tap-room 2200 665
wait 12
tap 1370 835
wait 3
tap 1500 835
wait 20
'
        printf 'press 300 300
move 600 300
move 1000 300
move 1300 300
release
wait 30
'
    done
}
# watch_last_connection: the logbook's last connection (chapter 8, goal 6) held by its posting;
# every 600 frames the worker is sent a step towards the free building spot on his floor and
# back, and set to work again, all from the start's view, so a blow that stopped him costs at
# most one look. The looks go on past the result, whose answers they do not reach.
watch_last_connection() {
    local i
    printf '# the worker re-tasked from the start'"'"'s view every 600 frames\n'
    for ((i = 0; i < 60; ++i)); do
        printf 'wait 600\ntap-room 3400 665\nwait 5\ntap-room 4200 694\nwait 30\ntap-room 3465 665\nwait 5\ntap-room 3400 694\nwait 45\n'
        printf 'tap-room 3400 665\nwait 12\ntap 1370 835\nwait 3\ntap 1500 835\nwait 20\n'
    done
}
# watch_ship_functions: the ship's main functions (chapter 9, goal 1) started by two workers at the
# top of the ladders, with the guards below them (the floors beneath hold the ladders the monsters
# climb), so that each worker's floor keeps a free post; every 600 frames each worker is sent a
# step towards it and back, and set to work again, so a blow that stopped him costs at most one
# look. The looks go on past the result, whose answers they do not reach.
watch_ship_functions() {
    local i
    printf '# the workers re-tasked from their views every 600 frames\n'
    for ((i = 0; i < 30; ++i)); do
        printf 'wait 600\ntap-room 2200 665\nwait 5\ntap-room 1400 694\nwait 30\ntap-room 2135 665\nwait 5\ntap-room 2200 694\nwait 45\n'
        printf 'tap-room 2200 665\nwait 12\ntap 1370 835\nwait 3\ntap 1500 835\nwait 20\n'
        printf 'press 800 300\nmove 800 450\nmove 800 600\nmove 800 700\nrelease\nwait 30\n'
        printf 'tap-room 1800 415\nwait 5\ntap-room 2200 444\nwait 30\ntap-room 1865 415\nwait 5\ntap-room 1800 444\nwait 45\n'
        printf 'tap-room 1800 415\nwait 12\ntap 1370 835\nwait 3\ntap 1500 835\nwait 20\n'
        printf 'press 800 700\nmove 800 600\nmove 800 450\nmove 800 300\nrelease\nwait 30\n'
    done
}
# from_hall WORDS [FRAMES]: squad 1 chosen in the hall (after FRAMES there, 200 by default), then
# ALICE's offer taken with its answer WORDS
from_hall() {
    printf 'until-scene 600 rm_Sheld_Osn\nwait %s\ntap 600 530\nwait 30\ntap 1500 530\nuntil-text 300 %s\nwait 40\ntap-text %s\n' "${2:-200}" "$1" "$1"
}


rm -f "$out"/8[0-9]_*.drive "$out"/9[0-9]_*.drive
{
    printf '# The eighth chapter begins: out of the shelter at 804 by road towards the great gate at 811,\n'
    printf '# two legs a day, so the first night falls at 806 (level 10: 20 waves before its exit opens).\n'
    printf '#! at chapter=8 state=0\n#! gift\n'
    leave_shelter
    leg 600 500
    printf 'tap-text continue path\nwait 60\n'
    leg 450 650
    printf 'tap-text end day\nuntil-text 900 0/\nwait 200\n'
    post rm_maps_806 --at 3400:705 4200:705 4600:705 3800:705 5800:705 6200:705 5000:705 5400:705
    waves 5 20
    printf 'status\ntexts\nlist ob_Unit_A\ntap 500 835\nuntil-text 300 move on\ntap-text move on\nuntil-scene 900 rm_map_Osn\nwait 200\n'
} >"$out/80_chapter8_road.drive"
{
    printf '# On from 806 to the great gate at 811, where the eighth chapter'"'"'s approach is briefed: 30\n'
    printf '# waves while the drone photographs the way to the ship, then the helicopter home.\n'
    printf '#! at chapter=8 state=0\n#! gift\n'
    printf 'wait 200\nwait 60\n'
    leg 250 750
    printf 'tap-text continue path\nwait 60\n'
    leg 150 550
    printf 'tap-text end day\nuntil-text 900 We%sll start strengthening the defences\nwait 40\n' "'"
    printf 'tap-text We%sll start strengthening the defences\nwait 100\n' "'"
    post rm_maps_811 --at 4600:475 5000:475 5400:475 5800:475 6200:475 5400:725 5800:725 6600:725
    waves 5 30
    printf 'until-text 2000 Thanks, ALICE. We%sll call\ntap-text Thanks, ALICE. We%sll call\nwait 60\n' "'" "'"
    printf 'status\ntexts\nlist ob_Unit_A\ntap 500 835\nuntil-text 300 Evacuate by helicopter\nwait 40\n'
    printf 'tap-text Evacuate by helicopter\nuntil-scene 3000 rm_Sheld_Osn\nwait 200\n'
} >"$out/81_chapter8_approach.drive"
# The chapter-8 map, a day a fragment: the corridors (goals 1 and 2) and then a stage of the
# main goal (3 to 6), whose win ends the day for every squad.
stage_at=([3]="560 560" [4]="860 620" [5]="1160 640" [6]="1480 620")
# extra frames on the map before the day's first battle, where the plain timing loses it
settle=()
# the stages whose worker is re-tasked as the battle goes on
held=([5]=watch_archive_core [6]=watch_last_connection)
# the stages posted by hand: the last connection's worker between the two ladders that bring the
# monsters to his floor, with guards at both ends of that floor, at both ladder feet below and
# on the deck above, and the deck's two walls raised
posting=([6]="--at 3400:725 1000:475 6200:475 3000:725 4600:725 3400:475 2200:975 3800:975")
for stage in 3 4 5 6; do
    n=$((79 + stage))
    {
        if ((stage == 3)); then
            printf '# Back in the shelter with the eighth chapter prepared: ALICE'"'"'s offer taken, the squads\n'
            printf '# board the alien ship. The first day: two squads block the corridors (goals 1 and 2, each\n'
            printf '# win cutting the main goal by 500%%), a third copies the logbook'"'"'s first stage (goal 3).\n'
            printf '#! at chapter=8 state=1\n#! gift\n'
            from_hall "We go now" 100
            printf 'until-scene 600 rm_osn_syget_08A\nwait 200\n'
        else
            printf '# The eighth chapter'"'"'s map, day %s: the corridors again, then the logbook'"'"'s stage %s\n' "$((stage - 2))" "$((stage - 2))"
            printf '# (goal %s)%s.\n' "$stage" "$( ((stage == 6)) && printf ', which ends the chapter: home to the shelter')"
            printf '#! at chapter=8 state=1\n#! gift\n'
            printf 'until-scene 600 rm_osn_syget_08A\nwait 200\n'
        fi
        goal ${settle[$stage]:-} 420 330 rm_M8_map1
        goal 1200 360 rm_M8_map2
        # shellcheck disable=SC2086
        hold=${held[$stage]:-} goal ${stage_at[$stage]} "rm_M8_map$stage" ${posting[$stage]:-}
        if ((stage == 6)); then
            printf 'until-text 600 MISSION COMPLETE\nwait 40\nstatus\ntexts\ntap-text MISSION COMPLETE\nuntil-scene 900 rm_Sheld_Osn\nwait 200\n'
        fi
    } >"$out/${n}_chapter8_day$((stage - 2)).drive"
done
# read_on N: N pages of a dialogue read on by their first answer
read_on() {
    local i
    for ((i = 0; i < $1; ++i)); do printf 'tap 800 677\nwait 60\n'; done
}
{
    printf '# Home after the eighth chapter: ALICE tells what the ship'"'"'s memory held and, on the\n'
    printf '# narration'"'"'s last page, prepares the ninth chapter. A trip to 803 and back brings the squad\n'
    printf '# home again, so the hall places her anew with the chapter'"'"'s start; the squads then start the\n'
    printf '# ship'"'"'s main functions (goal 1) and switch off the power supply'"'"'s safe mode (goal 2).\n'
    printf '#! at chapter=9 state=0\n#! gift\n'
    printf 'until-scene 600 rm_Sheld_Osn\nwait 200\ntap 600 530\nwait 30\ntap 1500 530\nuntil-text 300 So space is next\nwait 40\n'
    read_on 4
    printf 'wait 100\n'
    leave_shelter
    printf 'tap-room 900 350\nuntil-text 600 continue path\ntap-text continue path\nwait 60\n'
    printf 'tap-room 550 300\nuntil-scene 900 rm_Sheld_Osn\n'
    from_hall "We go now" 300
    printf 'until-scene 600 rm_osn_syget_09A\nwait 200\n'
    # the workers at the top of the ladders, the walls raised, the guards on the floor below and
    # by the street on the left
    hold=watch_ship_functions goal 420 340 rm_M9_map1 0,4,work 1,5,work 3,2,work 3,7,work 2,2 2,6 2,3 3,1
    goal 1240 700 rm_M9_map2
} >"$out/86_chapter9_ship.drive"
{
    printf '# The ninth chapter'"'"'s last goal: the device CLAIR designed connected to the shuttle (goal 3),\n'
    printf '# whose launch ends the chapter and sends the squad that won it alone to the last chapter'"'"'s\n'
    printf '# map, where HANK warns of the ship'"'"'s bio defence. The save kept here starts the endings.\n'
    printf '#! at chapter=9 state=1\n#! gift\n#! keep chapter10\n'
    printf 'until-scene 600 rm_osn_syget_09A\nwait 200\n'
    goal 1160 330 rm_M9_map3
    printf 'until-text 600 MISSION COMPLETE\nwait 40\nstatus\ntexts\ntap-text MISSION COMPLETE\nuntil-scene 900 rm_osn_syget_10A\n'
    printf 'until-text 600 Will the vaccine protect us?\nwait 40\ntap-text Will the vaccine protect us?\n'
    printf 'until-text 300 disable the bio defense system first\nwait 40\ntap-text disable the bio defense system first\nwait 100\nstatus\n'
} >"$out/87_chapter9_launch.drive"
{
    printf '# The last chapter, aboard the ship: HANK'"'"'s warning again (the map opens anew), the archives\n'
    printf '# copied (goal 1), and the log'"'"'s revelation read to its end. The save kept here stands before\n'
    printf '# the ending'"'"'s choice between the capsules (goal 3) and the bargain (goal 4).\n'
    printf '#! at chapter=10 state=1\n#! gift\n#! keep ending_choice\n'
    printf 'until-scene 600 rm_osn_syget_10A\nuntil-text 600 Will the vaccine protect us?\nwait 40\ntap-text Will the vaccine protect us?\n'
    printf 'until-text 300 disable the bio defense system first\nwait 40\ntap-text disable the bio defense system first\nwait 100\n'
    goal 420 640 rm_M10_map1
    printf 'until-text 900 5 minutes to wait\nwait 40\nstatus\ntexts\n'
    read_on 12
    printf 'wait 200\nstatus\ntexts\n'
} >"$out/88_chapter10_archives.drive"
{
    printf '# The story'"'"'s end: the revelation again (it comes once a launch of the game), then the squad at\n'
    printf '# the aliens'"'"' cryo capsules (goal 3): their general detains the squad, frees it and sends it\n'
    printf '# home, and the shelter stands in the story'"'"'s closing chapter.\n'
    printf '#! at chapter=10 state=1\n#! gift\n'
    printf 'until-scene 600 rm_osn_syget_10A\nuntil-text 900 5 minutes to wait\nwait 40\n'
    read_on 12
    printf 'wait 200\n'
    start_words="Start the mission" goal 960 360 rm_M10_map3
    printf 'until-text 600 GENERAL\nwait 40\nstatus\ntexts\n'
    read_on 5
    printf 'until-text 300 Home to the shelter\nwait 40\ntap-text Home to the shelter\nuntil-scene 900 rm_Sheld_Osn\nwait 200\nstatus\n'
} >"$out/89_chapter10_capsules.drive"
# The other three endings, from the saves the run keeps: the bargain behind goal 4 (before the
# choice), the ramming behind goal 5 and the needle behind goal 6 (both behind goal 2, from the
# last chapter's start). Each ends in the shelter and prints the campaign's state.
# answers WORDS...: a dialogue's pages answered by those captions in turn
answers() {
    local a
    for a in "$@"; do printf 'until-text 600 %s\nwait 40\ntap-text %s\nwait 40\n' "$a" "$a"; done
}
{
    printf '# The bargain: the ship handed to HANK (goal 4), from before the ending'"'"'s choice; the story\n'
    printf '# closes in its other chapter, and ALICE looks back in the squad hall.\n'
    printf '#! from ending_choice\n#! gift\n'
    printf 'until-scene 600 rm_osn_syget_10A\nuntil-text 900 5 minutes to wait\nwait 40\n'
    read_on 12
    printf 'wait 200\n'
    start_words="Start the mission" goal 1240 360 rm_M10_map4
    answers "Well, HANK?" "So it's over" "Let's go home" "We had no other choice, ALICE" "Home to the shelter"
    printf 'until-scene 900 rm_Sheld_Osn\nwait 200\nstatus\ntexts\n'
} >"$out/side/bargain_ending.drive"
for ending in ramming needle; do
    {
        if [[ $ending == ramming ]]; then
            printf '# The ramming: the command centre taken (goal 2), then the shuttle flown into the second\n'
            printf '# ship (goal 5); HANK shows what he is, and the story falls back to the ninth chapter.\n'
        else
            printf '# The needle: the command centre taken (goal 2), then the bio defence shut down for HANK\n'
            printf '# (goal 6); his injection refused, the squad falls back, and the story returns to the\n'
            printf '# ninth chapter.\n'
        fi
        printf '#! from chapter10\n#! gift\n'
        printf 'until-scene 600 rm_osn_syget_10A\nuntil-text 600 Will the vaccine protect us?\nwait 40\ntap-text Will the vaccine protect us?\n'
        printf 'until-text 300 disable the bio defense system first\nwait 40\ntap-text disable the bio defense system first\nwait 100\n'
        goal 1460 640 rm_M10_map2 --at 2200:475 1000:475 3400:475 1800:475 2600:475 1800:725 2600:725 1400:975
        printf 'wait 200\n'
        if [[ $ending == ramming ]]; then
            printf '# The game closed after the command centre and opened again from the save it made there: the\n'
            printf "# ship's core is played from that save, so its taps follow the battle as it was seen.\n"
            printf 'relaunch\nwait 300\n'
            hold=ramming_goal5 start_words="What are you thinking?;Start the mission" goal 700 410 rm_M10_map5
            answers "Where's HANK?" "ALICE, don't do it" "Something is wrong" "Hold him back at any cost!" "This can't be how it ends"
        else
            found needle_goal6
            answers "Keep that needle away from us" "Open fire!" "Fall back! Fall back!" "Then we start again"
        fi
        printf 'until-scene 900 rm_Sheld_Osn\nwait 200\nstatus\ntexts\n'
    } >"$out/side/${ending}_ending.drive"
done
# A fragment the whole run has taken over (tests/play/whole/NN_*.drive) is played from there, so
# no copy of it is left here; nor of an ending the whole run plays as a side run (side/NAME.drive).
for f in "$out"/[89][0-9]_*.drive; do
    if compgen -G "$here/../$(basename "$f" | cut -c1-2)_*.drive" >/dev/null; then rm "$f"; fi
done
for f in "$out"/side/*.drive; do
    if [[ -f "$here/../side/$(basename "$f")" ]]; then rm "$f"; fi
done
rmdir "$out/side" 2>/dev/null || true
