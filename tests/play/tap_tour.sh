#!/usr/bin/env bash
# A tour of the screens a new player meets first, from the campaign the training leaves: the
# map with its points, corner buttons and game menu, the night at 102 and its battle bar, a
# soldier's bar and tap markers, both bars again with the view zoomed in and out, a building
# spot's build cards, the generator's orders panel, the soldier menu with its class and weapon
# cards, the backpack, the shelter's market, the command centre's research tree with its
# confirm dialog, the trap menu at the trap spot, the battle bar's pause with its knowledge
# base and its warehouse list, the workbench's and the kitchen's recipe cards, the night's prize
# cards, the exit menu, and the figures of the friendly shelter's hall. On each screen every
# button, card, marker and map point that drew a picture (the tap layers that the tap dispatch
# serves, the highest one present; the soldiers on the floor are hit below their picture, by
# their own rule) is tapped at the middle of that picture, and it must be the one that takes
# the tap (the drive tool's `taken`). A button that takes its own touches (the battle bar's
# pause, the map's signal column, the game menu's buttons, the knowledge base's cards) answers
# when the texts on screen a moment later, or the state fields the screen watches, are not
# those of the same screen left alone (figures aside, which run on by themselves). So a
# picture drawn away from the place that takes its tap, one whose tap goes to a neighbour, or
# one that looks like a button and takes none, is named with its screen and box.
# Usage: tap_tour.sh HOLDOUT_DRIVE [SIZE]  (KEEP=1 keeps the work folder and names it)
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
size="${2:-1600x900}"
width="${size%x*}" height="${size#*x}"
work="$(mktemp -d)"
[[ -n "${KEEP:-}" ]] && echo "$work" || trap 'rm -rf "$work"' EXIT
make_campaign "$drive" "$work/save"

# The bottom-right buttons keep to the window's lower right corner: x from the 1600-wide
# layout moved by the extra width. Places in the shelter are room points, the same at both
# sizes; a soldier is tapped over his feet, wherever the wider view shows him.
right() { echo "tap $(($1 + width - 1600)) $2"; }
centre() { echo "tap $(($1 + (width - 1600) / 2)) $2"; }
night='wait 100|tap-text 100%|tap-text end day|wait 120'
soldier="$night|tap-object 1 ob_Unit_A 0 -40|wait 20"
# The wheel zooms the view all the way in, or out; the bars keep their place on screen.
zoom_in="$(for _ in $(seq 10); do printf 'wheel 1|wait 1|'; done)wait 20"
zoom_out="$(for _ in $(seq 18); do printf 'wheel -1|wait 1|'; done)wait 20"
# A soldier sent to the building spot upstairs on the right, selected there, and its button.
at_spot="$soldier|tap-room 2199 674|wait 300|tap-room 2200 670|wait 10|$(right 1370 835)|wait 20"
# A generator there and a command centre at the spot on the left, lit by one fuel: its
# research tree of the shelter.
tree="$night|tap-object 1 ob_Unit_A 0 -40|wait 5|tap-room 2199 674|wait 5|tap-object 4 ob_Unit_A 0 -40|wait 5"
tree+="|tap-room 1399 674|wait 300|tap-room 2200 670|wait 5|$(right 1370 835)|wait 20|tap-text GENERATOR|wait 40"
tree+="|$(right 1500 835)|wait 20|tap-room 1419 670|wait 15|$(right 1370 835)|wait 20|tap-text COMMAND|wait 900"
tree+="|$(right 1500 835)|wait 20|tap-room 2200 670|wait 15|$(right 1370 835)|wait 20|$(right 1370 655)|wait 10"
tree+="|$(right 1500 835)|wait 120|$(right 1500 835)|wait 20|tap-room 1419 670|wait 15|$(right 1370 835)|wait 30"
tree+="|tap-text SHELTER|until-text 60 MEDICINE|wait 60"
research="nka.vrk 1 0,rsa.vrk 7 5,rsab.vrk 7 5,rsac.vrk 7 5"
# The same soldier past a drag of the view to the trap spot out front, and his button there,
# with the six traps researched.
at_trap="$soldier|press 300 450|move 600 450|move 900 450|release|wait 30|tap-room 600 950|wait 400"
at_trap+="|tap-object 1 ob_Unit_A 0 -40|wait 20|$(right 1370 835)"
traps="nka.vrk 40 1,nka.vrk 41 1,nka.vrk 42 1,nka.vrk 44 1,nka.vrk 45 1,nka.vrk 46 1"
# workshop FIRST SECOND: soldier 1 puts up the first building upstairs on the right, soldier 4
# the second one, which needs the first, at the spot on the left; then soldier 4's button there
# opens the second one's recipe cards.
workshop() {
    local r="$night|tap-object 1 ob_Unit_A 0 -40|wait 5|tap-room 2199 674|wait 5|tap-object 4 ob_Unit_A 0 -40"
    r+="|wait 5|tap-room 1399 674|wait 300|tap-room 2200 670|wait 5|$(right 1370 835)|wait 20|tap-text $1"
    r+="|wait 1200|$(right 1500 835)|wait 20|tap-room 1419 670|wait 15|$(right 1370 835)|wait 20|tap-text $2"
    echo "$r|wait 1200|$(right 1500 835)|wait 20|tap-room 1419 670|wait 15|$(right 1370 835)"
}
# Point 303's numbers at the easiest difficulty and a tier-5 rifle for every soldier; at 102
# five of the squad go to posts, the bar calls the first group of waves at triple speed, and
# after it the night's four prize cards come. A prize taken, the second group ends with the
# exit open and the prizes again; one taken, the battle bar's leave button opens the exit menu.
battle="mps.vrk 3 4900,mps.vrk 4 1100,sts.vrk 11 1"
for n in 1 2 3 4 5 6 7 8; do battle+=",otr1.vrk $((42 + (n - 1) * 37)) 5052"; done
prizes="wait 100|scene rm_maps_102|wait 60"
n=1
for post in "1400 920" "1400 675" "1800 675" "2200 675" "1100 920"; do
    prizes+="|tap-object 1 ob_Unit_A sold_N=$n 0 -40|wait 30|tap-room $post|wait 30"
    n=$((n + 1))
done
prizes+="|wait 300|$(right 1500 835)|until-object 300 ob_menu_osn knop_kntr=20|wait 20"
prizes+="|$(centre 1100 835)|$(centre 1100 835)|wait 3|tap 147 835|until-object 9000 ob_kontr_priz"
leave="$prizes|wait 40|tap-object 1 ob_kontr_priz|wait 20|tap 147 835|until-object 12000 ob_sistem aktv_exit_map=1"
leave+="|wait 40|tap-object 1 ob_kontr_priz|wait 20|$(centre 500 835)"

# Each screen: its name, the record lines it starts from (FILE LINE VALUE, comma-separated)
# and the lines that reach it from the campaign on the map, waiting for a text of the screen
# (the market opens in the shelter of the second chapter).
screens=(
    "map::wait 100"
    "night::$night"
    "soldier::$soldier"
    "night_zoomed_in::$night|$zoom_in"
    "soldier_zoomed_out::$soldier|$zoom_out"
    "build_menu::$at_spot|until-text 60 GENERATOR"
    "orders::$at_spot|tap-text GENERATOR|wait 900|$(right 1500 835)|wait 20|tap-room 2200 670|wait 15|$(right 1370 835)|until-text 60 X10|wait 20"
    "soldier_menu::$soldier|$(right 1220 835)|until-text 60 ARMOR|wait 20"
    "classes::$soldier|$(right 1220 835)|wait 30|tap-text ARMOR|until-text 60 light infantry|wait 20"
    "weapons::$soldier|$(right 1220 835)|wait 30|tap-text ARMOR|wait 30|tap-text light infantry|until-text 60 WEAPONS|wait 30"
    "backpack::$soldier|$(right 1080 835)|until-text 60 - main weapon|wait 30"
    "market:sts.vrk 1 10,mps.vrk 10 2:wait 200|tap-text Market|until-text 60 1000|wait 20"
    "research:$research:$tree"
    "research_dialog:$research:$tree|tap 948 148|wait 40"
    "game_menu::wait 100|tap-text game menu|until-text 60 Restart|wait 30"
    "pause::$night|tap-object 1 ob_menu_osn knop_kntr=11|until-text 60 Knowledge Base|wait 20"
    "knowledge_base::$night|tap-object 1 ob_menu_osn knop_kntr=11|wait 30|tap-text SHELTER|until-text 60 1/10|wait 20"
    "trap_menu:$traps:$at_trap|until-text 60 BARBED WIRE|wait 20"
    "warehouse::$night|tap-object 1 ob_menu_osn knop_kntr=25|until-text 60 scrap metal|wait 20"
    "workbench::$(workshop GENERATOR WORKBENCH)|until-text 60 rubbish|wait 20"
    "kitchen:nka.vrk 3 1:$(workshop WAREHOUSE KITCHEN)|until-text 60 Combat rations|wait 20"
    "prizes:$battle:$prizes|wait 40"
    "exit_menu:$battle:$leave|until-text 60 stay in the shelter|wait 20"
    "hall:sts.vrk 1 10:wait 200|tap-object 1 ob_Miss_Un_Otr 0 -50|until-text 60 awaiting|wait 30"
)
# The families tapped (of the figures on the floor only the map points, hit by their picture,
# and the hall's people, whom the soldiers' rule finds under the middle of their picture),
# and the rank of each in the tap order: 0 for those tried before all, -1 for the game menu's
# buttons and its close card, the knowledge base's cards, the prize cards and the exit menu's
# cards, which take their own touches and keep them from whatever lies under them.
families=(ob_knop_1 ob_knop_2 ob_knop_3 ob_osnmap_a ob_map_koordnt ob_mn_str_mn ob_mn_str_mn2
    menu_close_card obsn_trng_nk obsn_trng_nk2 obsn_trng_nk3 obsn_trng_nk4 ob_Miss_Un ob_kontr_priz mn_poisk_a)
ranks=(1 2 3 3 0 -1 -1 -1 -1 -1 -1 -1 3 -1 -1)
# What else shows a screen's answer besides its texts: listings of a family's state fields.
declare -A watch=(
    [game_menu]="list ob_sistem svdop_b"
)
# Pictures marked as the choice already made, or as not to be had, by the window point of
# their middle: the current language's card is inert, the current difficulty's only sets it
# again, the knowledge base's open branch tab shows its page again, and the exit menu's locked
# card (no ship or plane here) answers with the refusal cue alone.
mid=$(((width - 1600) / 2))
declare -A inert=(
    [game_menu]="800 190,900 568"
    [knowledge_base]="180 230"
    [research_dialog]="$((800 + mid)) 405"
    [exit_menu]="$((800 + mid)) 450"
)
# Buttons drawn with a backdrop or plate of their own, whose box is that of the whole: the
# button's place, tapped besides (TYPE X Y, comma-separated). The close button's picture
# holds the veil; the tree's root node draws the tree and its chosen tab the tab column; the
# dialog's plate holds its mark; the warehouse list closes at a tap anywhere; the kitchen's
# food card draws the hint on food at the window's left. A class card's price plate, the
# button its tap is drawn on, must hand both its ends to the card, not to a cancel beside it.
plates=""
for card_x in 330 800 1270; do
    plates+="ob_osapg_un $((card_x - 150 + mid)) 780,ob_osapg_un $((card_x + 48 + mid)) 780,"
done
declare -A also=(
    [build_menu]="ob_otmen_k2 $((1500 + width - 1600)) 835"
    [research]="obosn_nk2_k2 950 150,obosn_nk1_k2 180 120"
    [research_dialog]="obosn_nk3_k1 $((800 + mid)) 550"
    [trap_menu]="ob_otmen_k2 $((1500 + width - 1600)) 835"
    [warehouse]="obosn_sklad 300 450"
    [kitchen]="ob_pp_plan $((1370 + width - 1600)) 655"
    [classes]="${plates%,}"
)

# run NAME LINES...: plays the lines on a fresh copy of the campaign, with the screen's record
# lines set; prints what it printed.
run() {
    local name="$1" file line value
    shift
    cp -r "$work/save" "$work/$name.save"
    while read -r file line value; do
        [[ -n "$file" ]] && sed -i "${line}s/.*/${value}/" "$work/$name.save/$file"
    done < <(tr ',' '\n' <<<"$records")
    printf '%s\n' "$@" >"$work/$name.drive"
    (cd "$work" && "$drive" --size "$size" --save-dir "$work/$name.save" "$work/$name.drive") >"$work/$name.out" 2>&1 ||
        { echo "$name: the drive tool stopped"; cat "$work/$name.out"; return 1; }
    rm -rf "$work/$name.save"
}

# The families' pictures, each listing closed by a status line. The corner buttons are tested
# before every layer; of the layers, only the highest that has a member takes taps (layers 3
# and 4 together), so the pictures of those below it, veiled or dimmed, are not offered.
look=()
for f in "${families[@]}"; do look+=("pictures $f" status); done
offered() {
    awk -v ranks="${ranks[*]}" 'BEGIN { n = split(ranks, rank, " "); best = 99 }
        /^frame=/ { k++; next }
        /^[a-z_]+[a-zA-Z0-9_]* [0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+$/ && k < n {
            r = rank[k + 1]; m = ++count[r]; line[r, m] = $0
            if (r < 0) { cover[++covers] = $3 " " $4 " " $5 " " $6 }
            if (r > 0 && r < best) best = r }
        END {
            for (r = -1; r <= best; r++) {
                if (r > 0 && r < best) continue
                for (m = 1; m <= count[r]; m++) {
                    split(line[r, m], f, " "); x = int((f[3] + f[5]) / 2); y = int((f[4] + f[6]) / 2); hidden = 0
                    for (c = 1; r >= 0 && c <= covers; c++) {
                        split(cover[c], b, " "); if (x >= b[1] && x < b[3] && y >= b[2] && y < b[4]) hidden = 1 }
                    if (!hidden) print line[r, m]
                }
            }
        }' "$1"
}

# answer FILE: what the screen shows after the tour's tap (or the same frames left alone): its
# texts without their figures (counters run on by themselves) and the watched state fields.
answer() {
    sed -n '/^taken /,$p' "$1" | sed -n -e '/^[0-9-]/{s/[0-9]//g;p}' -e '/^[a-z_].*=/p'
}

failures=0
for screen in "${screens[@]}"; do
    name="${screen%%:*}" rest="${screen#*:}"
    records="${rest%%:*}"
    IFS='|' read -r -a reach <<<"${rest#*:}"
    # The screen's pictures, each by its number.
    run "$name" "${reach[@]}" "${look[@]}" "wait 2" "taken" "wait 20" "texts" ${watch[$name]:+"${watch[$name]}"}
    quiet="$(answer "$work/$name.out")"
    taps=()
    while read -r type serial left top right bottom; do
        x=$(((left + right) / 2)) y=$(((top + bottom) / 2))
        # Only what a player can reach, the middle of the picture inside the window, and no
        # backdrop as large as half the window.
        ((x > 0 && x < width && y > 0 && y < height)) || continue
        ((right - left < width / 2 && bottom - top < height / 2)) || continue
        [[ ",${inert[$name]:-}," == *",$x $y,"* ]] && continue
        taps+=("$type $serial $left $top $right $bottom $x $y")
    done < <(offered "$work/$name.out")
    IFS=',' read -r -a extra <<<"${also[$name]:-}"
    for e in "${extra[@]}"; do
        read -r type x y <<<"$e"
        taps+=("$type any $x $y $x $y $x $y")
    done
    ((${#taps[@]} > 0)) || { echo "$name: no tap target drew a picture"; failures=$((failures + 1)); continue; }
    i=0
    for t in "${taps[@]}"; do
        read -r _ _ _ _ _ _ x y <<<"$t"
        i=$((i + 1))
        run "$name.$i" "${reach[@]}" "${look[@]}" "tap $x $y" "taken" "wait 20" "texts" ${watch[$name]:+"${watch[$name]}"} &
        (($(jobs -r | wc -l) >= 3)) && wait -n
    done
    wait
    i=0
    for t in "${taps[@]}"; do
        read -r type serial _ <<<"$t"
        i=$((i + 1))
        got="$(grep '^taken ' "$work/$name.$i.out" || echo "taken (no answer)")"
        shown="$(answer "$work/$name.$i.out")"
        [[ "$got" == "taken nothing" && "$shown" != "$quiet" ]] && continue
        [[ "$serial" == any && "$got" == "taken $type "* ]] && continue
        if [[ "$got" != "taken $type $serial" ]]; then
            echo "$name: a tap in the middle of $t went to ${got#taken }"
            failures=$((failures + 1))
        fi
    done
    echo "$name: ${#taps[@]} pictures tapped"
done
((failures == 0)) || { echo "$failures pictures took no tap"; exit 1; }
echo "every picture answered its tap"
