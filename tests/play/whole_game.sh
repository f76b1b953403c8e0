#!/usr/bin/env bash
# The whole game played by a scripted player, from an empty save folder on: the fragments in
# tests/play/whole/ (NN_name.drive), in name order, each played by its own drive process on
# the same save folder, so that every fragment begins with a relaunch of the game.
#
# Usage:
#   whole_game.sh HOLDOUT_DRIVE [FIRST [FOLDER]]
#       plays every fragment, or those from the first whose name starts with FIRST, on a new
#       save folder, or on FOLDER when given (a folder left by an earlier run, for development);
#   whole_game.sh HOLDOUT_DRIVE --side NAME
#       plays tests/play/whole/side/NAME.drive on a copy of the save its `#! from KEEP` header
#       names, as the main run kept it.
# Settings: WHOLE_SEED (the game's seed, default 1), WHOLE_SAVES (where `#! keep` copies the
# folder, default build/whole-saves), WHOLE_LAST (stop after the fragment whose name starts
# with it), WHOLE_NO_GIFT=1 (play `#! gift` fragments without the gift), WHOLE_FRAGMENTS (another
# folder of fragments, for a range developed from its own start), KEEP=1 (keep the
# scratch folder).
#
# Header lines of a fragment (the drive skips lines that start with '#'):
#   #! gift [early]           give_strength (tests/play/lib.sh) on the folder before it, the
#                             lighter form with "early" (the first chapters' recorded runs);
#   #! at chapter=N state=S [sos=K]
#                             stop unless the campaign record holds that story chapter and state
#                             (and, when given, that SOS step);
#   #! after chapter=N state=S
#                             stop unless the campaign record holds that after it;
#   #! keep NAME              copy the folder to $WHOLE_SAVES/NAME after it;
#   #! relaunch-check         print the resume code the fragment begins at;
#   #! from KEEP              (side runs) the kept save to start from, or "empty" for a new
#                             save folder.
#
# After each fragment the run prints its name, its frames, the story chapter and chapter
# state, and for each battle it fought the last wave shown and the soldiers standing when the
# fragment last listed them. At its end it lists the resume codes it relaunched at: the
# settings record's code before each fragment begun on a saved folder, and the code the game
# loaded at each `relaunch` inside a fragment.
set -euo pipefail
play_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$play_dir/lib.sh"
[[ $# -ge 1 ]] || {
    echo "usage: whole_game.sh HOLDOUT_DRIVE [FIRST [FOLDER]] | HOLDOUT_DRIVE --side NAME"
    exit 2
}
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shift
seed="${WHOLE_SEED:-1}"
saves="${WHOLE_SAVES:-$(dirname "$drive")/whole-saves}"
[[ "$saves" == /* ]] || saves="$PWD/$saves"
fragments_dir="${WHOLE_FRAGMENTS:-$play_dir/whole}"
# A folder given on the command line is named from where the run was started.
if [[ "${1:-}" != --side && -n "${2:-}" ]]; then
    mkdir -p "$2"
    given_folder="$(cd "$2" && pwd)"
fi

play_start whole_game

# header FILE KEY: the words after `#! KEY` in the fragment's header, if it has that line.
header() {
    sed -n "s/^#! $2\( \(.*\)\)\?\$/\2/p" "$1" | head -n 1
}
has_header() {
    grep -q "^#! $2\( \|\$\)" "$1"
}
# record FILE LINE: one value of a record file in the save folder.
record() {
    sed -n "${2}p" "$folder/$1" 2>/dev/null
}

# Campaign record ("mps.vrk"): the chapter state is its 7th value, the story chapter its 10th,
# the SOS step its 12th; the resume code is the settings record's ("sts.vrk") first.
check_at() {
    local name="$1" want="$2" have
    have="chapter=$(record mps.vrk 10) state=$(record mps.vrk 7)"
    [[ "$want" != *" sos="* ]] || have="$have sos=$(record mps.vrk 12)"
    [[ "$want" == "$have" ]] ||
        fail "${3:-before} $name: the campaign holds $have, the fragment wants $want"
}

# battles OUTPUT: one line for each night location the fragment's status lines stood in: the
# last wave the screen showed there and the soldiers the last listing there named (a listing
# while a dialogue pauses the battle names none and is passed over).
battles() {
    awk '
        /^frame=/ { scene = $2; sub("scene=", "", scene); listing = 0; next }
        scene ~ /^rm_(maps_|M[0-9]+_map)/ {
            if (!(scene in seen)) { seen[scene] = 1; order[++n] = scene }
            # the wave display: "wave N/M" while wave N is fought, "T (N/M)" once N are held
            if (match($0, /wave [0-9]+\/[0-9]+$/)) wave[scene] = "in " substr($0, RSTART, RLENGTH)
            if (match($0, / [0-9]+ \([0-9]+\/[0-9]+\)$/)) {
                held = substr($0, RSTART, RLENGTH); sub(/^ [0-9]+ \(/, "", held); sub(/\/.*/, "", held)
                wave[scene] = held " waves held"
            }
            if ($1 == "ob_Unit_A") {
                if (!listing) { standing[scene] = 0; listing = 1 }
                standing[scene]++
            }
        }
        END {
            for (i = 1; i <= n; ++i) {
                s = order[i]
                if (!(s in wave) && !(s in standing)) continue
                printf "  battle in %s: %s, %s soldiers standing at the last listing\n", s,
                    (s in wave) ? wave[s] : "no wave shown", (s in standing) ? standing[s] : "no listing of the"
            }
        }' "$1"
}

# play_fragment FILE: plays one fragment on $folder and prints its figures.
play_fragment() {
    local file="$1" name out at keep frames
    name="$(basename "$file" .drive)"
    at="$(header "$file" at)"
    [[ -z "$at" ]] || check_at "$name" "$at"
    if has_header "$file" gift && [[ -z "${WHOLE_NO_GIFT:-}" ]]; then
        give_strength "$folder" $(header "$file" gift)
        echo "$name: the gift of stock and strong soldiers was given"
    fi
    # The fragment begins with a launch on the folder; it is a relaunch once a game has
    # saved its settings there.
    if [[ -f "$folder/sts.vrk" ]]; then
        relaunched_at+=("$(record sts.vrk 1) ($name)")
        if has_header "$file" relaunch-check; then
            echo "$name: relaunched at resume code $(record sts.vrk 1)"
        fi
    fi
    out="$work/$name.out"
    # The fragment's own lines with a status line before each relaunch and at the end, so
    # that its frames can be counted (a relaunch starts the count again), and a listing of
    # the resume code the game loaded after the first line that runs frames past a relaunch;
    # $out.lines holds, for each line sent, the fragment's own line number, so that a
    # stopped line is named by the fragment's file and its own line.
    awk -v lines="$out.lines" '
        function send(text, own_line) { print text; print own_line > lines }
        { own = NR }
        /^relaunch *$/ { send("status", own); send($0, own); after = 1; next }
        { send($0, own) }
        after && /^(wait|until-)/ { send("list ob_sistem NGame", own); after = 0 }
        END { send("status", "end") }' "$file" >"$out.in"
    if ! "$drive" --seed "$seed" --save-dir "$folder" - <"$out.in" >"$out" 2>"$out.err"; then
        awk -v name="$name.drive" -v lines="$out.lines" '
            BEGIN { while ((getline line < lines) > 0) sent[++n] = line }
            match($0, /^stdin:[0-9]+:/) { k = substr($0, 7, RLENGTH - 7); $0 = name ":" (k in sent ? sent[k] : "end") ":" substr($0, RLENGTH + 1) }
            { print }' "$out.err"
        battles "$out"
        fail "$name stopped (its output is in $out; KEEP=1 keeps it)"
    fi
    # The codes the game loaded at the relaunches inside the fragment ("?" for one whose
    # listing found no global state).
    local code inside
    inside="$(grep -c '^relaunch *$' "$file" || true)"
    while read -r code; do
        relaunched_at+=("$code ($name, inside)")
        inside=$((inside - 1))
    done < <(awk '$1 == "ob_sistem" { for (i = 2; i <= NF; ++i) if ($i ~ /^NGame=/) { sub("NGame=", "", $i); print $i } }' "$out")
    for (( ; inside > 0; --inside)); do relaunched_at+=("? ($name, inside)"); done
    frames="$(awk '/^frame=/ { f = $1; sub("frame=", "", f); if (f + 0 < last) total += last; last = f + 0 } END { print total + last }' "$out")"
    echo "$name: $frames frames; chapter $(record mps.vrk 10), chapter state $(record mps.vrk 7), resume code $(record sts.vrk 1)"
    battles "$out"
    at="$(header "$file" after)"
    [[ -z "$at" ]] || check_at "$name" "$at" after
    keep="$(header "$file" keep)"
    if [[ -n "$keep" ]]; then
        mkdir -p "$saves"
        rm -rf "${saves:?}/$keep"
        cp -r "$folder" "$saves/$keep"
    fi
}

# The resume codes the run relaunched at: one for each fragment begun on a folder a game had
# saved its settings in, and one for each relaunch inside a fragment.
relaunched_at=()
relaunch_summary() {
    ((${#relaunched_at[@]} > 0)) || return 0
    echo "whole_game: relaunched ${#relaunched_at[@]} times, at resume codes:"
    printf '  %s\n' "${relaunched_at[@]}"
    echo "whole_game: resume codes covered: $(printf '%s\n' "${relaunched_at[@]}" | awk '{ print $1 }' | sort -n | uniq | tr '\n' ' ')"
}

if [[ "${1:-}" == --side ]]; then
    side="$fragments_dir/side/${2:?the side run needs a name}.drive"
    [[ -f "$side" ]] || fail "no side run $side"
    from="$(header "$side" from)"
    folder="$work/save"
    if [[ "$from" == empty ]]; then
        mkdir -p "$folder"
    else
        [[ -n "$from" && -d "$saves/$from" ]] || fail "the side run needs the kept save '$from': play the whole run first"
        cp -r "$saves/$from" "$folder"
    fi
    play_fragment "$side"
    echo "whole_game: side run $2 played"
    relaunch_summary
    exit 0
fi

first="${1:-}"
folder="${given_folder:-$work/save}"
mkdir -p "$folder"
started=""
[[ -z "$first" ]] && started=1
count=0
for file in "$fragments_dir"/[0-9][0-9]_*.drive; do
    name="$(basename "$file" .drive)"
    [[ -n "$started" || "$name" != "$first"* ]] || started=1
    [[ -n "$started" ]] || continue
    play_fragment "$file"
    count=$((count + 1))
    [[ -z "${WHOLE_LAST:-}" || "$name" != "$WHOLE_LAST"* ]] || break
done
((count > 0)) || fail "no fragment starts with '$first'"
echo "whole_game: $count fragments played, seed $seed"
relaunch_summary
