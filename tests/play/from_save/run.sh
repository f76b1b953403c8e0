#!/usr/bin/env bash
# Plays one drive script on the campaign the training leaves behind, on the world map at point
# 102 at the end of day 3 (see ../lib.sh: made once a build under ctest).
#
# A script may change that campaign before it starts and check what it printed after it ends,
# with lines the game itself skips as comments:
#   #! set FILE LINE VALUE       line LINE (from 1) of record file FILE becomes VALUE
#   #! lines PATTERN COUNT       exactly COUNT printed lines match the extended regex PATTERN,
#                                which may hold spaces (COUNT is the line's last word)
#   #! record FILE LINE VALUE    after the run, line LINE of record file FILE holds VALUE, or with
#                                VALUE "=FIELD" the last value `list ob_sistem FIELD` printed
#   #! steps FIELD STEP...       the values `list ob_sistem FIELD` printed change by each STEP in
#                                turn (one value more than steps): a cost judged against what
#                                the campaign held just before, however the night went
# Usage: run.sh HOLDOUT_DRIVE SCRIPT [OPTIONS...]
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/lib.sh"
drive="$1"
script="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
make_campaign "$drive" "$work/save"

while read -r _ _ file line value; do
    record="$work/save/$file"
    [[ "$file" != */* && -f "$record" ]] || { echo "no record file '$file'"; exit 1; }
    [[ "$line" =~ ^[0-9]+$ ]] && ((line >= 1 && line <= $(wc -l <"$record"))) ||
        { echo "$file has no line '$line'"; exit 1; }
    awk -v n="$line" -v v="$value" 'NR == n { $0 = v } 1' "$record" >"$record.new"
    mv "$record.new" "$record"
done < <(grep '^#! set ' "$script" || true)

cd "$work"
rc=0
"$drive" --save-dir "$work/save" "$@" "$script" >"$work/out" || rc=$?
cat "$work/out"
((rc == 0)) || exit "$rc"

failures=0
while IFS= read -r check; do
    check="${check#\#! lines }"
    pattern="${check% *}" count="${check##* }"
    seen=$(grep -cE -- "$pattern" "$work/out" || true)
    if [[ "$seen" != "$count" ]]; then
        echo "expected $count printed lines matching '$pattern', saw $seen"
        failures=$((failures + 1))
    fi
done < <(grep '^#! lines ' "$script" || true)
# the values of one field of the global state, in the order the script printed them
printed() { sed -n "s/^ob_sistem .* $1=\([^ ]*\).*/\1/p" "$work/out"; }
while read -r _ _ field steps; do
    mapfile -t seen < <(printed "$field")
    read -ra want <<<"$steps"
    ok=$(("${#seen[@]}" == "${#want[@]}" + 1))
    for ((k = 0; ok && k < ${#want[@]}; ++k)); do
        [[ "$(awk -v a="${seen[k]}" -v b="${seen[k + 1]}" 'BEGIN { print b - a }')" == "${want[k]#+}" ]] || ok=0
    done
    if ((!ok)); then
        echo "expected $field to change by ${want[*]}, it printed ${seen[*]:-nothing}"
        failures=$((failures + 1))
    fi
done < <(grep '^#! steps ' "$script" || true)
while read -r _ _ file line value; do
    [[ "$value" != =* ]] || value="$(printed "${value#=}" | tail -n 1)"
    held=$(sed -n "${line}p" "$work/save/$file" 2>/dev/null || true)
    if [[ "$held" != "$value" ]]; then
        echo "expected line $line of $file to hold '$value', it holds '$held'"
        failures=$((failures + 1))
    fi
done < <(grep '^#! record ' "$script" || true)
((failures == 0))
