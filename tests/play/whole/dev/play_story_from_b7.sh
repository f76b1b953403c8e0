#!/usr/bin/env bash
# DEVELOPMENT RUN, until the whole-game run itself reaches the seventh chapter: the story
# fragments in dev/b7_story/ (the fifth rescue call and the seventh chapter), played by the
# whole-game runner from the development start of b7_start.sh, which stands in for what the
# sixth chapter's fragments leave. Settings as for whole_game.sh (WHOLE_SEED, WHOLE_LAST, KEEP).
# Usage: play_story_from_b7.sh HOLDOUT_DRIVE [FIRST]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export WHOLE_SAVES="${WHOLE_SAVES:-$scratch/saves}" WHOLE_FRAGMENTS="$here/b7_story"
mkdir -p "$WHOLE_SAVES"
"$here/b7_start.sh" "$drive" "$scratch/save"
"$here/../../whole_game.sh" "$drive" "${2:-}" "$scratch/save"
