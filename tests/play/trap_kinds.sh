#!/usr/bin/env bash
# Each of the six traps of the trap menu, built by taps on the street of location 102 and
# catching monsters, one night each: the soldier at the front of the start goes to the trap spot
# past a drag of the view, opens the trap menu with his action button, takes the card, builds the
# site, and the first wave is called. Every three frames the armed trap and the monsters are
# listed with their fields. Checked:
#  - spikes: a stab (their counter falls back from above 30);
#  - barbed wire: a monster lamed at the wire's level;
#  - the bear trap: shut on a monster;
#  - the explosive, acid and electric mine fields: a mine blown, and for acid a monster carrying
#    the acid and a body dissolving, for electricity a monster charged.
# Setup, in the records the training leaves: the map place set to point 303 (level 3,
# aggression 150), the easiest difficulty, each trap's research at level 1 (research values 40,
# 41, 42, 44, 45, 46: bear trap, wire, spikes, electric, acid and explosive mines), and 100
# intricate details and 100 machinery in stock (resources values 4 and 5).
# Usage: trap_kinds.sh HOLDOUT_DRIVE (KEEP=1 keeps its work folder)
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
play_start "trap kinds"

make_campaign "$drive" "$work/trained" || fail "the training run stopped"
at_point_303_easiest "$work/trained"
for value in 40 41 42 44 45 46; do sed -i "${value}s/.*/1/" "$work/trained/nka.vrk"; done
sed -i -e '4s/.*/100/' -e '5s/.*/100/' "$work/trained/rsa.vrk"

# build CARD: the drive lines of one night with the trap of that card.
build() {
    play_part trap_spot
    cat <<EOF
tap-text $1
wait 1500
tap 1500 835
wait 30
tap 150 835
EOF
    for ((i = 0; i < 1500; ++i)); do
        echo "wait 3"
        echo "list ob_kolia_A tm_atak"
        echo "list ob_prov_A lvl_lov"
        echo "list ob_kapkan chipi_ak"
        echo "list ob_osn_mina Aktiv_Min"
        echo "list ob_Vrag_A kol_prov Kislot ElekOT"
        echo "list ob_Vrag_D Kislot"
    done
}

night() {
    local name="$1" card="$2"
    cp -r "$work/trained" "$work/$name"
    build "$card" >"$name.drive"
    "$drive" --save-dir "$work/$name" "$name.drive" >"$name.out" || fail "the night with the $card did not run to its end"
}

night spikes BARRICADE
grep -q '^ob_kolia_A 600 955 ' spikes.out || fail "no spikes stand on the trap spot"
awk '/^ob_kolia_A / { split($6, kv, "="); t = kv[2] + 0; if (seen && last > 30 && t < last) stab = 1; last = t; seen = 1 }
     END { exit !stab }' spikes.out || fail "the spikes never stabbed a monster"

night wire "BARBED WIRE"
grep -q '^ob_prov_A 600 955 .* lvl_lov=1$' wire.out || fail "no barbed wire of level 1 stands on the trap spot"
grep -qE '^obV_M.* kol_prov=1 ' wire.out || fail "the wire lamed no monster"

night bear TRAPS
grep -q '^ob_kapkan 600 955 ' bear.out || fail "no bear trap stands on the trap spot"
grep -q '^ob_kapkan .* chipi_ak=1$' bear.out || fail "the bear trap never shut on a monster"

for field in mine:MINE:ob_mina_A acid:ACID:ob_kisl_A electric:ELECTRICITY:ob_tesl_A; do
    IFS=: read -r name card type <<<"$field"
    night "$name" "$card"
    grep -q "^$type 600 955 .* Aktiv_Min=1$" "$name.out" || fail "no armed $card field stands on the trap spot"
    grep -q "^$type .* Aktiv_Min=0$" "$name.out" || fail "no mine of the $card field was set off"
done
grep -qE '^obV_M.* Kislot=[1-9]' acid.out || fail "the acid mine left no monster carrying acid"
grep -q '^ob_Vrag_D .* Kislot=1$' acid.out || fail "no monster dissolved in the acid"
grep -qE '^obV_M.* ElekOT=[0-9.]*[1-9]' electric.out || fail "the electric mine charged no monster"
echo "trap kinds: spikes, wire, bear trap and the three mine fields were built by taps and caught monsters"
