#!/usr/bin/env bash
# Story runs of the real game that start where the training leaves the campaign: the
# training's scripted run (tutorial.drive) makes the save, a few of its record values are set
# to put the campaign at the run's starting point, and the run's drive script in
# tests/play/story/ plays on from there by taps. A text that does not come stops the script;
# the run's checks below then read what the screen showed at each `status` of the script.
# Usage: story_runs.sh HOLDOUT_DRIVE RUN
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
run="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "$run: FAILED: $*"
    [[ -s "$work/run.out" ]] && grep -v '^ *-\?[0-9]\+ [0-9]\+ [0-9]\+ 37 ' "$work/run.out" | tail -n 30
    exit 1
}

# set_value FILE LINE VALUE: a record file holds one number a line.
set_value() {
    sed -i "$2s/.*/$3/" "$work/save/$1"
}

make_campaign "$drive" "$work/save" ||
    fail "the training run did not reach its end"

# Record lines, as the campaign record ("mps.vrk") and the settings record ("sts.vrk") are
# written: the resume code is the settings' first value; the chapter state is the campaign's
# 7th, the story chapter its 10th.
case "$run" in
    chapter_one | chapter_one_lost | chapter_one_end)
        # The first chapter's approach is behind the squad: its chapter state is 1, and the game
        # resumes in the shelter, where ALICE offers the chapter.
        set_value mps.vrk 7 1
        set_value sts.vrk 1 10
        ;;
    alex_quest_won | alex_quest_lost)
        # The first chapter played to its end, then ALEX in the shelter (companion state 1, the
        # campaign's 28th value), as the third rescue mission would leave her.
        set_value mps.vrk 7 1
        set_value sts.vrk 1 10
        "$drive" --seed 1 --save-dir "$work/save" "$here/story/chapter_one_end.drive" >"$work/setup.out" 2>&1 ||
            fail "the first chapter's end did not play"
        set_value mps.vrk 28 1
        cp "$work/save/rsa.vrk" "$work/stock_before"
        ;;
    last_chapter_ending | last_chapter_bargain | last_chapter_ramming | last_chapter_needle)
        # The last chapter under way (story chapter 10, chapter state 1, the game resuming at its
        # map). The map finds no record of its goals yet and so starts the chapter from its table,
        # as the ninth chapter's end would.
        set_value mps.vrk 7 1
        set_value mps.vrk 10 10
        set_value sts.vrk 1 1010
        ;;
    *) fail "no such run" ;;
esac

# goal_won X Y CAPTION...: a goal battle begun by the squad's token, the goal's marker at window
# point (X, Y) and the briefing's answers CAPTION...; once the battle has begun (a status), its win
# result is opened and closed, back to the chapter map (a status, and the texts drawn there).
goal_won() {
    local x="$1" y="$2" caption
    shift 2
    printf 'tap 200 825\nwait 30\ntap %s %s\nwait 60\n' "$x" "$y"
    for caption in "$@"; do printf 'tap-text %s\nwait 60\n' "$caption"; done
    printf 'wait 140\nstatus\ndialogue 2000\nwait 30\ntap-text Go on\nwait 100\nstatus\ntexts\n'
}
# read_on N: N pages read through by their first answer.
read_on() {
    local i
    for ((i = 0; i < $1; ++i)); do printf 'tap 800 677\nwait 40\n'; done
}
# The last chapter's runs share their way to the ending's goal: HANK's talk on the map, then goal
# 1 won (opening goals 3 and 4, after HANK's long talk) or goal 2 won (opening goals 5 and 6), a
# status and the goal markers, and then the ending's goal won from its briefing. The run's own
# script plays the ending and what follows it.
{
    case "$run" in
        last_chapter_*)
            cat "$here/story/last_chapter_opening.drive"
            case "$run" in
                last_chapter_ending | last_chapter_bargain) goal_won 420 640 "Start the task" && read_on 27 ;;
                *) goal_won 1460 640 "Start the task" ;;
            esac
            printf 'wait 60\nstatus\nlist ob_osn_misscel\n'
            case "$run" in
                last_chapter_ending) goal_won 960 360 "Start the mission" ;;
                last_chapter_bargain) goal_won 1240 360 "Start the mission" ;;
                last_chapter_ramming) goal_won 700 410 "What are you thinking?" "Start the mission" ;;
                last_chapter_needle) goal_won 1460 360 "Start the mission" ;;
            esac
            ;;
    esac
    cat "$here/story/$run.drive"
} >"$work/script.drive"

"$drive" --seed 1 --save-dir "$work/save" "$work/script.drive" >"$work/run.out" 2>&1 ||
    fail "the script stopped"

# section N: what the screen showed after the script's Nth `status`.
section() {
    awk -v n="$1" '/^frame=/ { k++; next } k == n' "$work/run.out"
}
expect() {
    section "$1" | grep -qF -- "$2" || fail "at status $1 the screen did not show \"$2\""
}
expect_not() {
    if section "$1" | grep -qF -- "$2"; then fail "at status $1 the screen still showed \"$2\""; fi
}
scene_at() {
    awk -v n="$1" '/^frame=/ { k++; if (k == n) print $2 }' "$work/run.out" | grep -qx "scene=$2" ||
        fail "at status $1 the scene was not $2"
}
# ends_in_shelter STATE CHAPTER WHAT: after an ending the campaign holds that chapter state and
# story chapter with squad 1 ready (the campaign record's values 7, 10 and 18), and the game
# resumes in the shelter (resume code 10, the settings record's first value).
ends_in_shelter() {
    [[ "$(sed -n '7p;10p;18p' "$work/save/mps.vrk" | tr '\n' ' ')" == "$1 $2 1 " ]] ||
        fail "the save does not hold $3"
    [[ "$(sed -n 1p "$work/save/sts.vrk")" == 10 ]] || fail "the game does not resume in the shelter"
}

case "$run" in
    chapter_one)
        # Day D, the token tapped: the three goals' levels and aggressions.
        scene_at 1 rm_osn_syget_01A
        expect 1 "1 (350%)"
        expect 1 "1 (100%)"
        expect 1 "2 (550%)"
        # Goal 2 won by the squad: the next day the first goal has grown by 10 and the third,
        # cut by 300, by 25; goal 2 is gone. The same after a relaunch.
        expect 1 "Day 3"
        scene_at 2 rm_M1_map2
        for k in 3 4; do
            scene_at "$k" rm_osn_syget_01A
            expect "$k" "Day 4"
            expect "$k" "1 (360%)"
            expect "$k" "2 (275%)"
            expect_not "$k" "1 (100%)"
            expect_not "$k" "ob_mis_cel2"
        done
        ;;
    chapter_one_lost)
        # A goal battle lost: the squad is out, so the map keeps only its exit.
        scene_at 1 rm_M1_map3
        scene_at 2 rm_osn_syget_01A
        expect 2 "ob_mis_cel0"
        for gone in ob_mis_cel1 ob_mis_cel2 ob_mis_cel3 ob_OtrMissng; do expect_not 2 "$gone"; done
        # and the saved roster has squad 1 out (availability 2, the campaign's 18th value).
        [[ "$(sed -n 18p "$work/save/mps.vrk")" == 2 ]] || fail "squad 1 was not saved as out"
        ;;
    chapter_one_end)
        # The win applied on the map ends the chapter: SONIA's page, then the shelter in chapter 2
        # (the campaign's 10th value, its state the 7th) with squad 2 formed (the 19th) and its
        # leader in the hall beside TONI.
        scene_at 1 rm_M1_map3
        scene_at 2 rm_osn_syget_01A
        expect 2 "SONIA"
        expect 2 "The helicopter is taking everyone home to the shelter."
        scene_at 3 rm_Sheld_Osn
        [[ "$(sed -n '7p;10p;19p' "$work/save/mps.vrk" | tr '\n' ' ')" == "0 2 1 " ]] ||
            fail "the save does not hold chapter 2 with squad 2 ready"
        [[ "$(section 3 | grep -c '^ob_Miss_Un_Otr')" == 2 ]] || fail "the hall does not show two squad leaders"
        ;;
    alex_quest_won)
        scene_at 1 rm_Al_Skd_01
        expect 2 "scrap metal (200), details (20), intricate details (2), rubbish (100), materials (10), machinery (1), fuel (25), dirty water (20)"
        scene_at 3 rm_Sheld_Osn
        # The stock record ("rsa.vrk": scrap, details, intricate details on lines 2-4, rubbish,
        # materials, machinery on 6-8, fuel on 10, dirty water on 14) has grown by the finds.
        gained="$(paste "$work/stock_before" "$work/save/rsa.vrk" | sed -n '2,4p;6,8p;10p;14p' |
            awk '{ printf "%s ", $2 - $1 }')"
        [[ "$gained" == "200 20 2 100 10 1 25 20 " ]] || fail "the stock grew by $gained"
        # ALEX's counter (the campaign's 14th value) moves on to her second quest.
        [[ "$(sed -n 14p "$work/save/mps.vrk")" == 2 ]] || fail "ALEX's quest counter did not move on"
        ;;
    alex_quest_lost)
        scene_at 1 rm_Al_Skd_01
        expect 2 "We've failed them."
        [[ "$(section 2 | grep -c '^ob_osn_chat')" == 1 ]] || fail "more than the quest's loss was opened"
        expect_not 2 "Try again"
        scene_at 3 rm_Sheld_Osn
        [[ "$(sed -n 14p "$work/save/mps.vrk")" == 1 ]] || fail "a lost quest moved ALEX's counter"
        [[ "$(paste "$work/stock_before" "$work/save/rsa.vrk" | sed -n 2p | awk '{ print $2 - $1 }')" == 0 ]] ||
            fail "a lost quest paid scrap"
        ;;
    last_chapter_ending)
        scene_at 1 rm_M10_map1
        expect 2 "The archive data is coming in"
        expect 3 "ob_mis_cel3"
        expect 3 "ob_mis_cel4"
        for gone in ob_mis_cel1 ob_mis_cel2 ob_mis_cel5 ob_mis_cel6; do expect_not 3 "$gone"; done
        scene_at 4 rm_M10_map3
        scene_at 5 rm_osn_syget_10A
        expect 5 "GENERAL"
        expect 5 "The capsules are opening!"
        scene_at 6 rm_Sheld_Osn
        # Story chapter 11, chapter state 0, squad 1 ready; the game resumes in the shelter.
        ends_in_shelter 0 11 "the story's end"
        expect 7 "ALICE"
        expect 7 "It's over, and still the shelter has to hold out for another year."
        ;;
    last_chapter_bargain)
        scene_at 1 rm_M10_map1
        expect 2 "The archive data is coming in"
        expect 3 "ob_mis_cel4"
        scene_at 4 rm_M10_map4
        # The ending over its picture: HANK and the squad's leader, its first page.
        scene_at 5 rm_osn_syget_10A
        expect 5 "HANK"
        expect 5 "The bio defence is down, HANK. The ship is yours, as we agreed."
        scene_at 6 rm_Sheld_Osn
        # Story chapter 12, chapter state 0, squad 1 ready; the game resumes in the shelter.
        ends_in_shelter 0 12 "the story's end after the bargain"
        expect 7 "ALICE"
        expect 7 "I can't accept that"
        ;;
    last_chapter_ramming | last_chapter_needle)
        # Goal 2 won: goals 5 and 6 open beside goal 1, the others gone.
        scene_at 1 rm_M10_map2
        scene_at 2 rm_osn_syget_10A
        for open in ob_mis_cel1 ob_mis_cel5 ob_mis_cel6; do expect 3 "$open"; done
        for gone in ob_mis_cel2 ob_mis_cel3 ob_mis_cel4; do expect_not 3 "$gone"; done
        scene_at 5 rm_osn_syget_10A
        expect 5 "HANK"
        if [[ "$run" == last_chapter_ramming ]]; then
            scene_at 4 rm_M10_map5
            expect 5 "ALICE"
            expect 5 "You did it. The shuttle rammed the second ship and both went up in flames."
        else
            scene_at 4 rm_M10_map6
            expect 5 "TONI"
            expect 5 "You shut the bio defence down, well done!"
            expect 5 "Keep that needle away from us"
        fi
        scene_at 6 rm_Sheld_Osn
        # Back at chapter nine with its map on offer (story chapter 9, chapter state 1), squad 1
        # ready; the game resumes in the shelter.
        ends_in_shelter 1 9 "chapter nine after the defeat"
        ;;
esac
echo "$run: passed"
