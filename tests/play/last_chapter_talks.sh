#!/usr/bin/env bash
# The last chapter's talks on board the ship, played by taps on their answer buttons:
#  - Hank's warning: its question leads to the second page, whose distrustful answer closes it;
#  - the goal-5 briefing: its first page offers no way back, its second page does, and
#    "Not yet" closes it without starting the battle;
#  - the archive's log: Alice reads until she breaks off, Hank takes over and tells his story
#    page by page to his last question, whose answer closes the dialogue.
# Each dialogue is opened by its number over the world map of a new game.
# Usage: last_chapter_talks.sh HOLDOUT_DRIVE
set -euo pipefail
drive="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() {
    echo "last_chapter_talks: $*"
    exit 1
}

# play NAME: runs NAME.drive (the opening lines are added here) and checks that the
# dialogue it played is gone and the world map is still the scene.
play() {
    {
        echo "wait 100"
        echo "scene rm_map_Osn"
        echo "wait 100"
        cat "$1.drive"
        echo "wait 60"
        echo "list ob_osn_chat"
        echo "status"
    } >"$1.full.drive"
    "$drive" --save-dir "$work/$1-save" "$1.full.drive" >"$1.out" 2>"$1.err" ||
        fail "$1: the drive stopped: $(tail -n 3 "$1.err")"
    ! grep -q '^ob_osn_chat' "$1.out" || fail "$1: the dialogue is still open after its last answer"
    grep -q 'scene=rm_map_Osn' "$1.out" || fail "$1: the scene changed: $(tail -n 1 "$1.out")"
}

cat >warning.drive <<'EOF'
dialogue 2190
until-text 300 Will the vaccine protect us?
tap-text Will the vaccine protect us?
until-text 300 (Distrust)
tap-text (Distrust)
EOF
play warning

# The goal-5 briefing's first page holds one answer, the way on to the second page.
printf 'wait 100\nscene rm_map_Osn\nwait 100\ndialogue 2195\nuntil-text 300 What are you thinking?\nwait 20\ntexts\n' |
    "$drive" --save-dir "$work/first-page-save" >first-page.out 2>first-page.err ||
    fail "ramming: the drive stopped: $(tail -n 3 first-page.err)"
! grep -q -e 'Not yet' -e 'Start the mission' first-page.out || fail "ramming: page 1 offers more than its one answer"

cat >ramming.drive <<'EOF'
dialogue 2195
until-text 300 What are you thinking?
tap-text What are you thinking?
until-text 300 Not yet. Back to the map
tap-text Not yet. Back to the map
EOF
play ramming

cat >archive_log.drive <<'EOF'
dialogue 2199
until-text 300 5 minutes to wait...
tap-text 5 minutes to wait...
until-text 300 What else does it say?
tap-text What else does it say?
until-text 300 Alice, are you all right?
tap-text Alice, are you all right?
until-text 300 What did you do to her?
tap-text What did you do to her?
EOF
# Four pages of Hank's story, each with the same answer.
for page in 7 8 9 10; do
    printf 'until-text 300 Continue...\ntap-text Continue...\nwait 60\n' >>archive_log.drive
done
cat >>archive_log.drive <<'EOF'
until-text 300 toying with our planet
tap-text toying with our planet
until-text 300 You're afraid of them
tap-text You're afraid of them
until-text 300 The virus on board could change you
tap-text The virus on board could change you
until-text 300 We will make the right choice.
tap-text We will make the right choice.
EOF
play archive_log
echo "last_chapter_talks: all three talks closed by their last answers"
