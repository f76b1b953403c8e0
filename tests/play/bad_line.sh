#!/usr/bin/env bash
# A bad line stops a script with exit code 2 and its line number on standard error, and
# nothing after it runs. Usage: bad_line.sh HOLDOUT_DRIVE
set -uo pipefail
drive="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# Each case: the third line is the bad one.
while IFS='|' read -r label bad; do
    printf 'wait 1\nstatus\n%s\nstatus\n' "$bad" >"$work/script"
    "$drive" --save-dir "$work/save" "$work/script" >"$work/out" 2>"$work/err"
    rc=$?
    if [[ $rc -ne 2 ]] || ! grep -q "script:3:" "$work/err" || [[ $(grep -c '^frame=' "$work/out") -ne 1 ]]; then
        echo "$label: exit $rc, stderr: $(cat "$work/err")"
        failures=$((failures + 1))
    fi
done <<'CASES'
unknown command|fly 3 4
malformed number|wait many
unknown scene|scene no_such_room
unknown type|list no_such_type
text not on screen|tap-text No such words anywhere
CASES

((failures == 0)) && echo "bad lines: every case stopped at its line with code 2"
exit $((failures > 0))
