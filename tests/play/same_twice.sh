#!/usr/bin/env bash
# The same seed and script give the same game twice: the same printed states and hashes, and
# byte-identical screenshots. Usage: same_twice.sh HOLDOUT_DRIVE SCRIPT
set -euo pipefail
drive="$1"
script="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for run in a b; do
    mkdir "$work/$run"
    (cd "$work/$run" && "$drive" --seed 7 --save-dir "$work/$run/save" "$script" >"$work/$run.out")
done

grep -q '^frame=' "$work/a.out" || { echo "the script printed no status"; exit 1; }
diff "$work/a.out" "$work/b.out" || { echo "the two runs printed different things"; exit 1; }
shots=0
for shot in "$work"/a/*.png; do
    [[ -e "$shot" ]] || continue
    cmp "$shot" "$work/b/$(basename "$shot")" || { echo "screenshot $(basename "$shot") differs"; exit 1; }
    shots=$((shots + 1))
done
((shots > 0)) || { echo "the script saved no screenshot"; exit 1; }
echo "same twice: $(grep -c '^frame=' "$work/a.out") states and $shots screenshots match"
