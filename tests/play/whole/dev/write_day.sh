#!/usr/bin/env bash
# write_day.sh [--open] [--compact] NODE... : drive lines for one day on the world map: the squad drives from
# where it stands to each NODE in turn (the first by a tap on it, unless --open says the day
# card is already open, the rest through "continue path"), then ends the day and fights the
# night at the last NODE, posted by post_squad.py, and leaves once the exit opens (10, 15 or
# 20 waves by the point's level). A development helper for writing the scripted runs' road
# fragments; its output is pasted into them. Map points are tapped where they are drawn
# (tap-room), so the lines do not depend on where the view stands. --compact posts the squad
# near its start (post_squad.py --compact).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../.." && pwd)"
open=0
[[ "$1" == --open ]] && { open=1; shift; }
posting=()
[[ "$1" == --compact ]] && { posting=(--compact); shift; }
pos() { grep -o "^    {$1, [0-9]*, [0-9]*" "$root/src/game/worldmap/map_graph.cpp" | awk -F', ' '{print $2, $3}'; }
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
level=$(grep -o "^    {$to, .*}" "$root/src/game/worldmap/map_graph.cpp" | awk -F', ' '{print $(NF-2)}')
if ((level > 7)); then waves=20; elif ((level >= 5)); then waves=15; else waves=10; fi
printf 'tap-text end day\nuntil-text 900 0/\nwait 200\n'
python3 "$root/tests/play/whole/dev/post_squad.py" "${posting[@]}" "$root/assets/scenes/night/rm_maps_$to.toml"
echo "tap 150 835"
prizes='speeds up production | research speed | intelligence data | experience | attack strength | restore | extra ammo | reload the special attack | item found'
for w in $(seq 5 5 "$waves"); do
cat <<E
until-text 40000 ($w/
until-text 8000 $prizes | wave $((w+1))/
tap 400 200
wait 30
status
list ob_Unit_A
E
done
cat <<E
status
texts
list ob_Unit_A
tap 500 835
until-text 300 move on
tap-text move on
until-scene 900 rm_map_Osn
wait 200
E
