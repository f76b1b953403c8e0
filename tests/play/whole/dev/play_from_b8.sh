#!/usr/bin/env bash
# DEVELOPMENT RUN: the eighth to last chapters and the other three endings played by the
# whole-game runner from the development start of b8_start.sh, which stands in for the save "b8"
# (the whole run's fragments from 80 on, and its ending side runs, with those still kept in
# dev/from_b8/ and dev/from_b8/side/ where it has none). With --chapter9 it plays the fragments
# from 86 on instead, from b9_start.sh (the same start moved on past chapter 8). With no side
# runs named it plays every ending it found.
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
# those of dev/from_b8/ it does not have; and for the side runs, to the whole run's endings and
# then to those of dev/from_b8/side/ it does not have.
fragments="$scratch/fragments"
mkdir -p "$fragments/side"
for f in "$here"/../[89][0-9]_*.drive "$here"/from_b8/[89][0-9]_*.drive; do
    [[ -f "$f" ]] || continue
    compgen -G "$fragments/$(basename "$f" | cut -c1-2)_*.drive" >/dev/null || ln -s "$f" "$fragments/"
done
for f in "$here"/../side/*_ending.drive "$here"/from_b8/side/*.drive; do
    [[ -f "$f" && ! -e "$fragments/side/$(basename "$f")" ]] && ln -s "$f" "$fragments/side/"
done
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
    for f in "$fragments"/side/*.drive; do [[ -f "$f" ]] && runs+=("$(basename "$f" .drive)"); done
fi
for run in "${runs[@]}"; do
    "$here/../../whole_game.sh" "$drive" --side "$run"
done
