#!/usr/bin/env bash
# The real game killed (SIGKILL) at random moments while it saves. A campaign left by the
# training is played into the night at 102: "end day" (a campaign save), a warehouse and a
# wall, and five waves, whose end writes the battle snapshot as one commit. An uninterrupted
# run prints, after every frame, a digest of what the save folder holds on disk; that is the
# list of every state the folder may be found in. Then the same run is killed again and
# again, half the times at a random moment of the whole run, half the times while a commit
# is under way (its temporaries are on disk) after a further random pause. After each kill
# the game is launched on what is left: right after the launch has finished any commit that
# was cut short, the folder must be one of the listed states (the one before a save or the
# one after it, never a mixture nor an older one), and the game must open the map or the
# night and play on.
# Usage: kill_save.sh HOLDOUT_DRIVE KILLS SEED. Exits 0 when it passed, 1 on a failure.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"
drive="$1"
kills="$2"
RANDOM="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
victim_pid=""
finish() {
    [[ -n "$victim_pid" ]] && kill -9 "$victim_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "kill save: FAILED: $*"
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
    play_part warehouse_and_wall
    echo 'wait 3000'
} >night.drive

# The same run with the folder's digest after every frame (a tap runs two frames, and the
# game never commits twice within one).
awk 'BEGIN { print "folder" }
     $1 == "wait" { for (i = 0; i < $2; ++i) print "wait 1\nfolder"; next }
     { print; print "folder" }' night.drive >reference.drive
cp -r campaign reference
"$drive" --save-dir "$work/reference" reference.drive >reference.out || fail "the uninterrupted run stopped"
grep '^folder=' reference.out | sort -u >states
# The same states in the order the run passed through them.
grep '^folder=' reference.out | awk '$0 != last { print; last = $0 }' >sequence
grep -q 'files=35$' states || fail "the uninterrupted run never held the snapshot: $(tail -n 1 reference.out)"
(($(wc -l <states) >= 3)) || fail "the end of the day left the folder as it was"
echo "kill save: the uninterrupted run passes through $(wc -l <states) states of the folder"
start=$(date +%s%N)
cp -r campaign timing
"$drive" --save-dir "$work/timing" night.drive >/dev/null
run_ns=$(($(date +%s%N) - start))

# A busy machine may finish many commits before a kill aimed at one lands, so when too few of
# the planned kills fell inside a commit, more aimed kills follow, up to as many again.
mid_commit=0
for ((k = 1; k <= kills || (mid_commit * 10 < kills && k <= 2 * kills); ++k)); do
    rm -rf victim
    cp -r campaign victim
    "$drive" --save-dir "$work/victim" night.drive >/dev/null 2>&1 &
    victim_pid=$!
    if ((k % 2 && k <= kills)); then
        # Anywhere in the run (a pause of up to the whole run's length).
        pause_us=$(((RANDOM * 32768 + RANDOM) % (run_ns / 1000)))
        sleep "$((pause_us / 1000000)).$(printf '%06d' $((pause_us % 1000000)))"
    else
        # Once a commit is seen under way, after a pause of up to 20 ms: the first commit's
        # temporaries or its journal, or the snapshot's temporaries.
        sign=("*.saving" "commit-journal" "gener.btl.saving" "sl8d.btl.saving")
        sign="${sign[$((RANDOM % 4))]}"
        while kill -0 "$victim_pid" 2>/dev/null && ! compgen -G "$work/victim/$sign" >/dev/null; do :; done
        sleep "0.0$(printf '%05d' $((RANDOM % 20000)))"
    fi
    kill -9 "$victim_pid" 2>/dev/null || true
    wait "$victim_pid" 2>/dev/null || true
    victim_pid=""
    if compgen -G "$work/victim/*.saving" >/dev/null || [[ -e "$work/victim/commit-journal" ]]; then
        mid_commit=$((mid_commit + 1))
    fi
    cp -r victim "killed-$k"
    # What the folder held before the commit the kill may have cut: its files without the
    # temporaries and the journal.
    rm -rf before
    cp -r victim before
    rm -f before/*.saving before/commit-journal
    before_state=$(printf 'folder\n' | "$drive" --save-dir "$work/before" | head -n 1)
    printf 'folder\nwait 200\nstatus\n' | "$drive" --save-dir "$work/victim" >after.out 2>after.err ||
        fail "after kill $k the game did not play: $(tail -n 3 after.err)"
    state=$(head -n 1 after.out)
    grep -qxF "$state" states || fail "after kill $k the folder holds a state the game never saved: $state (kept in killed-$k: $(ls "killed-$k" | tr '\n' ' '))"
    # Unless the kill fell among the renames, that was a whole state; the relaunch must find it
    # or the one the cut commit was writing, never an older one.
    if grep -qxF "$before_state" sequence; then
        awk -v b="$before_state" 'next_one { print; next_one = 0 } $0 == b { print; next_one = 1 }' sequence |
            grep -qxF "$state" || fail "after kill $k the folder went back from $before_state to $state"
    fi
    grep -qE 'scene=(rm_map_Osn|rm_maps_102) ' after.out || fail "after kill $k the game opened $(grep -o 'scene=[^ ]*' after.out)"
    rm -rf "killed-$k"
    echo "$state" >>landed
done
echo "kill save: where the kills left the folder (count, state):"
sort landed | uniq -c
# The snapshot was both cut off and kept whole.
grep -q 'files=35$' landed || fail "no kill came after the snapshot"
grep -q 'files=20$' landed || fail "no kill came before the snapshot"
# Without kills inside commits the test would prove little. How many land there depends on the
# machine's load (a busy machine finishes a commit before the pause ends), so a tenth will do.
((mid_commit * 10 >= kills)) || fail "only $mid_commit of $((k - 1)) kills fell inside a commit"
echo "kill save: passed ($((k - 1)) kills, $mid_commit of them inside a commit)"
