#!/usr/bin/env bash
# A night held and resumed, by taps: the training leaves a campaign on the world map at 102;
# "end day" opens the night there, a soldier builds a warehouse upstairs and another a wall
# at the street's wall spot, two more hold the post behind it, and the squad outlasts the first
# five waves. The end of the
# group of waves leaves the fifteen battle files and the settings' resume mark. The game is
# then launched again on that folder: it opens the same night with the countdown at
# "120 (5/10)", the same stock, the same eight soldiers where they stood, the same
# warehouse and the wall site with a wall on it.
# Usage: night_resume.sh HOLDOUT_DRIVE. Exits 0 when it passed, 1 on a failure.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
play_start "night resume"

make_campaign "$drive" "$work/save" || fail "the training did not reach the map"

{
    play_part warehouse_and_wall
    cat <<'EOF'
wait 3600
texts
list ob_Unit_A
list str_sklad
list str_stena_L
EOF
} >night.drive
"$drive" --save-dir "$work/save" night.drive >night.out 2>night.err || fail "the night did not play: $(tail -n 3 night.err)"

grep -q ' (5/10)$' night.out || fail "the countdown of the sixth wave is not shown after the fifth"
battle_files=$(find "$work/save" -maxdepth 1 -name '*.btl' | wc -l)
((battle_files == 15)) || fail "$battle_files battle files, not 15: $(cd "$work/save" && ls ./*.btl | tr '\n' ' ')"
[[ "$(sed -n 19p "$work/save/sts.vrk")" == 777 ]] || fail "the settings hold no resume mark: $(tr '\n' ' ' <"$work/save/sts.vrk")"
for type in str_sklad str_stena_L; do
    grep -q "^$type " night.out || fail "no $type stood before the relaunch"
done

printf 'wait 95\nstatus\ntexts\nlist ob_Unit_A\nlist str_sklad\nlist str_stena_L\nlist str_Ten_stena\n' >again.drive
"$drive" --save-dir "$work/save" again.drive >again.out 2>again.err || fail "the relaunch did not play: $(tail -n 3 again.err)"

grep -q 'scene=rm_maps_102 ' again.out || fail "the relaunch opened $(grep -o 'scene=[^ ]*' again.out)"
grep -q ' 120 (5/10)$' again.out || fail "the countdown does not start at 120 (5/10): $(grep '/10)$' again.out)"
# The stock is the top bar's row of numbers; instances are compared by their room position.
stock() { awk '$2 == 8 && $4 == 37 { print $1, $5 }' "$1"; }
placed() { awk '$1 ~ /^(ob_Unit_A|str_sklad|str_stena_L)$/ { print $1, $2, $3 }' "$1" | sort; }
[[ -n "$(stock night.out)" ]] || fail "no stock was shown before the relaunch"
diff <(stock night.out) <(stock again.out) >stock.diff || fail "the stock changed over the relaunch: $(cat stock.diff)"
(($(placed night.out | grep -c '^ob_Unit_A ') == 8)) || fail "not eight soldiers before the relaunch"
diff <(placed night.out) <(placed again.out) >placed.diff || fail "soldiers or structures changed: $(cat placed.diff)"
# The waves may have knocked the wall down; the site is re-created finished, so it stands again.
grep -q '^str_Ten_stena ' again.out || fail "the wall site put up no wall after the relaunch"
[[ "$(sed -n 19p "$work/save/sts.vrk")" == 2 ]] || fail "the resumed battle does not stay marked as resumed"
echo "night resume: passed"
