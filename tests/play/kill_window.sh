#!/usr/bin/env bash
# The player's program, build/holdout, killed (SIGKILL) on a virtual display around the saves a
# player makes by clicks, the way kill_save.sh kills the windowless game.
# - "end day": the campaign the training leaves, its day not yet ended, opened on the world map;
#   the map's "end day" (found among the drive tool's labels of the same screen) is clicked and
#   the game killed at a random moment up to 1.5 s after the click, during the click, or while
#   the day's commit is on disk after a pause of up to 20 ms. The drive tool plays the same click
#   without kills and lists the states the folder passes through (the day's save does not depend
#   on the game's random numbers): after the launch that follows a kill, the folder must be one
#   of them, the one before the cut commit or the one after it.
# - "resume": the folder with a night's battle snapshot (the drive tool plays five waves at 102);
#   the game resumes the night, saving the campaign and its resume mark, and is killed while
#   the first of those commits is on disk, or at a random moment up to 5 s after its window
#   opened.
# - "snapshot": as "resume", then the next wave and the fastest speed clicked on the battle bar;
#   the end of the tenth wave writes the snapshot over the first one, and the game is killed
#   while it is on disk or up to 0.3 s after. The battle follows the game's own random numbers,
#   so the new snapshot is not known beforehand: after the launch the folder must be the
#   resumed night as it was, or hold a whole new snapshot (its first and last files renamed,
#   the resume mark set) that resumes at the tenth wave; and when the kill found the commit's
#   journal on disk, the new one.
# After each kill the drive tool launches the game on what is left and must open the map or the
# night; now and then the real program is launched on it too, and its window must look like the
# drive tool's picture of that screen rather than another (the map rather than a new game's
# first screen, the night rather than the map).
# Usage: kill_window.sh [BUILD_DIR] [DAY_KILLS] [RESUME_KILLS] [SNAPSHOT_KILLS] [SEED] (18 6 1 1):
# the end-day and resume kills take about 5 s each, mixed, then the snapshot kills about 45 s.
# Exits 0 when it passed, 77 (skipped) without a display server or its tools, 1 on a failure.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"

build="$(cd "${1:-build}" && pwd)"
day_kills="${2:-18}"
resume_kills="${3:-6}"
snapshot_kills="${4:-1}"
RANDOM="${5:-1}"
kills=$((day_kills + resume_kills))
game="$build/holdout"
drive="$build/holdout-drive"
for tool in Xvfb xdotool import compare convert; do
    command -v "$tool" >/dev/null || { echo "kill window: SKIPPED: $tool is missing"; exit 77; }
done
[[ -x "$game" && -x "$drive" ]] || { echo "kill window: FAILED: build $build first"; exit 1; }

work="$(mktemp -d)"
victim_pid=""
display_pid=""
finish() {
    [[ -n "$victim_pid" ]] && kill -9 "$victim_pid" 2>/dev/null || true
    [[ -n "$display_pid" ]] && kill "$display_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    [[ -n "${KEEP:-}" ]] || rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "kill window: FAILED: $*"
    [[ -s "$work/game.log" ]] && tail -n 20 "$work/game.log"
    exit 1
}
say() { echo "kill window: $*"; }
cd "$work"

# --- what the drive tool says -----------------------------------------------------------------

make_campaign "$drive" "$work/campaign" || fail "the training did not reach the map"
day_not_ended campaign
# Where the map bar's "end day" stands, and the map's picture.
cp -r campaign map.picture
printf 'wait 150\ntexts\nshot map.png\n' | "$drive" --save-dir "$work/map.picture" >map.out 2>/dev/null
read -r end_x end_y < <(awk '/ end day$/ { print int(($1 + $3) / 2), int(($2 + $4) / 2); exit }' map.out)
[[ -n "${end_x:-}" ]] || fail "the map shows no \"end day\""
# The end of the day without kills: the map as it was, then the night at 102.
printf 'wait 100\ntap-text end day\nwait 600\n' >day.drive
cp -r campaign day.reference
reference_states "$drive" "$work/day.reference" day.drive day || fail "the drive tool could not end the day"
(($(wc -l <day.sequence) == 2)) || fail "ending the day does not change the folder once: $(tr '\n' ' ' <day.sequence)"
map_state="$(head -n 1 day.sequence)"
# The night's first snapshot, and the resumed night as it stands before the next one.
cp -r campaign snap.start
{
    play_part warehouse_and_wall
    echo 'wait 3000'
} >snap.drive
"$drive" --save-dir "$work/snap.start" snap.drive >/dev/null 2>&1 || fail "the drive tool could not play the night"
[[ "$(sed -n 19p snap.start/sts.vrk)" == 777 ]] || fail "the night left no snapshot"
printf 'wait 250\n' >resume.drive
cp -r snap.start resume.reference
reference_states "$drive" "$work/resume.reference" resume.drive resume || fail "the drive tool could not resume the night"
(($(wc -l <resume.sequence) >= 2)) || fail "resuming the night does not change the folder"
resumed_state="$(tail -n 1 resume.sequence)"
# The pictures a relaunch is held against: the resumed night, and a new game's first screen (what
# the game would show on a folder it could not read).
cp -r snap.start night.picture
printf 'wait 150\nshot night.png\n' | "$drive" --save-dir "$work/night.picture" >/dev/null 2>&1
printf 'wait 150\nshot new.png\n' | "$drive" --save-dir "$work/new.picture" >/dev/null 2>&1

# --- the real program -------------------------------------------------------------------------

start_display "$work/xvfb.log" 1600 900 || { echo "kill window: SKIPPED: Xvfb did not start"; exit 77; }
window=""
displays=1
refused=0
launch() {  # launch FOLDER: the real game on FOLDER, its window in $window
    local try
    for try in 1 2 3; do
        SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/$1" --size 1600x900 >"$work/game.log" 2>&1 &
        victim_pid=$!
        window="$(find_window "$victim_pid")" && return 0
        stop_victim
        # A virtual display that went away (its server ended), or that turned the game's
        # connection away while it still serves others, is not the game's fault: a new display
        # is started, or the game launched again, on the same folder.
        if ! kill -0 "$display_pid" 2>/dev/null; then
            say "the virtual display ended ($(tail -n 1 "$work/xvfb.log")); starting another"
            start_display "$work/xvfb.log" 1600 900 || fail "Xvfb did not start again"
            displays=$((displays + 1))
        elif grep -q 'no display to open a window on' "$work/game.log" && xdotool getdisplaygeometry >/dev/null 2>&1; then
            say "the game could not reach the virtual display, which answers others; launching it again"
            refused=$((refused + 1))
        else
            break
        fi
    done
    fail "the game opened no window on $1: $(tail -n 3 "$work/game.log" | tr '\n' ' ')"
}
stop_victim() {
    kill -9 "$victim_pid" 2>/dev/null || true
    wait "$victim_pid" 2>/dev/null || true
    victim_pid=""
}
# look FOLDER PICTURE OTHER: the real game launched on FOLDER shows, five seconds after its window
# opened, a picture nearer the drive tool's PICTURE than OTHER (or, without OTHER, a picture). On
# a busy machine the game may still be loading then (its loading screen is nearer a new game's
# first screen than the map), so the window is looked at again every two seconds, up to half a
# minute after it opened, before the relaunch is failed (the last picture stays in the run's folder,
# which KEEP=1 keeps, as failed-look.png).
look() {
    launch "$1"
    sleep 5
    local spread near far tries
    for tries in 1 2 3 4 5 6 7 8 9 10 11 12 13; do
        kill -0 "$victim_pid" 2>/dev/null || fail "the game relaunched on $1 ended"
        import -display "$DISPLAY" -window "$window" "$work/window.png"
        spread="$(convert "$work/window.png" -colorspace gray -format '%[fx:standard_deviation*1000]' info:)"
        if less_than 10 "$spread"; then
            [[ -n "${3:-}" ]] || break
            near="$(rmse "$work/window.png" "$2")"
            far="$(rmse "$work/window.png" "$3")"
            less_than "$near" "$far" && break
        fi
        ((tries < 13)) && sleep 2
    done
    stop_victim
    if ! less_than 10 "$spread" || { [[ -n "${3:-}" ]] && ! less_than "$near" "$far"; }; then
        cp "$work/window.png" "$work/failed-look.png"
        less_than 10 "$spread" || fail "the relaunched game shows a flat colour"
        fail "the relaunched window is nearer $(basename "$3") ($far) than $(basename "$2") ($near)"
    fi
    [[ -n "${3:-}" ]] && looked=$((looked + 1))
    return 0
}
# verify SAVE K: the folder kill-K that kill K left, launched by the drive tool, holds a state of
# the reference run SAVE (day or resume), the one before the cut commit or the one after it, and
# the game opens the map (day) or the night (resume) on it. Run in the background while the next
# kill's game starts; collect waits for it.
verify() {
    local folder="$work/kill-$2" before state problem scene=rm_map_Osn
    [[ "$1" == resume ]] && scene=rm_maps_102
    before="$(state_before_commit "$drive" "$folder")"
    printf 'folder\nwait 200\nstatus\n' | "$drive" --save-dir "$folder" >"$folder.out" 2>"$folder.err" ||
        fail "after $1 kill $2 the game did not play: $(tail -n 3 "$folder.err")"
    state="$(head -n 1 "$folder.out")"
    problem="$(check_landed "$state" "$before" "$1")" || fail "after $1 kill $2 $problem"
    # Whether the day was ended or not, the game opens on the map, which looks the same.
    grep -q "scene=$scene " "$folder.out" || fail "after $1 kill $2 the game opened $(grep -o 'scene=[^ ]*' "$folder.out")"
    echo "$1 $state" >>"$work/landed"
    rm -rf "$folder" "$folder.out" "$folder.err"
}
checker=""
collect() {
    [[ -n "$checker" ]] || return 0
    wait "$checker" || { cat "$work/check.log"; exit 1; }
    checker=""
}

mid_commit=0
looked=0
day_n=0
resume_n=0
for ((k = 1; k <= kills; ++k)); do
    rm -rf victim
    # The resume kills spread evenly among the day's.
    if ((k * resume_kills / kills > (k - 1) * resume_kills / kills)); then
        # The night resumed: killed while it saves the campaign and its resume mark.
        save=resume
        resume_n=$((resume_n + 1))
        cp -r snap.start victim
        touch launched
        launch victim
        if ((resume_n % 2)); then
            # while its first commit is on disk
            wait_for_save "$victim_pid" "$work/victim" launched 90 || fail "the resumed night saved nothing"
            random_pause 20000
        else
            # up to 5 s after the window opened (the night saves at about 4 s)
            random_pause 5000000
        fi
        stop_victim
    else
        save=day
        day_n=$((day_n + 1))
        cp -r campaign victim
        touch launched
        launch victim
        # The map saves once as it opens; its bar comes in a little later.
        wait_for_save "$victim_pid" "$work/victim" launched 90 || fail "the game made no save as the map opened"
        sleep 0.7
        click "$window" "$end_x" "$end_y" >/dev/null 2>&1 &
        clicker=$!
        case $((day_n % 3)) in
            0)  # up to 1.5 s after the click
                wait "$clicker"
                random_pause 1500000
                ;;
            1)  # while the day's commit is on disk
                wait_for_commit "$victim_pid" "$work/victim" 1 5 || true
                random_pause 20000
                ;;
            2)  # during the click (the button goes down at 0.2 s and up at 0.3 s) and just after it
                random_pause 500000
                ;;
        esac
        stop_victim
        wait "$clicker" 2>/dev/null || true
    fi
    commit_on_disk victim && mid_commit=$((mid_commit + 1))
    rm -rf "kill-$k" look
    mv victim "kill-$k"
    # Now and then the real game too, on the same folder as the kill left it: one day kill in
    # four, one resume kill in two.
    if { [[ "$save" == day ]] && ((day_n % 4 == 0)); } || { [[ "$save" == resume ]] && ((resume_n % 2 == 0)); }; then
        cp -r "kill-$k" look
    fi
    collect
    verify "$save" "$k" >"$work/check.log" 2>&1 &
    checker=$!
    if [[ -d look ]]; then
        if [[ "$save" == day ]]; then look look map.png new.png; else look look night.png map.png; fi
        rm -rf look
    fi
done
collect

# The snapshot written over the first one, by clicks in a resumed night.
for ((n = 1; n <= snapshot_kills; ++n)); do
    rm -rf victim killed
    cp -r snap.start victim
    touch launched
    launch victim
    wait_for_save "$victim_pid" "$work/victim" launched 90 || fail "the resumed night saved nothing"
    # The resume saves more than once, and on a busy machine its last save can come well after
    # the first: the clicks wait until the folder holds the resumed night the drive tool left.
    for ((tries = 0; ; ++tries)); do
        ! commit_on_disk victim && [[ "$(state_before_commit "$drive" "$work/victim")" == "$resumed_state" ]] && break
        kill -0 "$victim_pid" 2>/dev/null || fail "snapshot kill $n: the resumed night ended"
        ((tries < 60)) || fail "snapshot kill $n: the resumed night never held the state the drive tool left"
        sleep 0.5
    done
    sleep 1
    touch called
    click "$window" 150 835   # the battle bar's next wave
    click "$window" 1100 835  # speed x2
    click "$window" 1100 835  # speed x3
    wait_for_save "$victim_pid" "$work/victim" called 120 || fail "no snapshot came within 120 s of calling the next wave"
    if ((n % 2)); then random_pause 20000; else random_pause 300000; fi
    stop_victim
    journal=0 staged=0
    [[ -e victim/commit-journal ]] && journal=1
    compgen -G "victim/*.saving" >/dev/null && staged=1
    commit_on_disk victim && mid_commit=$((mid_commit + 1))
    cp -r victim killed
    # When the kill fell while the snapshot's files were being written, before its renames, what
    # the folder held without them is the resumed night. (A kill after the whole commit finds no
    # such files, and the folder is held against a whole new snapshot below.)
    if ((staged && !journal)); then
        before="$(state_before_commit "$drive" "$work/victim")"
        [[ "$before" == "$resumed_state" ]] || fail "snapshot kill $n: before the snapshot the folder was not the resumed night: $before"
    fi
    state="$(printf 'folder\n' | "$drive" --save-dir "$work/victim" | head -n 1)"
    if [[ "$state" == "$resumed_state" ]]; then
        ((!journal)) || fail "snapshot kill $n: the journal was on disk, yet the launch went back to the resumed night"
        echo "snapshot before" >>landed
    else
        # A whole new snapshot: its first and last renames done, the resume mark set, and the
        # night resumes at the tenth wave.
        changed="$(diff -rq victim resume.reference 2>/dev/null | tr '\n' ' ' || true)"
        [[ "$changed" == *gener.btl* && "$changed" == *sts.vrk* ]] ||
            fail "snapshot kill $n: the launch left a part of the snapshot: $changed"
        [[ "$(sed -n 19p victim/sts.vrk)" == 777 ]] || fail "snapshot kill $n: the new snapshot has no resume mark"
        printf 'wait 100\nstatus\ntexts\n' | "$drive" --save-dir "$work/victim" >after.out 2>after.err ||
            fail "after snapshot kill $n the game did not play: $(tail -n 3 after.err)"
        grep -q 'scene=rm_maps_102 ' after.out || fail "after snapshot kill $n the game opened $(grep -o 'scene=[^ ]*' after.out)"
        grep -q ' (10/' after.out || fail "after snapshot kill $n the night does not resume at the tenth wave"
        echo "snapshot after" >>landed
    fi
    look killed night.png map.png
    rm -rf killed
done

say "where the kills left the folder (count, save, state):"
sort landed | uniq -c
# With a handful of end-day kills, both sides of the day's save were found.
if ((day_kills >= 6)); then
    grep -q "^day $map_state" landed || fail "no end-day kill left the map as it was"
    grep -q "^day $(tail -n 1 day.sequence)" landed || fail "no end-day kill came after the day's save"
fi
((kills < 8 || mid_commit * 10 >= kills)) || fail "only $mid_commit of $((kills + snapshot_kills)) kills fell inside a commit"
((displays == 1)) || say "the virtual display had to be started $displays times"
((refused == 0)) || say "the virtual display turned the game away on $refused of its launches"
say "passed ($day_kills kills around the day's end, $resume_kills around the night's resume and" \
    "$snapshot_kills around a snapshot, $mid_commit of them inside a commit;" \
    "the real game relaunched $looked times showed the state the drive tool found)"
