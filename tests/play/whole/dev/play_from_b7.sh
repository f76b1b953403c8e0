#!/usr/bin/env bash
# DEVELOPMENT RUN: the side runs in dev/from_b7/side/ (the companions' quest lines), played by
# the whole-game runner from the development start of b7_start.sh, which stands in for the save
# "b7"; fragments put in dev/from_b7/ (NN_name.drive) are played on it first.
# Usage: play_from_b7.sh HOLDOUT_DRIVE [SIDE_RUN...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shift
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export WHOLE_SAVES="${WHOLE_SAVES:-$scratch/saves}" WHOLE_FRAGMENTS="$here/from_b7"
mkdir -p "$WHOLE_SAVES"
rm -rf "${WHOLE_SAVES:?}/b7"
"$here/b7_start.sh" "$drive" "$WHOLE_SAVES/b7"
if compgen -G "$here/from_b7/[0-9][0-9]_*.drive" >/dev/null; then
    cp -r "$WHOLE_SAVES/b7" "$scratch/save"
    "$here/../../whole_game.sh" "$drive" "" "$scratch/save"
fi
runs=("$@")
if ((${#runs[@]} == 0)); then
    for f in "$here"/from_b7/side/*.drive; do runs+=("$(basename "$f" .drive)"); done
fi
for run in "${runs[@]}"; do
    "$here/../../whole_game.sh" "$drive" --side "$run"
done
