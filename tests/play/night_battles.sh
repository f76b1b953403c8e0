#!/usr/bin/env bash
# Night battles in location 102, whose one spawner has strength 1, fought by the training's
# squad at monster level 3 and aggression 150:
#  - two groups of waves: the first countdown holds at "210 (0/5)" until the next-wave button;
#    after wave 5 the aggression is 220 and four prize cards come; the chosen one leads to
#    "120 (5/10)"; a relaunch resumes there; after wave 10 the exit opens;
#  - a horde night: ten-second pauses between the groups, no prizes, and the horde over with
#    the group that opens the exit;
#  - a lost battle: nobody at a post, the squad falls, and the evacuation takes it home to the
#    squad hall;
#  - a trap by taps: with the spikes researched, a soldier sent to the trap spot out on the
#    street builds them from the trap menu, which ends the quiet start;
#  - a drone by taps: with the droid research and ten batteries, the drone bought from a
#    soldier's backpack flies out and kills monsters on its own, while nobody else fights;
#  - a robot by taps, on the street of location 111 with the training's squad as it came out:
#    a soldier sent to the walking machine climbs in from his bar, and the monsters wreck it.
# The squad comes from the training run. Its map place is set to point 303 (level 3,
# aggression 150), whose numbers the map hands to the current location when the game starts;
# the difficulty is set to its easiest and every soldier's main weapon to a tier-5 rifle, so
# that the training's recruits live through ten waves of level 3. The night location is
# entered by the drive's scene line, since the map's "end day" would lead into point 303's own
# location, which has three spawners.
# Usage: night_battles.sh HOLDOUT_DRIVE
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
play="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() {
    echo "night_battles: $*"
    exit 1
}
set_line() { sed -i "${3}s/.*/${4}/" "$work/$1/$2"; }
line() { sed -n "${3}p" "$work/$1/$2"; }
run() {
    local save="$1" script="$2"
    "$drive" --size 2100x900 --save-dir "$work/$save" "$script" >"${script%.drive}.out"
}

make_campaign "$drive" "$work/trained" || fail "the training run stopped"
# the robot's street is fought by the training's squad as it came out
cp -r trained robot
# point 303 at the easiest difficulty, and each soldier's main weapon (the series code of his
# third slot in the squad record)
at_point_303_easiest trained
for n in 1 2 3 4 5 6 7 8; do set_line trained otr1.vrk $((42 + (n - 1) * 37)) 5052; done
cp -r trained groups
cp -r trained horde
cp -r trained lost
cp -r trained trap
cp -r trained drone
# the droid research (research value 33) and the droid batteries (resources value 29)
set_line drone nka.vrk 33 3
set_line drone rsa.vrk 29 10
# the spikes' research level, the research record's 42nd value
set_line trap nka.vrk 42 1
# the horde day, second from the end of the campaign record
set_line horde mps.vrk 54 1

# The squad's eight soldiers go to their posts (nights/posts_102.drive).
play_part posts_102 >posts.drive

# Then triple speed and the next-wave button.
{
    cat posts.drive
    cat <<'EOF'
tap-text 210 (0/5)
tap 1349 835
tap 1349 835
wait 3
tap 147 835
wait 9000
texts
tap 650 300
wait 5
tap-text 120 (5/10)
wait 60
EOF
} >first_group.drive
run groups first_group.drive || fail "the first group did not run to the prize"
cards=$(grep -cE ' (speeds up production|research speed|intelligence data|soldiers.*experience|attack strength.*|restore energy|restore health|extra ammo|reload the special attack|item found)$' first_group.out || true)
# each label is drawn twice: over its shadow
((cards == 8)) || fail "$((cards / 2)) prize cards were shown, not four"
[[ "$(line groups sdop.btl 5)" == 220 ]] || fail "the aggression after wave 5 is $(line groups sdop.btl 5), not 220"
[[ "$(line groups sdop.btl 6)" == 3 ]] || fail "the monster level after wave 5 is $(line groups sdop.btl 6), not 3"

# The relaunch resumes on the map place the battle belongs to: point 102, in both the campaign
# record and its copy in the snapshot. After the second group the pause is 112 s.
for f in mps.vrk mps.btl; do
    set_line groups "$f" 3 3950
    set_line groups "$f" 4 550
done
cat >second_group.drive <<'EOF'
wait 100
tap-text (5/10)
tap 1349 835
tap 1349 835
wait 9000
tap 650 300
wait 5
tap-text 112 (10/15)
tap 749 835
wait 60
tap-text move on
EOF
run groups second_group.drive || fail "the second group did not open the exit"

# A horde night: the warning under the quiet start, ten seconds after the first group and no
# prize then; the group that opens the exit ends the horde, brings its prizes, and the next
# pause is 120 s again.
{
    cat posts.drive
    printf 'tap-text The horde is coming\ntap 1349 835\ntap 1349 835\nwait 3\ntap 147 835\n'
    for _ in $(seq 1 400); do printf 'wait 20\ntexts\n'; done
    cat <<'EOF'
tap 650 300
wait 5
tap-text 120 (10/15)
tap 749 835
wait 60
tap-text move on
EOF
} >horde.drive
run horde horde.drive || fail "the horde night did not run to its end"
longest=$(grep -oE ' [0-9]+ \(5/10\)$' horde.out | awk '{ if ($1 > m) m = $1 } END { print m + 0 }')
((longest > 0 && longest <= 10)) || fail "the pause after the horde's first group was ${longest} s, not 10"
[[ "$(line horde mps.btl 54)" == 0 ]] || fail "the horde day is still set after the horde ended"

# A lost battle: nobody is sent to a post, so nobody fights; the shelter's answer evacuates the
# squad, which drives home and waits in the squad hall.
cat >lost.drive <<'EOF'
wait 100
scene rm_maps_102
wait 60
tap 1349 835
tap 1349 835
wait 3
tap 147 835
wait 6000
tap-text Evacuate to the shelter
wait 300
tap-text awaiting
EOF
run lost lost.drive || fail "the lost battle did not end in the squad hall"
# The soldier at the front of the start goes to the trap spot and opens the trap menu.
{
    play_part trap_spot
    cat <<'EOF'
tap-text 5 materials
wait 1500
list ob_kolia_A
tap 1500 835
wait 30
texts
EOF
} >trap.drive
"$drive" --save-dir "$work/trap" trap.drive >trap.out || fail "the trap menu did not open"
grep -q '^ob_kolia_A 600 955 ' trap.out || fail "no spikes stand on the trap spot"
grep -qE ' 210 \(0/5\)$' trap.out && fail "the quiet start still holds with a trap built"
# The soldier at the front of the start opens his backpack and takes the drone button; the
# backpack and the soldier bar are closed and the first wave called in.
{
    play_part front_backpack
    cat <<'EOF'
tap-text 5(10)
wait 30
list Ob_OsnBot_A
tap 1500 835
wait 30
tap 1500 835
wait 30
tap 150 835
EOF
} >drone.drive
# bodies fade, so they are looked for every 100 frames
for _ in $(seq 1 15); do printf 'wait 100\nlist ob_Vrag_D\n'; done >>drone.drive
"$drive" --save-dir "$work/drone" drone.drive >drone.out || fail "the backpack offered no drone"
grep -q '^Ob_OsnBot_A ' drone.out || fail "no drone was bought"
grep -q '^ob_Vrag_D ' drone.out || fail "the drone killed no monster"
# The location opens with the shelter's call. The soldier at the front of the start goes to
# the robot's post past a drag of the view and takes the robot card of his bar; the wave comes
# from the left, behind the robot's back.
cat >robot.drive <<'EOF'
wait 100
scene rm_maps_111
wait 60
tap-text Tell him to be careful
wait 60
tap 805 780
wait 20
press 300 450
move 600 450
move 900 450
release
wait 30
tap 879 790
wait 500
tap 879 745
wait 20
tap 1080 835
wait 150
list Ob_OsnRobt
tap 1500 835
wait 30
tap 150 835
wait 3000
list Ob_OsnRobt
EOF
"$drive" --save-dir "$work/robot" robot.drive >robot.out || fail "the robot's street did not play"
# An empty robot is no monster target: only a boarded one is worn down and lost.
(($(grep -c '^Ob_OsnRobt ' robot.out) == 1)) || fail "the robot was not there to board, or was never lost"
echo "night_battles: prizes, resume, exit, horde, defeat, a trap, a drone and a robot all ran to their end"
