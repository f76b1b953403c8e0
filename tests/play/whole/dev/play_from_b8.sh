#!/usr/bin/env bash
# DEVELOPMENT RUN, for the part of the eighth to tenth chapters the whole-game run does not yet
# play: the chapter's first fragments as the whole run has them (tests/play/whole/80_ on), then
# those still in dev/from_b8/, and the side runs in dev/from_b8/side/, played by the whole-game
# runner from the development start of b8_start.sh, which stands in for the save "b8". With
# --chapter9 it plays the fragments from 86 on instead, from b9_start.sh (the same start moved
# on past chapter 8).
# Usage: play_from_b8.sh HOLDOUT_DRIVE [--chapter9] [SIDE_RUN...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shift
start=b8 first=""
if [[ "${1:-}" == --chapter9 ]]; then
    start=b9 first=86
    shift
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# One folder of fragments for the runner: links to the whole run's fragments from 80 on, then to
# those of dev/from_b8/ it does not have, and to the side runs of dev/from_b8/side/.
fragments="$scratch/fragments"
mkdir -p "$fragments"
for f in "$here"/../[89][0-9]_*.drive "$here"/from_b8/[89][0-9]_*.drive; do
    [[ -f "$f" ]] || continue
    compgen -G "$fragments/$(basename "$f" | cut -c1-2)_*.drive" >/dev/null || ln -s "$f" "$fragments/"
done
ln -s "$here/from_b8/side" "$fragments/side"
export WHOLE_SAVES="${WHOLE_SAVES:-$scratch/saves}" WHOLE_FRAGMENTS="$fragments"
mkdir -p "$WHOLE_SAVES"
rm -rf "${WHOLE_SAVES:?}/$start"
"$here/${start}_start.sh" "$drive" "$WHOLE_SAVES/$start"
cp -r "$WHOLE_SAVES/$start" "$scratch/save"
"$here/../../whole_game.sh" "$drive" "$first" "$scratch/save"
# From the ninth chapter the main line ends in the story's closing chapter, at home.
if [[ $start == b9 && "$(sed -n '7p;10p' "$scratch/save/mps.vrk" | tr '\n' ' ')$(sed -n 1p "$scratch/save/sts.vrk")" != "0 11 10" ]]; then
    echo "play_from_b8: FAILED: the capsules ending did not leave story chapter 11, chapter state 0, resuming at home"
    exit 1
fi
runs=("$@")
if ((${#runs[@]} == 0)); then
    for f in "$here"/from_b8/side/*.drive; do [[ -f "$f" ]] && runs+=("$(basename "$f" .drive)"); done
fi
for run in "${runs[@]}"; do
    "$here/../../whole_game.sh" "$drive" --side "$run"
done
