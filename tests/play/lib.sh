# Sourced by the scripted runs: the saves they start from, and the drive lines they share.
# Drive fragments that several runs play lie in tests/play/nights/ (play_part NAME prints one).
#
# make_campaign HOLDOUT_DRIVE FOLDER [--size WxH]
#   fills FOLDER (which must not exist) with the save folder that the training's scripted run
#   leaves on the world map: tutorial.drive, or training_wide.drive in a sized window. With
#   HOLDOUT_PLAY_CACHE set (ctest sets it to a folder in the build), the run is made once for
#   each build of the drive tool and copied from there; otherwise it is played here.
make_campaign() {
    local drive folder size="${4:-}"
    local play_dir training name
    # absolute paths: the training runs beside its save folder, where its screenshots land
    drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
    mkdir -p "$(dirname "$2")"
    folder="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
    play_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
    training="$play_dir/tutorial.drive"
    name=training
    if [[ "${3:-}" == --size ]]; then
        training="$play_dir/training_wide.drive"
        name="training_$size"
    fi
    local -a options=()
    [[ -n "$size" ]] && options=(--size "$size")
    if [[ -z "${HOLDOUT_PLAY_CACHE:-}" ]]; then
        (cd "$(dirname "$folder")" && "$drive" --save-dir "$folder" "${options[@]}" "$training") \
            >"$folder.training.out" 2>&1
        return
    fi
    # One campaign a build of the drive tool and a window size; runs side by side wait on a lock.
    mkdir -p "$HOLDOUT_PLAY_CACHE"
    local stamp cached
    stamp="$(stat -c %Y-%s "$drive")"
    cached="$HOLDOUT_PLAY_CACHE/$name-$stamp"
    (
        flock 9
        if [[ ! -d "$cached" ]]; then
            rm -rf "$cached.making"
            cd "$HOLDOUT_PLAY_CACHE" || exit 1
            "$drive" --save-dir "$cached.making" "${options[@]}" "$training" >"$cached.out" 2>&1 || exit 1
            mv "$cached.making" "$cached"
        fi
    ) 9>"$HOLDOUT_PLAY_CACHE/lock" || return 1
    cp -r "$cached" "$folder"
}

# new_game HOLDOUT_DRIVE FOLDER: the save folder a new game leaves after its first 300 frames.
new_game() {
    printf 'wait 300\n' | "$1" --save-dir "$2" >/dev/null
}

# monkey_round SANITIZED_DRIVE NAME SEED FRAMES LIMIT LABEL [FIRST LINES]: plays FRAMES frames
# of random input in the save folder $work/NAME with the sanitizer build, after FIRST LINES
# (drive lines, with \n between them), and stops the run, named by LABEL and the seed, if the
# game exits otherwise than cleanly (a sanitizer's report, a crash, a hang past LIMIT seconds,
# a screen that took no input) or the sanitizers wrote a report; then prints the round's line
# (LABEL, the seed and the monkey's figures) and the locks it lifted by a relaunch.
monkey_round() {
    local sanitized="$1" name="$2" seed="$3" frames="$4" limit="$5" label="$6"
    { echo "wait 100"; printf '%b' "${7:-}"; echo "monkey $seed $frames"; echo status; } >"$work/$name.drive"
    if ! timeout "$limit" "$sanitized" --save-dir "$work/$name" "$work/$name.drive" >"$work/$name.out" 2>"$work/$name.err"; then
        grep '^monkey' "$work/$name.out" | tail -n 1 || true
        tail -n 40 "$work/$name.err"
        fail "$label, seed $seed: the round stopped (exit code above: the sanitizer's report, a hang or a screen that took no input)"
    fi
    if grep -qE 'runtime error|AddressSanitizer|LeakSanitizer' "$work/$name.err"; then
        grep -m 20 -E -A8 'runtime error|AddressSanitizer|LeakSanitizer' "$work/$name.err"
        fail "$label, seed $seed: the sanitizers reported"
    fi
    echo "$label, seed $seed: $(grep '^monkey' "$work/$name.out" | tail -n 1)"
    grep -E '^monkey [0-9]+: .* lock in ' "$work/$name.err" | sed 's/^/    /' || true
}

# play_part NAME: prints the shared drive fragment tests/play/nights/NAME.drive.
play_part() {
    cat "$(dirname "${BASH_SOURCE[0]}")/nights/$1.drive"
}

# samples COUNT FRAMES WHAT: COUNT samples FRAMES apart, each a status line and the drive line(s)
# in WHAT.
samples() {
    local i
    for ((i = 0; i < $1; ++i)); do
        echo "wait $2"
        echo "status"
        echo "$3"
    done
}

# play_start NAME: the run's scratch folder $work, made the current folder and removed when the
# run ends (KEEP=1 keeps it); fail MESSAGE then stops the run with "NAME: FAILED: MESSAGE".
play_start() {
    run_name="$1"
    work="$(mktemp -d)"
    trap '[[ -n "${KEEP:-}" ]] || rm -rf "$work"' EXIT
    cd "$work"
}
fail() {
    echo "${run_name:-run}: FAILED: $*"
    exit 1
}

# give_strength FOLDER [early]: the one gift the long scripted runs may give between battles,
# written into the save folder's records while no game runs; it gives no story progress, no
# position and no win. The full gift, a fully developed squad:
# - stock (the resources record): 3000 scrap, rubbish, materials and machinery, 1000 details,
#   300 intricate details, 100 microprocessors, 200 medications and fuel, 500 food, products,
#   clean and dirty water; 50 each of combat rations, bandages, analgesic tablets, radiation
#   medicine, vitamins, small, medium and large first aid kits, hand grenades and droid
#   batteries; 200 explosive rounds.
# - the "gunsmith" research at its top level 10 (the research record's 29th value), which lets
#   weapon modifications reach 30 on a tier-10 weapon.
# - every soldier of every squad the folder holds: in the last class of the tank line (67,
#   soldiers 1-4) or of the sniper line (55, soldiers 5-8), both class level 10, with tier-10
#   weapons of his line's catalogue (tanks the Chainsaw(10), the D-10AV and the HNG-10;
#   snipers the cutter, the KL-10 and the SVR-10), the catalogue at tier 10 with all six
#   weapons researched, all nine modifications at 30; the eight skills his class's promotions
#   grant, each at the class's cap of 10; level 354 with no points left, the level whose points
#   buy those skills; health, energy, food and water 100, no infection, radiation or bleeding.
#   Whether he takes part is left to the squad (the end of the day brings fallen soldiers
#   back).
# - every squad's vehicle with the garage's top upgrades (engine, frame, armour and turbine
#   II, the rocket launcher kit).
# With "early", the lighter gift that the first chapters' recorded runs were played with (their
# taps follow the battles as that squad fought them): 3000 scrap, rubbish, materials and
# machinery, 1000 details, 200 fuel, and every soldier at level 10 in class 67 (soldiers 1-4)
# or 55 (soldiers 5-8) with the cutter, the KL-10 and the SVR-10, nothing else changed.
give_strength() {
    local folder="$1" file n base line k
    if [[ "${2:-}" == early ]]; then
        for line in 2 6 7 8; do sed -i "${line}s/.*/3000/" "$folder/rsa.vrk"; done
        sed -i -e "3s/.*/1000/" -e "10s/.*/200/" "$folder/rsa.vrk"
        for file in "$folder"/otr[1-5].vrk; do
            [[ -f "$file" ]] || continue
            for n in 0 1 2 3 4 5 6 7; do
                base=$((26 + n * 37))
                if ((n < 4)); then k=67; else k=55; fi
                sed -i -e "$((2 + n * 3))s/.*/10/" -e "${base}s/.*/${k}/" -e "$((base + 8))s/.*/1101/" \
                    -e "$((base + 12))s/.*/2102/" -e "$((base + 16))s/.*/5101/" "$file"
            done
        done
        return
    fi
    local -a script weapons tank=(100 311 321 331 341 351 361 371) sniper=(100 111 122 132 142 152 162 172) skills
    script=(-e "2s/.*/3000/" -e "3s/.*/1000/" -e "4s/.*/300/" -e "5s/.*/100/")
    for line in 6 7 8; do script+=(-e "${line}s/.*/3000/"); done
    script+=(-e "9s/.*/200/" -e "10s/.*/200/")
    for line in 12 13 14 15; do script+=(-e "${line}s/.*/500/"); done
    for line in 16 17 18 19 20 21 22 23 26 29; do script+=(-e "${line}s/.*/50/"); done
    script+=(-e "25s/.*/200/")
    # the game reads the first copy and writes all three at every save
    for file in "$folder"/rsa.vrk "$folder"/rsab.vrk "$folder"/rsac.vrk; do
        [[ -f "$file" ]] && sed -i "${script[@]}" "$file"
    done
    [[ -f "$folder/nka.vrk" ]] && sed -i '29s/.*/10/' "$folder/nka.vrk"
    for file in "$folder"/otr[1-5].vrk; do
        [[ -f "$file" ]] || continue
        # squad record: experience, level and points, 3 values a soldier from line 1; from
        # line 25, 37 values a soldier: taking part, class, the seven vitals (health, energy,
        # food, water, infection, radiation, bleeding), three weapon slots of a series and
        # three modification levels each, eight skill slots of a code and a level; then the
        # weapon catalogue, 7 values a soldier (tier, six research flags), and the vehicle:
        # type, model, five upgrades
        script=()
        for n in 0 1 2 3 4 5 6 7; do
            base=$((26 + n * 37))
            if ((n < 4)); then
                script+=(-e "${base}s/.*/67/")
                skills=("${tank[@]}") weapons=(1102 7101 6102)
            else
                script+=(-e "${base}s/.*/55/")
                skills=("${sniper[@]}") weapons=(1101 2102 5101)
            fi
            script+=(-e "$((1 + n * 3))s/.*/0/" -e "$((2 + n * 3))s/.*/354/" -e "$((3 + n * 3))s/.*/0/")
            for k in 1 2 3 4; do script+=(-e "$((base + k))s/.*/100/"); done
            for k in 5 6 7; do script+=(-e "$((base + k))s/.*/0/"); done
            script+=(-e "$((base + 8))s/.*/${weapons[0]}/" -e "$((base + 12))s/.*/${weapons[1]}/")
            script+=(-e "$((base + 16))s/.*/${weapons[2]}/")
            for k in 9 10 11 13 14 15 17 18 19; do script+=(-e "$((base + k))s/.*/30/"); done
            for k in 0 1 2 3 4 5 6 7; do
                script+=(-e "$((base + 20 + 2 * k))s/.*/${skills[k]}/" -e "$((base + 21 + 2 * k))s/.*/10/")
            done
        done
        # the catalogue at tier 10 with all six weapons researched
        for n in 0 1 2 3 4 5 6 7; do
            for k in 0 1 2 3 4 5 6; do script+=(-e "$((321 + n * 7 + k))s/.*/$((k ? 1 : 10))/"); done
        done
        for k in 1 2 3 4; do script+=(-e "$((378 + k))s/.*/2/"); done
        script+=(-e "383s/.*/5/")
        sed -i "${script[@]}" "$file"
    done
}

# at_point_303_easiest FOLDER: the start of the battle runs, written into the records: the squad
# marker at point 303 (level 3, aggression 150; the campaign record's values 3 and 4) and the
# easiest difficulty (the settings record's value 11).
at_point_303_easiest() {
    sed -i -e '3s/.*/4900/' -e '4s/.*/1100/' "$1/mps.vrk"
    sed -i '11s/.*/1/' "$1/sts.vrk"
}

# --- kills around saves (kill_save.sh, kill_window.sh) ---------------------------------------
# A commit puts "<name>.saving" temporaries and then the journal "commit-journal" beside the
# files it replaces; a launch finishes a journal it finds and throws away the rest.

# commit_on_disk FOLDER: true while a commit is under way in FOLDER (a temporary or the journal
# on disk).
commit_on_disk() {
    compgen -G "$1/*.saving" >/dev/null || [[ -e "$1/commit-journal" ]]
}

# random_pause MICROSECONDS: sleeps a random time below MICROSECONDS (from $RANDOM, so a seeded
# run repeats its choices).
random_pause() {
    local us=$(((RANDOM * 32768 + RANDOM) % $1))
    sleep "$((us / 1000000)).$(printf '%06d' $((us % 1000000)))"
}

# wait_for_commit PID FOLDER N [SECONDS]: returns once the Nth commit since the call is under way
# in FOLDER, counting each time temporaries or the journal appear; 1 if the process PID ends
# first, or SECONDS pass.
wait_for_commit() {
    local pid="$1" folder="$2" n="$3" seen=0 on=0 until=""
    [[ -n "${4:-}" ]] && until=$((${EPOCHREALTIME/./} + $4 * 1000000))
    while kill -0 "$pid" 2>/dev/null; do
        [[ -n "$until" ]] && ((${EPOCHREALTIME/./} > until)) && return 1
        if commit_on_disk "$folder"; then
            if ((!on)); then
                on=1
                seen=$((seen + 1))
                ((seen >= n)) && return 0
            fi
        else
            on=0
        fi
    done
    return 1
}

# wait_for_save PID FOLDER MARK SECONDS: returns once a commit is under way in FOLDER, or once one
# has been: a file in FOLDER newer than the file MARK. On a busy machine a short commit can come
# and go between two looks, or before the wait began (the real game may save as its map opens,
# before its window is found), and only the rewritten files still show it. 1 if the process PID
# ends first, or SECONDS pass.
wait_for_save() {
    local pid="$1" folder="$2" mark="$3" until=$((${EPOCHREALTIME/./} + $4 * 1000000))
    while kill -0 "$pid" 2>/dev/null; do
        ((${EPOCHREALTIME/./} > until)) && return 1
        commit_on_disk "$folder" && return 0
        [[ -n "$(find "$folder" -type f -newer "$mark" -print -quit)" ]] && return 0
    done
    return 1
}

# reference_states DRIVE FOLDER SCRIPT NAME: plays SCRIPT in FOLDER with the folder's digest after
# every frame (a tap runs two frames, and the game never commits twice within one; the script
# played is NAME.frames.drive, its output NAME.out), and writes
# NAME.states (every state the folder passed through, sorted) and NAME.sequence (the same states
# in the order the run passed through them). Fails if the run stops.
# An until runs its frames without a digest between them, and the saves that fall inside it
# would go unlisted (a restart's new game saves during the wait for its first scene). So a first
# run of SCRIPT, in a copy of FOLDER, counts the frames each until ran (NAME.counting.out), and
# the digest run waits as many frames one by one, then asks for the same thing without a frame
# more (an until of 0 frames), which stops the run if it did not get there.
reference_states() {
    local lengths=""
    if grep -q '^until-' "$3"; then
        rm -rf "$2.counting"
        cp -r "$2" "$2.counting"
        # the script's own status lines left out, so that every frame line is one of these
        awk '$1 == "status" { next }
             $1 ~ /^until-/ { print "status"; print; print "status"; next }
             { print }' "$3" >"$4.counting.drive"
        "$1" --save-dir "$2.counting" "$4.counting.drive" >"$4.counting.out" || return 1
        rm -rf "$2.counting"
        lengths="$(sed -n 's/^frame=\([0-9]*\) .*/\1/p' "$4.counting.out" |
            awk 'NR % 2 { start = $1; next } { printf "%d ", $1 - start }')"
    fi
    awk -v lengths="$lengths" 'BEGIN { split(lengths, frames, " "); print "folder" }
         $1 == "wait" { for (i = 0; i < $2; ++i) print "wait 1\nfolder"; next }
         $1 ~ /^until-/ {
             ++n
             for (i = 0; i < frames[n]; ++i) print "wait 1\nfolder"
             match($0, /^until-[a-z]+[ \t]+[0-9]+/)
             print $1 " 0" substr($0, RLENGTH + 1)
             next
         }
         { print; print "folder" }' "$3" >"$4.frames.drive"
    "$1" --save-dir "$2" "$4.frames.drive" >"$4.out" || return 1
    grep '^folder=' "$4.out" | sort -u >"$4.states"
    grep '^folder=' "$4.out" | awk '$0 != last { print; last = $0 }' >"$4.sequence"
}

# commit_states DRIVE FOLDER SCRIPT NAME: plays SCRIPT in FOLDER again, stopping the game (SIGSTOP)
# each time a commit is seen under way: the folder without that commit's files is then the state
# the commits before it left, also where commits fall closer together than the digests after
# each step can tell apart. It lists a state only when it sees the commit under way, which on a
# busy machine it may not: reference_states is the full listing, this one a second net.
# Adds those states to NAME.states and writes them in order, the last state too, to
# NAME.commits. A commit first seen among its renames adds nothing. Fails if the run stops.
commit_states() {
    local pid state
    "$1" --save-dir "$2" "$3" >/dev/null 2>&1 &
    pid=$!
    : >"$4.commits"
    while wait_for_commit "$pid" "$2" 1; do
        kill -STOP "$pid"
        if [[ ! -e "$2/commit-journal" ]]; then
            state="$(state_before_commit "$1" "$2")"
            [[ "$(tail -n 1 "$4.commits")" == "$state" ]] || echo "$state" >>"$4.commits"
        fi
        kill -CONT "$pid"
        while kill -0 "$pid" 2>/dev/null && commit_on_disk "$2"; do :; done
    done
    wait "$pid" || return 1
    state="$(state_before_commit "$1" "$2")"
    [[ "$(tail -n 1 "$4.commits")" == "$state" ]] || echo "$state" >>"$4.commits"
    sort -u "$4.states" "$4.commits" -o "$4.states"
}

# state_before_commit DRIVE FOLDER: the digest of what FOLDER held before the commit a kill may
# have cut short: its files without the temporaries and the journal.
state_before_commit() {
    local copy
    copy="$(mktemp -d)"
    cp -r "$2/." "$copy"
    rm -f "$copy"/*.saving "$copy/commit-journal"
    printf 'folder\n' | "$1" --save-dir "$copy" | head -n 1
    rm -rf "$copy"
}

# check_landed STATE BEFORE NAME: whether the state a relaunch found after a kill is one the
# reference run NAME (reference_states, and commit_states if it ran) passed through, and, when
# BEFORE (state_before_commit) is a whole state of that run, BEFORE itself or the state right
# after it in either listing, never an older one (unless the kill fell among the renames, BEFORE
# is whole). Prints what is wrong and returns 1.
check_landed() {
    local state="$1" before="$2" name="$3" list
    if ! grep -qxF "$state" "$name.states"; then
        echo "the folder holds a state the game never saved: $state"
        return 1
    fi
    for list in "$name.sequence" "$name.commits"; do
        [[ -f "$list" ]] && grep -qxF "$before" "$list" || continue
        awk -v b="$before" 'next_one { print; next_one = 0 } $0 == b { print; next_one = 1 }' "$list" |
            grep -qxF "$state" && return 0
    done
    if grep -qxF "$before" "$name.sequence" || { [[ -f "$name.commits" ]] && grep -qxF "$before" "$name.commits"; }; then
        echo "the folder went back from $before to $state"
        return 1
    fi
}

# wait_for_journal PID FOLDER: once a commit is under way, returns when its journal is on disk
# (the new set is decided and the renames follow); 1 if the commit ends or the process PID ends
# first.
wait_for_journal() {
    while kill -0 "$1" 2>/dev/null; do
        [[ -e "$2/commit-journal" ]] && return 0
        commit_on_disk "$2" || return 1
    done
    return 1
}

# count_commits PID FOLDER: waits for the process PID to end and prints how many commits it was
# seen to make in FOLDER (as wait_for_commit counts them).
count_commits() {
    local pid="$1" folder="$2" seen=0 on=0
    while kill -0 "$pid" 2>/dev/null; do
        if commit_on_disk "$folder"; then
            ((on)) || seen=$((seen + 1))
            on=1
        else
            on=0
        fi
    done
    echo "$seen"
}

# day_not_ended FOLDER: the campaign's day marked as not yet ended (the resources record's value
# 36, in all three copies), so that "end day" rests the squad and its save changes the folder.
# The training has already ended its last day: ending it again would save the same bytes.
day_not_ended() {
    local day copy
    day="$(sed -n 1p "$1/rsa.vrk")"
    for copy in rsa rsab rsac; do sed -i "36s/.*/$((day - 1))/" "$1/$copy.vrk"; done
}

# --- the real game on a virtual display -----------------------------------------------------

# start_display LOG WIDTH HEIGHT: starts Xvfb with a screen of that size and exports its DISPLAY;
# its process id is left in display_pid. Returns 1 if it did not start within 10 s.
start_display() {
    local number
    number="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$2x$3x24" -nolisten tcp 3>"$number" >"$1" 2>&1 &
    display_pid=$!
    for _ in $(seq 100); do
        [[ -s "$number" ]] && break
        sleep 0.1
    done
    [[ -s "$number" ]] || { rm -f "$number"; return 1; }
    export DISPLAY=":$(head -n 1 "$number")"
    rm -f "$number"
}

# find_window PID: prints the visible window of the process PID once it has one; returns 1 if
# the process ends or 20 s pass first.
find_window() {
    local window
    for _ in $(seq 200); do
        kill -0 "$1" 2>/dev/null || return 1
        window="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)"
        [[ -n "$window" ]] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

# click WINDOW X Y: the left button pressed and let go at window pixel (X, Y), as a player clicks.
click() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}

# rmse A B: the normalised root-mean-square difference of two pictures, 0..1.
rmse() {
    local out
    out="$(compare -metric RMSE "$1" "$2" null: 2>&1 || true)"
    out="${out#*(}"
    echo "${out%)*}"
}

# less_than A B: whether the number A is below the number B.
less_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 < b + 0) }'; }
