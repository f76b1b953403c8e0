#!/usr/bin/env bash
# DEVELOPMENT RUN, until the whole-game run itself reaches the third chapter: the fragments in
# dev/from_b3/ played by the whole-game runner from the development start of b3_start.sh.
# Usage: play_from_b3.sh HOLDOUT_DRIVE
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$here/b3_start.sh" "$drive" "$scratch/save"
WHOLE_SAVES="${WHOLE_SAVES:-$(dirname "$drive")/whole-saves-from-b3}" WHOLE_FRAGMENTS="$here/from_b3" \
    "$here/../../whole_game.sh" "$drive" "" "$scratch/save"
