#!/usr/bin/env bash
# The game killed (SIGKILL) at random moments while it saves, around every kind of save a night
# makes, in two parts. "map": a campaign left by the training, its day not yet ended, opened on
# the world map; the music switched off in the game menu (a settings save), "end day" (a campaign
# save), a warehouse and a wall ordered at 102, and five waves, whose end writes the first battle
# snapshot. "night": the folder that part leaves, launched again: the night resumes (its resume
# mark saved), five more waves are called, whose end writes the snapshot over the first one, and
# the squad moves on, which takes the night's result back to the campaign on the world map.
# "restart": the campaign again, and the game menu's restart, which blanks every campaign file
# in one commit and begins a new game.
# An uninterrupted run of each part prints, after every frame, a digest of what the save folder
# holds on disk; that is the list of every state the folder may be found in. Then the same part
# is killed again and again, half the times at a random moment of the whole run, half the times
# while one of its commits, chosen at random, is under way (its temporaries are on disk) after a
# further random pause. After each kill the game is launched on what is left: right after the
# launch has finished any commit that was cut short, the folder must be one of the listed states
# (the one before a save or the one after it, never a mixture nor an older one), and the game
# must open the map, the night or the new game's first scene and play on.
# Usage: kill_save.sh HOLDOUT_DRIVE KILLS SEED. Exits 0 when it passed, 1 on a failure (KEEP=1
# keeps its work folder: the reference runs and the folder the failing kill left).
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
kills="$2"
RANDOM="$3"
work="$(mktemp -d)"
victim_pid=""
finish() {
    [[ -n "$victim_pid" ]] && kill -9 "$victim_pid" 2>/dev/null || true
    [[ -n "${KEEP:-}" ]] || rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "kill save: FAILED: $*"
    [[ -z "${KEEP:-}" ]] || echo "kill save: its work folder is kept in $work"
    exit 1
}
cd "$work"
make_campaign "$drive" "$work/campaign" || fail "the training did not reach the map"
# The training has already ended its last day, so ending it again would save the same bytes and
# a torn commit could not be told from a whole one. With the day not yet ended, "end day" rests
# the squad and its save changes the folder.
day="$(sed -n 1p campaign/rsa.vrk)"
for copy in rsa rsab rsac; do sed -i "36s/.*/$((day - 1))/" "campaign/$copy.vrk"; done

{
    echo 'wait 100'
    echo 'tap-text game menu'
    echo 'wait 20'
    echo 'tap-text Music on'
    echo 'wait 20'
    echo 'tap-text game menu'
    echo 'wait 20'
    play_part warehouse_and_wall
    echo 'wait 3000'
} >map.drive
# From the snapshot the first part leaves: the next wave called at once, the snapshot after the
# tenth wave (some 3400 frames on), then, well inside the two minutes' pause that follows it,
# the battle bar's "leave" and "move on".
cat >night.drive <<'EOF'
wait 200
tap 150 835
wait 5000
tap 500 835
wait 20
tap-text move on
wait 100
EOF
cat >restart.drive <<'EOF'
wait 100
tap-text game menu
wait 30
tap-text Restart
wait 60
tap-text RESTART
until-scene 300 rm_syget_101
wait 200
EOF

# prepare PART: the uninterrupted run of a part from its starting folder PART.start, its states,
# its length in nanoseconds (PART_ns) and the commits seen in it (PART_commits).
prepare() {
    local part="$1" start
    rm -rf "$part.reference"
    cp -r "$part.start" "$part.reference"
    reference_states "$drive" "$work/$part.reference" "$part.drive" "$part" || fail "the uninterrupted $part run stopped"
    # The restart's saves come close together (the blanking, then the new game's region slots
    # and its campaign one frame apart): its states are listed at its commits too.
    if [[ "$part" == restart ]]; then
        cp -r "$part.start" "$part.stopped"
        commit_states "$drive" "$work/$part.stopped" "$part.drive" "$part" || fail "the $part run stopped at its commits stopped"
    fi
    cp -r "$part.start" "$part.timing"
    start=$(date +%s%N)
    "$drive" --save-dir "$work/$part.timing" "$part.drive" >/dev/null &
    printf -v "${part}_commits" '%s' "$(count_commits $! "$work/$part.timing")"
    printf -v "${part}_ns" '%s' "$(($(date +%s%N) - start))"
    echo "kill save: the uninterrupted $part run passes through $(wc -l <"$part.states") states of the folder" \
        "and was seen to commit $((${part}_commits)) times"
}
cp -r campaign map.start
prepare map
grep -q 'files=35$' map.states || fail "the uninterrupted map run never held the snapshot: $(tail -n 1 map.out)"
(($(wc -l <map.sequence) >= 4)) || fail "the map run did not change the folder at the settings, the day's end and the snapshot"
cp -r map.reference night.start
prepare night
grep -q 'scene=rm_map_Osn' <(printf 'wait 200\nstatus\n' | "$drive" --save-dir "$work/night.reference") ||
    fail "the night run did not end on the world map"
(($(wc -l <night.sequence) >= 4)) || fail "the night run did not change the folder at its resume, the snapshot and its end"
cp -r campaign restart.start
prepare restart
(($(wc -l <restart.sequence) >= 4)) ||
    fail "the restart run did not change the folder at the blanking, the new game's region slots and its campaign"

# A busy machine may finish many commits before a kill aimed at one lands, and its polling may
# miss a quick commit, so the aimed kills may never reach the map part's snapshot. So when too
# few of the planned kills fell inside a commit, or none of the map part's on either side of its
# snapshot, more aimed kills follow, up to as many again.
mid_commit=0
map_aimed=0
night_aimed=0
restart_aimed=0
parts=(map night restart)
: >landed
covered() {
    ((mid_commit * 10 >= kills)) && grep -q '^map .*files=35$' landed && grep -q '^map .*files=20$' landed
}
for ((k = 1; ; ++k)); do
    ((k <= kills)) || { ((k <= 2 * kills)) && ! covered; } || break
    part=${parts[$(((k - 1) / 2 % 3))]}
    rm -rf victim
    cp -r "$part.start" victim
    "$drive" --save-dir "$work/victim" "$part.drive" >/dev/null 2>&1 &
    victim_pid=$!
    if ((k % 2 && (k <= kills || mid_commit * 10 >= kills))); then
        # Anywhere in the run (a pause of up to the whole run's length; the further kills, which
        # look for a side of the snapshot, up to half as long again, as the victim may run slower
        # than the timing run did).
        ns_var="${part}_ns"
        if ((k <= kills)); then random_pause $((${!ns_var} / 1000)); else random_pause $((${!ns_var} * 3 / 2000)); fi
    else
        # Once one of the part's commits is seen under way: after a pause of up to 20 ms, or once
        # its journal is on disk, after a pause of up to 5 ms (among its renames). The aimed kills
        # of a part take its commits in turn from the last one (the largest), and the second
        # round aims at the journals.
        commits_var="${part}_commits"
        commits=${!commits_var}
        ((commits > 0)) || commits=1
        aimed_var="${part}_aimed"
        aimed=${!aimed_var}
        printf -v "$aimed_var" '%s' $((aimed + 1))
        if wait_for_commit "$victim_pid" "$work/victim" $((commits - aimed % commits)) &&
            ((aimed / commits % 2)) && wait_for_journal "$victim_pid" "$work/victim"; then
            random_pause 5000
        else
            random_pause 20000
        fi
        random_pause 20000
    fi
    kill -9 "$victim_pid" 2>/dev/null || true
    wait "$victim_pid" 2>/dev/null || true
    victim_pid=""
    commit_on_disk "$work/victim" && mid_commit=$((mid_commit + 1))
    cp -r victim "killed-$k"
    before_state=$(state_before_commit "$drive" "$work/victim")
    printf 'folder\nwait 200\nstatus\n' | "$drive" --save-dir "$work/victim" >after.out 2>after.err ||
        fail "after kill $k ($part) the game did not play: $(tail -n 3 after.err)"
    state=$(head -n 1 after.out)
    problem=$(check_landed "$state" "$before_state" "$part") ||
        fail "after kill $k ($part) $problem (kept in killed-$k: $(ls "killed-$k" | tr '\n' ' '))"
    grep -qE 'scene=(rm_map_Osn|rm_maps_102|rm_syget_101) ' after.out ||
        fail "after kill $k ($part) the game opened $(grep -o 'scene=[^ ]*' after.out)"
    rm -rf "killed-$k"
    echo "$part $state" >>landed
done
echo "kill save: where the kills left the folder (count, part, state; the states in the order the runs pass them):"
for part in "${parts[@]}"; do
    { [[ ! -f "$part.commits" ]] || cat "$part.commits"; cat "$part.sequence"; } | awk -v p="$part" '!seen[$0]++ { print p, $0 }' | while read -r line; do
        printf '%7d %s\n' "$(grep -cxF "$line" landed || true)" "$line"
    done
done
# Each part's kills left the folder both before and after its saves.
for part in "${parts[@]}"; do
    (($(grep "^$part " landed | sort -u | wc -l) >= 2)) || fail "the $part kills all left the folder in one state"
done
grep -q '^map .*files=35$' landed || fail "no kill came after the first snapshot"
grep -q '^map .*files=20$' landed || fail "no kill came before the first snapshot"
# Without kills inside commits the test would prove little. How many land there depends on the
# machine's load (a busy machine finishes a commit before the pause ends), so a tenth will do.
((mid_commit * 10 >= kills)) || fail "only $mid_commit of $((k - 1)) kills fell inside a commit"
echo "kill save: passed ($((k - 1)) kills, $mid_commit of them inside a commit)"
