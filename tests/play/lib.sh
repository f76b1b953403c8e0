# Sourced by the scripted runs: the saves they start from, and the drive lines they share.
# Drive fragments that several runs play lie in tests/play/nights/ (play_part NAME prints one).
#
# make_campaign HOLDOUT_DRIVE FOLDER [--size WxH]
#   fills FOLDER (which must not exist) with the save folder that the training's scripted run
#   leaves on the world map: tutorial.drive, or training_wide.drive in a sized window. With
#   HOLDOUT_PLAY_CACHE set (ctest sets it to a folder in the build), the run is made once for
#   each build of the drive tool and copied from there; otherwise it is played here.
make_campaign() {
    local drive="$1" folder="$2" size="${4:-}"
    local play_dir training name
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
        "$drive" --save-dir "$folder" "${options[@]}" "$training" >"$folder.training.out" 2>&1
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

# give_strength FOLDER: the one gift the long scripted runs may give between battles, written
# into the save folder's records while no game runs: a full stock (3000 materials, 1000
# details, 3000 rounds of each ammunition, 200 fuel) and every soldier of every squad the folder holds at
# level 10, in the last class of the tank line (67, soldiers 1-4) or of the sniper line (55,
# soldiers 5-8), with the tier-10 cutter, the KL-10 and the SVR-10. It gives no story progress,
# no position and no win.
give_strength() {
    local folder="$1" file n base class line
    for line in 2 6 7 8; do sed -i "${line}s/.*/3000/" "$folder/rsa.vrk"; done
    sed -i -e "3s/.*/1000/" -e "10s/.*/200/" "$folder/rsa.vrk"
    for file in "$folder"/otr[1-5].vrk; do
        [[ -f "$file" ]] || continue
        # squad record: level 3 values a soldier from line 1; class, then the three weapon
        # slots 8, 12 and 16 lines after it, 37 values a soldier from line 26
        for n in 0 1 2 3 4 5 6 7; do
            base=$((26 + n * 37))
            if ((n < 4)); then class=67; else class=55; fi
            sed -i -e "$((2 + n * 3))s/.*/10/" -e "${base}s/.*/${class}/" -e "$((base + 8))s/.*/1101/" \
                -e "$((base + 12))s/.*/2102/" -e "$((base + 16))s/.*/5101/" "$file"
        done
    done
}

# at_point_303_easiest FOLDER: the start of the battle runs, written into the records: the squad
# marker at point 303 (level 3, aggression 150; the campaign record's values 3 and 4) and the
# easiest difficulty (the settings record's value 11).
at_point_303_easiest() {
    sed -i -e '3s/.*/4900/' -e '4s/.*/1100/' "$1/mps.vrk"
    sed -i '11s/.*/1/' "$1/sts.vrk"
}
