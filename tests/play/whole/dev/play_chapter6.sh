#!/usr/bin/env bash
# DEVELOPMENT RUN, until the whole-game run answers the third call for help itself: the sixth
# chapter with the fourth call for help at 508. From the kept save "chapter6" (the whole run
# keeps it as the sixth chapter begins), the whole run's fragments 56 to 58 (the crossing and
# the road to 504), then the DEVELOPMENT START sos4_start.sh (SOS step 4, ALEX in the shelter,
# as the third rescue would leave them), then the fragments in dev/chapter6_sos4/ (the rescue
# at 508 and the rest of the chapter as the fifth squad changes it), by the whole-game runner
# on one save folder; at the chapter's end it checks what the campaign holds.
# Usage: play_chapter6.sh HOLDOUT_DRIVE   (play the whole run once first)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
play_dir="$(cd "$here/../.." && pwd)"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
saves="${WHOLE_SAVES:-$(dirname "$drive")/whole-saves}"
[[ -d "$saves/chapter6" ]] || {
    echo "play_chapter6: no kept save $saves/chapter6: play the whole run first" >&2
    exit 1
}
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -r "$saves/chapter6" "$scratch/save"
# what this run keeps (b7) stays in its scratch folder, apart from the whole run's saves
export WHOLE_SAVES="$scratch/saves"
WHOLE_LAST=58 "$play_dir/whole_game.sh" "$drive" 56 "$scratch/save"
"$here/sos4_start.sh" "$scratch/save"
echo "play_chapter6: DEVELOPMENT START: SOS step 4 set, ALEX and UGO in the shelter"
WHOLE_FRAGMENTS="$here/chapter6_sos4" "$play_dir/whole_game.sh" "$drive" 59 "$scratch/save"
# what the chapter's end leaves: story chapter 7 waiting for the fifth call for help (chapter
# state 2) in the shelter, SOS step 5 and the fifth squad owned
b7="$WHOLE_SAVES/b7"
value() { sed -n "${2}p" "$b7/$1"; }
got="$(value mps.vrk 10) $(value mps.vrk 7) $(value sts.vrk 1) $(value mps.vrk 12) $(value mps.vrk 22)"
[[ "$got" == "7 2 10 5 1" && -f "$b7/otr5.vrk" ]] || {
    echo "play_chapter6: FAILED: the chapter's end left story chapter, state, resume code, SOS step and squad 5 at $got" >&2
    exit 1
}
echo "play_chapter6: the sixth chapter played to its end with the fourth rescue (story chapter 7, chapter state 2, SOS step 5, squad 5)"
