#!/usr/bin/env bash
# A tour of the main screens from the campaign the training leaves (the map and its corner
# buttons, the night at 102 and its battle bar, a soldier's bar and tap markers). On each
# screen every button, card, marker and map button that drew a picture (the tap layers that
# the tap dispatch serves; the figures on the floor are hit below their picture, by their own
# rule) is tapped at the middle of that picture, and it must be the one that takes the tap
# (the drive tool's `taken`). A button that takes its own touches (the battle bar's pause, the
# map's signal column) answers when the texts on screen a moment later are not those of the
# same screen left alone (figures aside, which run on by themselves). So a picture drawn away from the place
# that takes its tap, one whose tap goes to a neighbour, or one that looks like a button and
# takes none, is named with its screen and box.
# Usage: tap_tour.sh HOLDOUT_DRIVE [SIZE]
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
size="${2:-1600x900}"
width="${size%x*}" height="${size#*x}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
make_campaign "$drive" "$work/save"

# Each screen: its name and the lines that reach it from the campaign on the map.
# The bottom bars keep to the window's lower corners and middle; the soldier is tapped over
# his feet, wherever the wider view shows him.
night='wait 100|tap-text 100%|tap-text end day|wait 120'
soldier="$night|tap-object 1 ob_Unit_A 0 -40|wait 20"
screens=(
    "map:wait 100"
    "night:$night"
    "soldier:$soldier"
)
families=(ob_knop_1 ob_knop_2 ob_knop_3 ob_map_koordnt)

# run NAME LINES...: plays the lines on a fresh copy of the campaign; prints what it printed.
run() {
    local name="$1"
    shift
    cp -r "$work/save" "$work/$name.save"
    printf '%s\n' "$@" >"$work/$name.drive"
    (cd "$work" && "$drive" --size "$size" --save-dir "$work/$name.save" "$work/$name.drive") >"$work/$name.out" 2>&1 ||
        { echo "$name: the drive tool stopped"; cat "$work/$name.out"; return 1; }
    rm -rf "$work/$name.save"
}

failures=0
for screen in "${screens[@]}"; do
    name="${screen%%:*}"
    IFS='|' read -r -a reach <<<"${screen#*:}"
    # The screen's pictures, each by its number.
    run "$name" "${reach[@]}" "${families[@]/#/pictures }" "wait 2" "wait 20" "texts"
    quiet="$(sed -n '/^[0-9-]/p' "$work/$name.out" | tr -d '0-9')"
    taps=()
    while read -r type serial left top right bottom; do
        x=$(((left + right) / 2)) y=$(((top + bottom) / 2))
        # Only what a player can reach, the middle of the picture inside the window, and no
        # backdrop as large as half the window.
        ((x > 0 && x < width && y > 0 && y < height)) || continue
        ((right - left < width / 2 && bottom - top < height / 2)) || continue
        taps+=("$type $serial $left $top $right $bottom $x $y")
    done < <(grep -E '^[a-z_]+[a-zA-Z0-9_]* [0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+$' "$work/$name.out")
    ((${#taps[@]} > 0)) || { echo "$name: no tap target drew a picture"; failures=$((failures + 1)); continue; }
    i=0
    for t in "${taps[@]}"; do
        read -r _ _ _ _ _ _ x y <<<"$t"
        i=$((i + 1))
        run "$name.$i" "${reach[@]}" "${families[@]/#/pictures }" "tap $x $y" "taken" "wait 20" "texts" &
        (($(jobs -r | wc -l) >= 3)) && wait -n
    done
    wait
    i=0
    for t in "${taps[@]}"; do
        read -r type serial _ <<<"$t"
        i=$((i + 1))
        got="$(grep '^taken ' "$work/$name.$i.out" || echo "taken (no answer)")"
        shown="$(sed -n '/^taken /,$p' "$work/$name.$i.out" | sed -n '/^[0-9-]/p' | tr -d '0-9')"
        [[ "$got" == "taken nothing" && "$shown" != "$quiet" ]] && continue
        if [[ "$got" != "taken $type $serial" ]]; then
            echo "$name: a tap in the middle of $t went to ${got#taken }"
            failures=$((failures + 1))
        fi
    done
    echo "$name: ${#taps[@]} pictures tapped"
done
((failures == 0)) || { echo "$failures pictures took no tap"; exit 1; }
echo "every picture answered its tap"
