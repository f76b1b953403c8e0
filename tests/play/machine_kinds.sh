#!/usr/bin/env bash
# The machines that fight beside the soldiers, each put to work by taps:
#  - a wall with its machine gun at the street's wall spot of location 102: the soldier sent
#    there builds the wall from his action button, takes the machine-gun card at the finished
#    wall, and takes the sortie button of the ready turret; the manned turret fires (its
#    ammunition gauge falls), is left again once it is spent, and recharges to be ready again
#    (each group's first prize card is taken as it comes); the same night held by the training's
#    squad as it came out ends with the wall battered down into its ruin;
#  - each of the three drones bought from a soldier's backpack at 102: the flying drone, the gun
#    droid and the rocket droid, whichever the soldier's class line calls; each deploys when the
#    first wave comes near and fires at it until its guns overheat, and fires again once they
#    have cooled; the rocket droid, with the fewest rounds, is spent within the night and fades
#    away;
#  - each of the four walking robots, at the locations that hold them (111 type 1, 206 type 2,
#    309 type 3, 315 type 4): the soldier at the front of the start is sent to the tap marker
#    nearest the robot, the view dragged until the robot is in it; there he boards it from his
#    bar, the first wave is called, the robot fights with its guns live and the
#    monsters wear it down until it is wrecked; between blows a robot mends itself;
#  - a garage job at the quay (location 201): the soldier at the front of the start builds the
#    garage's left half at its bay and then its right half, opens the upgrade menu at the left
#    half, takes the first turbine, and, set to work by the card he bought, works the job's clock
#    down until the vehicle's turbine level is 1.
# The taps that depend on where things stand (the soldier, the robot's marker) are read from the
# game's own listings in a shorter run of the same script first, so every tap lands where the
# game drew the thing.
# Setup, in the records the training leaves: the map place set to point 303 (level 3,
# aggression 150), the easiest difficulty; for the wall, the one named gift in its early form
# (give_strength) and the fixed machine gun researched (research value 56 at 2); for the
# drones, that gift, the droid research at 3 (research value 33), 30 droid batteries
# (resources value 29) and every soldier of the class that calls the drone (squad record, 37
# values a soldier from line 26: class 55 of line 2, 64 of line 3, 67 of line 6). The robots
# are fought by the training's squad as it came out; the garage is paid from 100 details and
# 100 intricate details (resources values 3 and 4).
# Usage: machine_kinds.sh HOLDOUT_DRIVE (KEEP=1 keeps its work folder)
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
play_start "machine kinds"

make_campaign "$drive" "$work/trained" || fail "the training run stopped"
at_point_303_easiest "$work/trained"
# play NAME SCRIPT: plays SCRIPT on a fresh copy of the save NAME, into SCRIPT's .out file.
play() {
    rm -rf "$work/run"
    cp -r "$work/$1" "$work/run"
    "$drive" --save-dir "$work/run" "$2" >"${2%.drive}.out" 2>&1 || fail "$2 stopped: $(tail -n 2 "${2%.drive}.out")"
}

# --- the wall and its turret ---
cp -r "$work/trained" "$work/strong"
give_strength "$work/strong" early
cp -r "$work/strong" "$work/walls"
sed -i '56s/.*/2/' "$work/walls/nka.vrk"
{
    cat <<'EOF'
wait 100
scene rm_maps_102
wait 60
press 400 300
move 500 300
move 600 300
move 700 300
move 800 300
wait 5
release
wait 40
tap 1250 740
wait 5
tap 555 744
wait 400
tap 555 740
wait 5
tap 1370 835
wait 1500
list str_Ten_stena
tap 555 740
wait 20
tap 1370 835
wait 20
tap-text MACHINE GUN
wait 3000
list ob_TyrOsn Akt_Car cicl_car
tap 1500 835
wait 20
tap 555 740
wait 20
tap-sprite r_cont_car
wait 30
tap 1500 835
wait 20
tap 150 835
EOF
    # the prize cards of the group's end are taken as they come, so that the night goes on
    for ((i = 1; i <= 60; ++i)); do
        samples 10 10 "list ob_TyrOsn cicl_car proc_attyr Akt_Car
list str_Not_Zabor"
        echo "tap 400 300"
    done
} >wall.drive
play walls wall.drive
grep -q '^str_Ten_stena 915 955 ' wall.out || fail "no wall stands beside the wall spot"
grep -q '^ob_TyrOsn 1000 955 .* Akt_Car=1 cicl_car=0$' wall.out || fail "no ready turret stands at the wall"
awk '/^ob_TyrOsn .* cicl_car=20 / { split($7, kv, "="); if (kv[2] + 0 < 100) fired = 1 }
     /^ob_TyrOsn .* cicl_car=0 / { if (fired) left = 1 }
     /^ob_TyrOsn .* Akt_Car=1$/ { if (left) ready = 1 }
     END { exit !(fired && left && ready) }' wall.out || fail "the turret was not manned, did not fire, was never left or never recharged"
# The same night held by the training's squad as it came out: the monsters batter the wall down
# and leave its ruin.
cp -r "$work/trained" "$work/weak_wall"
sed -i '56s/.*/2/' "$work/weak_wall/nka.vrk"
cp wall.drive weak_wall.drive
play weak_wall weak_wall.drive
grep -q '^str_Ten_stena 915 955 ' weak_wall.out || fail "the training's squad put up no wall"
grep -q '^str_Not_Zabor 915 955 ' weak_wall.out || fail "the training's squad's wall never fell"

# --- the three drones ---
for drone in 1:55:5 2:64:10 3:67:20; do
    IFS=: read -r type class cost <<<"$drone"
    cp -r "$work/strong" "$work/drone$type"
    for n in 0 1 2 3 4 5 6 7; do sed -i "$((26 + n * 37))s/.*/$class/" "$work/drone$type/otr1.vrk"; done
    sed -i '33s/.*/3/' "$work/drone$type/nka.vrk"
    sed -i '29s/.*/30/' "$work/drone$type/rsa.vrk"
    {
        play_part front_backpack
        cat <<EOF
tap-text $cost(30)
wait 30
tap 1500 835
wait 30
tap 1500 835
wait 30
tap 150 835
EOF
        # the prize cards of the group's end are taken as they come, so that the night goes on
        for ((i = 1; i <= 250; ++i)); do
            samples 10 10 "list Ob_OsnBot_A TIP_bot Aktiv_Bot parm_AT"
            echo "tap 400 300"
        done
        echo "list Ob_OsnBot_A TIP_bot Aktiv_Bot parm_AT"
    } >"drone$type.drive"
    play "drone$type" "drone$type.drive"
    grep -q "^Ob_OsnBot_A .* TIP_bot=$type Aktiv_Bot=2 " "drone$type.out" || fail "the drone of type $type never fought"
    grep -qE "^Ob_OsnBot_A .* TIP_bot=$type .* parm_AT=[1-9]" "drone$type.out" || fail "the drone of type $type never fired"
    awk '/^Ob_OsnBot_A / { split($8, kv, "="); h = kv[2] + 0; if (hot && h < 100) cooled = 1; if (h >= 100) hot = 1 }
         END { exit !cooled }' "drone$type.out" || fail "the drone of type $type never overheated and cooled down"
done
# The rocket droid's few rockets run out in that night: it packs up a last time and fades away.
grep -q '^Ob_OsnBot_A .* TIP_bot=3 Aktiv_Bot=999 ' drone3.out || fail "the rocket droid was never spent"
awk '/^frame=/ { left = 0 } /^Ob_OsnBot_A / { left = 1 } END { exit left }' drone3.out ||
    fail "the spent rocket droid is still there"

# --- the four robots ---
# robot SCENE TYPE [OPENING]: boards the robot of SCENE with the soldier at the front of the
# start; OPENING is a drive line played first (the location's opening call).
robot() {
    local scene="$1" type="$2" opening="${3:-}" k rx ry rwx rwy swx swy mwx mwy
    {
        printf 'wait 100\nscene rm_maps_%s\nwait 60\n' "$scene"
        [[ -n "$opening" ]] && printf '%s\nwait 60\n' "$opening"
        echo "list ob_Unit_A"
    } >"robot$type.drive"
    play trained "robot$type.drive"
    read -r swx swy < <(awk '/^ob_Unit_A/ { print $4, $5; exit }' "robot$type.out")
    printf 'tap %s %s\nwait 20\n' "$swx" $((swy - 45)) >>"robot$type.drive"
    # drag the view until the robot stands in it
    for ((k = 0; k < 12; ++k)); do
        echo "list Ob_OsnRobt" >>"robot$type.drive"
        play trained "robot$type.drive"
        read -r rx ry rwx rwy < <(awk '/^Ob_OsnRobt/ { p = $2 " " $3 " " $4 " " $5 } END { print p }' "robot$type.out")
        [[ -n "$rwx" ]] || fail "no robot stands at $scene"
        ((rwx >= 300 && rwx <= 1300)) && break
        if ((rwx > 1300)); then
            printf 'press 1300 450\nmove 1000 450\nmove 700 450\nmove 400 450\nrelease\nwait 10\n'
        else
            printf 'press 300 450\nmove 600 450\nmove 900 450\nmove 1200 450\nrelease\nwait 10\n'
        fi >>"robot$type.drive"
    done
    ((rwx >= 300 && rwx <= 1300)) || fail "the view never reached the robot at $scene"
    echo "list ob_tock_kk" >>"robot$type.drive"
    play trained "robot$type.drive"
    read -r mwx mwy < <(awk -v rx="$rx" -v ry="$ry" '/^ob_tock_kk/ { d = ($2 - rx) ^ 2 + 50 * ($3 - ry) ^ 2
        if (!n++ || d < best) { best = d; p = $4 " " $5 } } END { print p }' "robot$type.out")
    [[ -n "$mwx" ]] || fail "no tap marker was offered at $scene"
    {
        echo "tap $mwx $mwy"
        samples 60 20 "list ob_Unit_A"
    } >>"robot$type.drive"
    play trained "robot$type.drive"
    read -r swx swy < <(awk -v rx="$rx" '/^ob_Unit_A/ { if ($2 - rx < 40 && rx - $2 < 40) p = $4 " " $5 } END { print p }' "robot$type.out")
    [[ -n "$swx" ]] || fail "the soldier never reached the robot at $scene"
    {
        printf 'tap %s %s\nwait 20\ntap 1080 835\nwait 150\n' "$swx" $((swy - 80))
        printf 'tap 1500 835\nwait 30\ntap 150 835\n'
        samples 2000 4 "list Ob_OsnRobt TIP_robt Aktiv_Bot Aktivation HP max_HP"
    } >>"robot$type.drive"
    play trained "robot$type.drive"
    grep -q "^Ob_OsnRobt .* TIP_robt=$type Aktiv_Bot=2 Aktivation=1 " "robot$type.out" ||
        fail "the robot of type $type at $scene was never driven with its guns live"
    awk '/^Ob_OsnRobt .* Aktiv_Bot=2 / { split($9, h, "="); split($10, m, "="); if (h[2] + 0 < m[2] + 0) hurt = 1 }
         END { exit !hurt }' "robot$type.out" || fail "the robot of type $type at $scene took no blow"
    grep -qE "^Ob_OsnRobt .* TIP_robt=$type Aktiv_Bot=(788|800) " "robot$type.out" ||
        fail "the robot of type $type at $scene was never wrecked"
}
robot 111 1 "tap-text Tell him to be careful"
robot 206 2
robot 309 3
robot 315 4
# Between blows a driven robot mends itself: its strength rises from one listing to the next
# (listed every 4 frames, since its mending starts slow after each blow and the blows come often).
awk 'FNR == 1 { seen = 0 } /^Ob_OsnRobt .* Aktiv_Bot=2 / { split($9, h, "="); if (seen && h[2] + 0 > last) up = 1
        last = h[2] + 0; seen = 1 } END { exit !up }' robot[1-4].out || fail "no driven robot ever mended itself"
# --- a garage job ---
cp -r "$work/trained" "$work/garage"
sed -i -e '3s/.*/100/' -e '4s/.*/100/' "$work/garage/rsa.vrk"
{
    cat <<'EOF'
wait 100
scene rm_maps_201
wait 60
list ob_sistem apg_A4
tap 805 470
wait 20
press 1300 450
move 1000 450
move 700 450
move 500 450
release
wait 20
list ob_tock_kk n_kntr
tap 1108 550
wait 600
tap 1108 470
wait 20
tap 1360 835
wait 1500
list str_Avto_L Aktiv_A
tap 1108 470
wait 20
tap 1308 550
wait 300
tap 1308 470
wait 20
tap 1360 835
wait 1500
list str_Avto_R Aktiv_A
tap 1308 470
wait 20
tap 1108 550
wait 300
tap 1108 470
wait 20
tap 1360 835
wait 30
tap-text TURBINE I
wait 30
EOF
    samples 40 100 "list str_Avto_L nnauki max_lstr"
    echo "list ob_sistem apg_A4"
} >garage.drive
play garage garage.drive
grep -q '^ob_tock_kk 4500 805 1108 550 n_kntr=4$' garage.out || fail "the left garage bay is not where the taps go"
grep -q '^ob_tock_kk 4700 805 1308 550 n_kntr=8$' garage.out || fail "the right garage bay is not where the taps go"
grep -q '^str_Avto_L 4500 805 .* Aktiv_A=1$' garage.out || fail "the garage's left half was never built"
grep -q '^str_Avto_R 4700 805 .* Aktiv_A=1$' garage.out || fail "the garage's right half was never built"
grep -q '^str_Avto_L .* nnauki=77 ' garage.out || fail "the turbine job never started"
[[ "$(grep '^ob_sistem ' garage.out | head -1)" == *apg_A4=0 ]] || fail "the turbine was fitted before the job"
[[ "$(grep '^ob_sistem ' garage.out | tail -1)" == *apg_A4=1 ]] || fail "the finished job left the turbine unfitted"
[[ "$(grep '^str_Avto_L ' garage.out | tail -1)" == *"nnauki=0 max_lstr=0" ]] || fail "the garage still runs a job"
echo "machine kinds: the wall's turret manned and firing, three drones and four robots fighting, and a garage job, all by taps"
