# Sourced by the scripted runs: the campaign the training leaves, made once per build.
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
