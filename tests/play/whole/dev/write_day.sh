#!/usr/bin/env bash
# write_day.sh [OPTION...] NODE... : drive lines for one day on the world map: the squad drives
# from where it stands to each NODE in turn (the first by a tap on it, unless --open says the
# day card is already open, the rest through "continue path"), then ends the day and fights the
# night at the last NODE, posted by post_squad.py, takes a prize after every five waves (where
# a card stands and, when none came, no posted soldier), and leaves once the exit opens (10, 15
# or 20 waves by the point's level). A development script for writing the scripted runs' road
# fragments; its output is pasted into them. Map points are tapped where they are drawn
# (tap-room), so the lines do not depend on where the view stands.
# Options, for a story battle at the night's point:
#   --open             the day card is open already (a fragment's first day, after the relaunch)
#   --compact          the squad is posted near its start (post_squad.py --compact)
#   --at "X:FLOOR ..."  the squad is posted to those cells, in soldier order (post_squad.py --at)
#   --answer TEXT      the answer to take in a dialogue at the night's start (once per page)
#   --waves N          the waves to hold (default: the point's exit)
#   --closing TEXT     the answer to take in the dialogue that comes after the last wave
#   --leave TEXT       the choice of the leave menu (default "move on")
#   --leave-scene NAME the scene that choice leads to (default the world map)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../.." && pwd)"
open=0 waves="" closing="" leave="move on" leave_scene=rm_map_Osn
posting=() answers=() cells=()
while [[ "${1:-}" == --* ]]; do
    case "$1" in
        --open) open=1 ;;
        --compact) posting=(--compact) ;;
        --at) read -r -a cells <<<"$2"; shift ;;
        --answer) answers+=("$2"); shift ;;
        --waves) waves="$2"; shift ;;
        --closing) closing="$2"; shift ;;
        --leave) leave="$2"; shift ;;
        --leave-scene) leave_scene="$2"; shift ;;
        *) echo "write_day.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
graph="$root/src/game/worldmap/map_graph.cpp"
pos() { grep -o "^    {$1, [0-9]*, [0-9]*" "$graph" | awk -F', ' '{print $2, $3}'; }
first=1
for n in "$@"; do
    read -r x y < <(pos "$n")
    if ((first && !open)); then
        echo "tap-room $x $y"
    else
        printf 'tap-text continue path\nwait 60\ntap-room %s %s\n' "$x" "$y"
    fi
    printf 'until-text 1200 end day\nwait 30\n'
    first=0
    to=$n
done
if [[ -z "$waves" ]]; then
    level=$(grep -o "^    {$to, .*}" "$graph" | awk -F', ' '{print $(NF-2)}')
    if ((level > 7)); then waves=20; elif ((level >= 5)); then waves=15; else waves=10; fi
fi
echo "tap-text end day"
if ((${#answers[@]})); then
    for a in "${answers[@]}"; do printf 'until-text 900 %s\nwait 40\ntap-text %s\n' "$a" "$a"; done
    echo "wait 100"
else
    printf 'until-text 900 0/\nwait 200\n'
fi
((${#cells[@]} == 0)) || posting+=("$root/assets/scenes/night/rm_maps_$to.toml" --at "${cells[@]}")
((${#cells[@]})) || posting+=("$root/assets/scenes/night/rm_maps_$to.toml")
post="$(python3 "$root/tests/play/whole/dev/post_squad.py" "${posting[@]}")"
echo "$post"
read -r prize_x prize_y < <(sed -n 's/^# prize tap \([0-9]*\) \([0-9]*\).*/\1 \2/p' <<<"$post")
echo "tap 150 835"
prizes='speeds up production | research speed | intelligence data | experience | attack strength | restore | extra ammo | reload the special attack | item found'
after=""
[[ -z "$closing" ]] || after=" | $closing"
for w in $(seq 5 5 "$waves"); do
    cat <<E
until-text 40000 ($w/
until-text 8000 $prizes | wave $((w + 1))/$after
wait 30
tap $prize_x $prize_y
wait 30
status
list ob_Unit_A
E
done
[[ -z "$closing" ]] || printf 'until-text 2000 %s\nwait 40\ntap-text %s\nwait 60\n' "$closing" "$closing"
cat <<E
status
texts
list ob_Unit_A
tap 500 835
until-text 300 $leave
wait 40
tap-text $leave
until-scene 3000 $leave_scene
wait 200
E
