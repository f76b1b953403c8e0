#!/usr/bin/env bash
# Story runs of the real game that start where the training leaves the campaign: the
# training's scripted run (tutorial.drive) makes the save, a few of its record values are set
# to put the campaign at the run's starting point, and the run's drive script in
# tests/play/story/ plays on from there by taps. A text that does not come stops the script;
# the run's checks below then read what the screen showed at each `status` of the script.
# Usage: story_runs.sh HOLDOUT_DRIVE RUN
set -euo pipefail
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

"$drive" --save-dir "$work/save" "$here/tutorial.drive" >"$work/training.out" 2>&1 ||
    fail "the training run did not reach its end"

# Record lines, as the campaign record ("mps.vrk") and the settings record ("sts.vrk") are
# written: the resume code is the settings' first value; the squad marker's x and y are the
# campaign's 3rd and 4th, the chapter state its 7th.
case "$run" in
    chapter_one | chapter_one_lost)
        # The first chapter's approach is behind the squad: its chapter state is 1, and the game
        # resumes in the shelter, where ALICE offers the chapter.
        set_value mps.vrk 7 1
        set_value sts.vrk 1 10
        ;;
    *) fail "no such run" ;;
esac

"$drive" --seed 1 --save-dir "$work/save" "$here/story/$run.drive" >"$work/run.out" 2>&1 ||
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
esac
echo "$run: passed"
