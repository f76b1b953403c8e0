#!/usr/bin/env bash
# DEVELOPMENT RUN, until the sixth chapter's fragments can join the whole-game run: fragment
# 56 from the kept save "chapter6" (the whole run keeps it as the sixth chapter begins), then
# the sixth chapter's fragments in dev/chapter6/ (or, with --sos4, those in dev/chapter6_sos4/,
# after the DEVELOPMENT START sos4_start.sh has set SOS step 4 behind fragment 57), played by
# the whole-game runner on one save folder.
# Usage: play_chapter6.sh HOLDOUT_DRIVE [--sos4]   (play the whole run once first)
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
WHOLE_LAST=56 "$play_dir/whole_game.sh" "$drive" 56 "$scratch/save"
if [[ "${2:-}" == --sos4 ]]; then
    WHOLE_FRAGMENTS="$here/chapter6" WHOLE_LAST=57 "$play_dir/whole_game.sh" "$drive" 57 "$scratch/save"
    "$here/sos4_start.sh" "$scratch/save"
    echo "play_chapter6: DEVELOPMENT START: SOS step 4 set, UGO and ALEX in the shelter"
    WHOLE_FRAGMENTS="$here/chapter6_sos4" "$play_dir/whole_game.sh" "$drive" 58 "$scratch/save"
else
    WHOLE_FRAGMENTS="$here/chapter6" "$play_dir/whole_game.sh" "$drive" 57 "$scratch/save"
fi
# what the chapter's end leaves: story chapter 7 waiting for the fifth call for help (chapter
# state 2), in the shelter; with the fourth rescue, SOS step 5 and squad 5 owned
b7="$WHOLE_SAVES/b7"
value() { sed -n "${2}p" "$b7/$1"; }
[[ "$(value mps.vrk 10) $(value mps.vrk 7) $(value sts.vrk 1)" == "7 2 10" ]] || {
    echo "play_chapter6: FAILED: the chapter's end left chapter $(value mps.vrk 10), state $(value mps.vrk 7), resume code $(value sts.vrk 1)" >&2
    exit 1
}
if [[ "${2:-}" == --sos4 ]]; then
    [[ "$(value mps.vrk 12) $(value mps.vrk 22)" == "5 1" && -f "$b7/otr5.vrk" ]] || {
        echo "play_chapter6: FAILED: after the fourth rescue the SOS step is $(value mps.vrk 12), squad 5 $(value mps.vrk 22)" >&2
        exit 1
    }
fi
echo "play_chapter6: the sixth chapter played to its end (story chapter 7, chapter state 2)"
