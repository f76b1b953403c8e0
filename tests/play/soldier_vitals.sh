#!/usr/bin/env bash
# A recruit's vitals at the night location 102, by taps at x3. His record is set first: health
# 5, energy 50, food 45 and infection 50, with 20 rations of food and 5 analgesics in stock.
# He eats on his own until he is fed, tires below 50 energy, his infection grows, and an
# analgesic from the backpack brings it down. Sent to the far post against the wave while a
# comrade holds the next one behind him, he falls to the first blows. In the first run the
# comrade is sent to the far post once no monster stands near the body, and revives him; in
# the second nobody reaches the body, and once its window has closed it rises as a monster.
# Usage: soldier_vitals.sh HOLDOUT_DRIVE (KEEP=1 keeps its work folder)
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
play_start "soldier vitals"

new_save() {
    new_game "$drive" "$1"
    # Resources: line 13 food, 18 analgesics.
    for f in rsa rsab rsac; do sed -i '13s/.*/20/;18s/.*/5/' "$1/$f.vrk"; done
    # Soldier 1 in the squad record: line 27 health, 28 energy, 29 food, 31 infection.
    sed -i '27s/.*/5/;28s/.*/50/;29s/.*/45/;31s/.*/50/' "$1/otr1.vrk"
}
# What the selected soldier's panel reads for a vital, sample by sample.
panel() { grep -E "^[0-9]+ [0-9]+ [0-9]+ [0-9]+ $1 [0-9]+%$" "$2" | awk '{print $6 + 0}'; }

# Every soldier's needs cycle comes every 10 frames at x3.
start() {
    cat <<'EOF'
wait 300
scene rm_maps_102
wait 60
tap 1100 835
wait 5
tap 1100 835
wait 5
tap 805 700
wait 20
EOF
}
# He to the far post and a comrade to the next one (the view dragged there), and the wave
# called; the next-wave button sits on the battle bar, which comes back once the comrade has
# taken his order.
to_the_wave() {
    cat <<'EOF'
press 600 300
move 800 300
move 1000 300
release
wait 20
tap 114 745
wait 200
tap-object 1 ob_Unit_A sold_N=2 0 -85
wait 20
tap 514 745
wait 250
tap 150 835
EOF
}
# $1 samples from the wave on: the bodies and the monsters.
watch() {
    samples "$1" 10 "list ob_Unit_D sold_N
list ob_Vrag_A"
}

# --- first run: the needs, the backpack, the fall and the revival
new_save "$work/save1"
{
    start
    samples 50 30 "texts"
    echo "list ob_ef_krov"  # the backpack's analgesic, then the panel again
    echo "tap 1080 835"
    echo "wait 30"
    echo "tap 780 710"
    echo "wait 10"
    echo "tap 1500 835"
    echo "wait 30"
    echo "texts"
    to_the_wave
} >first_part.drive
# Where the monsters walk depends on the whole battle, so a first look at the same lines, on a
# copy of the save, finds the first sample after his fall in which no monster stands right of
# 300 px short of his body (on the comrade's way to it), while its revival window still has
# 300 frames to run.
cp -r "$work/save1" "$work/look1"
{
    cat first_part.drive
    echo "list ob_ef_krov"  # the samples from the wave on
    watch 300
} >first_look.drive
"$drive" --save-dir "$work/look1" first_look.drive >first_look.out
lull=$(awk '/^ob_ef_krov /{s++} s == 2' first_look.out | awk '
    function sample() {
        if (body != "" && !fell) fell = n
        if (!found && body != "" && !near && n - fell <= 150) found = n
    }
    /^frame=/ { if (n) sample(); n++; body = ""; near = 0; next }
    /^ob_Unit_D .* sold_N=1$/ { body = $2 }
    /^ob_Vrag_A |^obV/ { if (body != "" && $2 > body - 300) near = 1 }
    END { if (n) sample(); print found + 0 }')
((lull)) || fail "he never fell, or no monster ever left the way to his body"
{
    cat first_part.drive
    watch "$lull"
    echo "list ob_ef_krov"  # the comrade to the far post
    echo "tap-object 1 ob_Unit_A sold_N=2 0 -85"
    echo "wait 20"
    echo "tap 114 745"
    samples 250 10 "list ob_Unit_D sold_N
list ob_Unit_A
list ob_Vrag_A"
} >first.drive
"$drive" --save-dir "$work/save1" first.drive >first.out
awk '/^ob_ef_krov /{s++} s == 0' first.out >needs.out
awk '/^ob_ef_krov /{s++} s == 1' first.out >treated.out
read -r food_first food_last < <(panel Food needs.out | awk 'NR == 1 {f = $1} {l = $1} END {print f, l}')
min_energy=$(panel Energy needs.out | sort -n | awk 'NR == 1')
read -r ill_first ill_last < <(panel Infection needs.out | awk 'NR == 1 {f = $1} {l = $1} END {print f, l}')
ill_treated=$(panel Infection treated.out | awk 'NR == 1')
echo "food $food_first to $food_last, energy down to $min_energy, infection $ill_first to $ill_last, treated $ill_treated"
((food_first < 90 && food_last >= 90)) || fail "he did not eat his fill"
((min_energy < 50)) || fail "his energy never fell below 50"
((ill_last > ill_first)) || fail "his infection never grew"
((ill_treated < ill_last)) || fail "the analgesic from the backpack did not lower his infection"
awk '/^ob_ef_krov /{s++} s == 1' first.out | grep '^ob_Unit_D .* sold_N=1$' >/dev/null || fail "he never fell"
# After the comrade's order: his body goes and one more soldier stands than before.
revived=$(awk '/^ob_ef_krov /{s++} s == 2' first.out | awk '
    function sample() { if (n++ == 0) first = alive; else if (!body && alive == first + 1) ok = 1 }
    /^frame=/ { if (seen) sample(); seen = 1; body = 0; alive = 0; next }
    /^ob_Unit_D .* sold_N=1$/ { body = 1 }
    /^ob_Unit_A / { alive++ }
    END { if (seen) sample(); print ok + 0 }')
((revived)) || fail "the comrade did not revive him"
echo "he fell and a comrade revived him"

# --- second run: he falls at the far post, a comrade holds the next one behind him, and
# nobody reaches the body; once its window has closed it rises as a monster
new_save "$work/save2"
{
    start
    to_the_wave
    watch 420
} >second.drive
"$drive" --save-dir "$work/save2" second.drive >second.out
grep '^ob_Unit_D .* sold_N=1$' second.out >/dev/null || fail "he never fell in the second run"
# A monster stands where his body lay (within the 18 px it walks in a sample) in the first
# sample after the body has gone; the comrade may have fallen by then too.
risen=$(awk '
    /^frame=/ { if (had && !body && near) ok = 1; had = body; where = bx; body = 0; near = 0; next }
    /^ob_Unit_D .* sold_N=1$/ { body = 1; bx = $2; by = $3 }
    /^ob_Vrag_A |^obV/ { d = $2 - where; if (had && $3 == by && d < 20 && d > -20) near = 1 }
    END { print ok + 0 }' second.out)
((risen)) || fail "his body never rose as a monster where it lay"
echo "unrevived, his body rose as a monster"
