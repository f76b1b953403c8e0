#!/usr/bin/env bash
# A recruit at the night location 102, by taps at each game speed: the speed button is tapped
# to x1, x2 or x3, the recruit is tapped and then the post marker on the floor above; he walks
# to the ladder, climbs it and stands at the post. Each faster speed gets him there sooner.
# Usage: soldier_walk.sh HOLDOUT_DRIVE (KEEP=1 keeps its work folder)
set -euo pipefail
drive="$1"
work="$(mktemp -d)"
trap '[[ -n "${KEEP:-}" ]] || rm -rf "$work"' EXIT
cd "$work"

post_x=1800 post_y=705 floor_y=955
previous=100000
for speed in 1 2 3; do
    {
        echo "wait 300"
        echo "scene rm_maps_102"
        echo "wait 60"
        for ((k = 1; k < speed; ++k)); do
            echo "tap 1100 835"  # the battle bar's speed button
            echo "wait 10"
        done
        echo "tap 805 700"  # the first recruit at the start
        echo "wait 20"
        echo "tap 800 500"  # the marker of the post above
        for ((i = 0; i < 160; ++i)); do
            echo "wait 5"
            echo "status"
            echo "list ob_Unit_A"
        done
    } >"walk$speed.drive"
    "$drive" --save-dir "$work/save$speed" "walk$speed.drive" >"walk$speed.out"
    # Soldier 1 is the first of each listing.
    read -r arrived climbed < <(awk -v px=$post_x -v py=$post_y -v fy=$floor_y '
        /^frame=/ { sub("frame=", "", $1); f = $1; first = 1; next }
        /^ob_Unit_A/ && first {
            first = 0
            if (n++ == 0) start = f
            if ($3 > py && $3 < fy) climbed = 1
            if (!arrived && $2 == px && $3 == py) arrived = f - start
        }
        END { print (arrived ? arrived : -1), (climbed ? 1 : 0) }' "walk$speed.out")
    echo "speed x$speed: at the post after $arrived frames, climbed $climbed"
    ((arrived > 0)) || { echo "at x$speed he never stood at the post ($post_x, $post_y)"; exit 1; }
    ((climbed == 1)) || { echo "at x$speed he was never seen on the ladder"; exit 1; }
    ((arrived < previous)) || { echo "x$speed was no faster than the speed before"; exit 1; }
    previous=$arrived
done
