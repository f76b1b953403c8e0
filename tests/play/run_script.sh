#!/usr/bin/env bash
# Runs one drive script in a fresh folder with a fresh save folder; passes its exit code on.
# Usage: run_script.sh HOLDOUT_DRIVE SCRIPT [OPTIONS...]
set -euo pipefail
drive="$1"
script="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
"$drive" --save-dir "$work/save" "$@" "$script"
