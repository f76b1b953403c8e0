#!/usr/bin/env bash
# Each kind of main weapon against the first wave at the night location 102, by taps: the
# recruit's main weapon is set in his record (one weapon of each class, so every bullet type
# and every special round comes up), he is sent to the left post, the special attack is
# tapped and the wave called. Checked from the listings: his first main shot is the special
# round of the weapon's class, his shots are bullets of the weapon's type and kill monsters,
# and the launcher's grenades and the rockets blast. Last, explosive rounds loaded into the rocket
# launcher from the backpack split each rocket into three.
# Usage: weapon_rounds.sh HOLDOUT_DRIVE [SHOTS_FOLDER] (KEEP=1 keeps its work folder; a shots
# folder gets one picture of each fight)
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
shots="${2:-}"
work="$(mktemp -d)"
trap '[[ -n "${KEEP:-}" ]] || rm -rf "$work"' EXIT
cd "$work"

new_game "$drive" "$work/base"

# weapon, bullet object, special round object, 1 when its shots blast
weapons=(
    "3011 ob_pyli_A ob_ospyl_Lazr 0"      # submachine gun: ordinary bullets, laser beam
    "5031 ob_pyli_A3 ob_ospyl_Kisl 0"     # sniper rifle: heavy bullets, acid round
    "4011 ob_pyli_A2 ob_ospyl_minR 0"     # assault rifle: piercing bullets, small rocket
    "7011 ob_pyli_A ob_ospyl_Lazr 0"      # shotgun: a spread of bullets, laser fan
    "6011 ob_pyli_A ob_ospyl_maxR 0"      # machine gun: ordinary bullets, big rocket
    "8011 ob_pyli_A5 ob_ospyl_GranEl 1"   # grenade launcher: grenades, electric grenade
    "8051 ob_pyli_A6 ob_ospyl_ultrR 1"    # rocket launcher: rockets, ultra rocket
    "9021 ob_pyli_A8 ob_ospyl_Electr 0"   # energy weapon: electric bullets, electric round
    "10021 ob_pyli_A7 ob_ospyl_Ognem 0"   # flamethrower: flame, incendiary round
    "11011 ob_pyli_A4 ob_ospyl_LzStrel 0" # crossbow: bolts, laser arrow
)
failed=0
for row in "${weapons[@]}"; do
    read -r seria bullet round blasts <<<"$row"
    rm -rf "save$seria"
    cp -r base "save$seria"
    sed -i "42s/.*/$seria/" "save$seria/otr1.vrk"  # soldier 1's main weapon
    {
        play_part left_post
        printf 'wait 10\ntap 675 835\n'
        # Every frame: a blast's flash lasts a few.
        for ((i = 0; i < 1500; ++i)); do
            printf 'wait 1\nstatus\nlist ob_pyli_Osn\nlist ob_Vrag_A\nsprites fx_blast\n'
            ((i == 450)) && [[ -n "$shots" ]] && echo "shot $shots/fight_$seria.png"
        done
    } >"w$seria.drive"
    "$drive" --save-dir "$work/save$seria" "w$seria.drive" >"w$seria.out"
    # His bullets, the special round, the kills and the blasts' flashes.
    read -r seen special kills waves < <(awk -v b="$bullet" -v r="$round" '
        /^frame=/ { if (n && m < last) kills++; if (n) last = m; n++; m = 0; next }
        $1 == b { seen = 1 }
        $1 == r { special = 1 }
        /^ob_Vrag_A |^obV/ { m++ }
        /^fx_blast / { waves = 1 }
        END { print seen + 0, special + 0, kills + 0, waves + 0 }' "w$seria.out")
    echo "$seria: $bullet $seen, $round $special, kills $kills, blasts $waves"
    ((seen)) || { echo "  no $bullet was fired"; failed=1; }
    ((kills > 0)) || { echo "  no monster fell"; failed=1; }
    ((!blasts || waves)) || { echo "  its shots never blasted"; failed=1; }
    ((special)) || { echo "  the special attack fired no $round"; failed=1; }
done

# Explosive rounds in the rocket launcher, loaded from the backpack (40 in stock, resources line
# 25): each rocket splits into three in its first flight frame, so three fly at once.
rm -rf saveboom
cp -r base saveboom
sed -i "42s/.*/8051/" saveboom/otr1.vrk
for f in rsa rsab rsac; do sed -i '25s/.*/40/' "saveboom/$f.vrk"; done
{
    play_part left_post
    printf 'wait 10\ntap 1080 835\nwait 30\ntap 1140 835\nwait 10\ntap 1500 835\nwait 30\n'
    for ((i = 0; i < 1200; ++i)); do printf 'wait 1\nstatus\nlist ob_pyli_A6\n'; done
} >wboom.drive
"$drive" --save-dir "$work/saveboom" wboom.drive >wboom.out
most=$(awk '/^frame=/ { if (n > most) most = n; n = 0; next } /^ob_pyli_A6 / { n++ }
    END { if (n > most) most = n; print most + 0 }' wboom.out)
echo "explosive rockets: at most $most in flight at once"
((most >= 3)) || { echo "  the explosive rockets did not split"; failed=1; }
exit $failed
