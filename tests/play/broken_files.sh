#!/usr/bin/env bash
# Every record file of a save, in turn, missing, cut short, full of words, or full of huge
# and negative numbers: the game launches on it, does not crash or hang, and plays on (a
# minute of random taps, drags and relaunches). SET picks the save: "campaign" is the one
# the training leaves on the world map, "battle" the same after a night at 102 held over
# five waves, with its battle snapshot. The record files the save lacks are given each kind
# of damage too, since a later switch of squad or chapter reads them; so is the commit journal,
# which a launch reads before anything else. Under a battle snapshot the campaign files are
# damaged too, since the resume reads them before the snapshot's own. After a damaged launch
# every soldier and the squad marker must stand inside their room.
# Usage: broken_files.sh HOLDOUT_DRIVE SET. Exits 0 when it passed, 1 on a failure.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
set="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
play_start "broken files ($set)"
make_campaign "$drive" "$work/save" || fail "the training did not reach the map"

files="sts.vrk rsa.vrk rsab.vrk rsac.vrk nka.vrk mps.vrk otr1.vrk otr2.vrk otr3.vrk otr4.vrk otr5.vrk
       mps1.vrk mps2.vrk mps3.vrk mps4.vrk mps5.vrk mps6.vrk mps7.vrk mps8.vrk mps9.vrk mps10.vrk mps11.vrk
       trnng.vrk msng.vrk kar.vrk ldshkf.vrk commit-journal"
if [[ "$set" == battle ]]; then
    # The night of night_resume.sh, up to the snapshot after the fifth wave.
    {
        play_part warehouse_and_wall
        echo 'wait 3600'
    } >night.drive
    "$drive" --save-dir "$work/save" night.drive >night.out || fail "the night did not play"
    [[ "$(sed -n 19p save/sts.vrk)" == 777 ]] || fail "the night left no snapshot"
    files="$files mps.btl rsa.btl nka.btl otr.btl sdop.btl sl1d.btl sl2d.btl sl3d.btl sl4d.btl sl5d.btl
           sl6d.btl sl7d.btl sl8d.btl gener.btl loadstr.btl"
fi

# damage KIND FILE: the file as the kind leaves it, from the whole one (or a 60-line one).
damage() {
    local whole="save/$2" lines
    lines=$( ([[ -e "$whole" ]] && wc -l <"$whole") || echo 60)
    case "$1" in
        missing) ;;
        # Half its bytes, so that the last number is usually cut inside itself.
        short) if [[ -e "$whole" ]]; then head -c $(($(wc -c <"$whole") / 2)) "$whole"; fi ;;
        words) for ((i = 0; i < lines; ++i)); do echo "word$i and more"; done ;;
        huge)
            local values=(1e308 -1e308 2147483648 -2147483649 9.3e18 -9.3e18 -1 -777 1e30 -0.5)
            for ((i = 0; i < lines; ++i)); do echo "${values[$((i % 10))]}"; done
            ;;
    esac
    return 0
}

# Half a minute left alone (a resumed battle fights on), then random play. First the soldiers
# and the squad marker are listed: each must stand inside the room it is in, where the player
# can reach it.
printf 'wait 200\nstatus\nlist ob_Unit_A\nlist ob_GPS_Otr\nwait 900\nmonkey 11 1800\nstatus\n' >play.drive

# out_of_reach: the soldiers and markers of the first listing that stand outside their room.
out_of_reach() {
    local scene size
    scene="$(sed -n 's/^frame=[0-9]* scene=\([^ ]*\).*/\1/p' play.out | head -n 1)"
    size="$(find "$here/../../assets/scenes" -name "$scene.toml" -exec sed -n 's/^size = \[\([0-9]*\), \([0-9]*\)\]/\1 \2/p' {} + | head -n 1)"
    [[ -n "$size" ]] || { echo "no size for scene '$scene'"; return; }
    awk -v w="${size% *}" -v h="${size#* }" '
        /^frame=/ { ++frames; next }
        frames == 1 && /^ob_(Unit_A|GPS_Otr) / && !($2 >= 0 && $2 <= w && $3 >= 0 && $3 <= h) { print $1 " at " $2 ", " $3 }
    ' play.out
}
runs=0
for file in $files; do
    for kind in missing short words huge; do
        rm -rf broken
        cp -r save broken
        rm -f "broken/$file"
        [[ "$kind" == missing ]] || damage "$kind" "$file" >"broken/$file"
        code=0
        timeout 120 "$drive" --save-dir "$work/broken" play.drive >play.out 2>play.err || code=$?
        ((code != 124)) || fail "$file $kind: the game hung"
        ((code == 0)) || fail "$file $kind: the game stopped with code $code: $(tail -n 3 play.err)"
        (($(grep -c '^frame=' play.out) == 2)) || fail "$file $kind: the game did not play on: $(tail -n 3 play.out)"
        lost="$(out_of_reach)"
        [[ -z "$lost" ]] || fail "$file $kind: out of the room's reach: $lost"
        runs=$((runs + 1))
    done
done
echo "broken files ($set): passed, $runs damaged saves played"
