#!/usr/bin/env bash
# Plays a script from the campaign that the training leaves (tutorial.drive's taps, or
# training_wide.drive's in a sized window, run first into a fresh save folder), after
# writing a few values into its record files, and checks what the game showed and saved.
# Usage: after_training.sh HOLDOUT_DRIVE SCRIPT.steps [OPTIONS...]
#
# Besides drive lines, a steps file may hold:
#   #set FILE LINE VALUE    before the run: line LINE of record file FILE becomes VALUE
#   #expect TEXT            at this point some drawn text reads exactly TEXT
#   #absent TEXT            at this point no drawn text reads exactly TEXT
#   #record FILE LINE VALUE after the run: line LINE of record file FILE reads VALUE
# With PLAY_SHOTS set to a folder, the run's screenshots are copied there.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
steps="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
play_dir="$(cd "$(dirname "$0")" && pwd)"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# A wide window plays the training's wide-screen taps.
size=""
[[ " $* " =~ \ --size\ ([^ ]+) ]] && size="${BASH_REMATCH[1]}"
make_campaign "$drive" "$work/save" ${size:+--size "$size"} || { echo "the training run failed"; exit 1; }

while read -r word file line value; do
    [[ "$word" == "#set" ]] || continue
    [[ -f "$work/save/$file" ]] || { echo "no record file $file"; exit 1; }
    sed -i "${line}s/.*/${value}/" "$work/save/$file"
done <"$steps"

# Each check becomes a texts listing closed by a status line, so the k-th listing in the
# output belongs to the k-th check.
checks=()
while IFS= read -r row; do
    case "$row" in
        "#expect "* | "#absent "*)
            checks+=("$row")
            printf 'texts\nstatus\n'
            ;;
        "#"*) ;;
        *) printf '%s\n' "$row" ;;
    esac
done <"$steps" >"$work/script.drive"

keep_shots() {
    if [[ -n "${PLAY_SHOTS:-}" ]]; then
        mkdir -p "$PLAY_SHOTS"
        cp "$work"/*.png "$PLAY_SHOTS"/ 2>/dev/null || true
    fi
}
"$drive" --save-dir "$work/save" "$@" "$work/script.drive" >"$work/run.out" || {
    rc=$?
    keep_shots
    echo "the run stopped with code $rc"
    tail -20 "$work/run.out"
    exit 1
}

keep_shots
failures=0
# Listing k: the drawn texts between status line k-1 and status line k, text only.
listing() {
    awk -v k="$1" '/^frame=/ { n++; next } n == k - 1 && /^-?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+ / {
        sub(/^-?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+ /, ""); print }' "$work/run.out"
}
for k in "${!checks[@]}"; do
    row="${checks[$k]}"
    text="${row#* }"
    if listing $((k + 1)) | grep -qxF -- "$text"; then found=1; else found=0; fi
    if [[ "$row" == "#expect "* && $found -eq 0 ]]; then
        echo "check $((k + 1)): no text reads \"$text\""
        failures=$((failures + 1))
    elif [[ "$row" == "#absent "* && $found -eq 1 ]]; then
        echo "check $((k + 1)): a text reads \"$text\""
        failures=$((failures + 1))
    fi
done

while read -r word file line value; do
    [[ "$word" == "#record" ]] || continue
    got="$(sed -n "${line}p" "$work/save/$file" 2>/dev/null || true)"
    if [[ "$got" != "$value" ]]; then
        echo "record $file line $line: \"$got\", expected \"$value\""
        failures=$((failures + 1))
    fi
done <"$steps"

((failures == 0)) && echo "$(basename "$steps"): ${#checks[@]} screen checks and every record as expected"
exit $((failures > 0))
