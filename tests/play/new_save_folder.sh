#!/usr/bin/env bash
# A first launch on an empty save folder: the loading screen with "v 1.11" for about 60
# frames, then the first story scene with its settings buttons and the first dialogue. The
# new game leaves 18 record files, the settings reading 101 0 0 0 1 1 1 1 1 1 and nine
# zeros. Music is tapped off and German chosen: the scene starts again in German, and a
# second launch on the folder keeps both.
# Usage: new_save_folder.sh HOLDOUT_DRIVE. Exits 0 when it passed, 1 on a failure.
set -euo pipefail
drive="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "new save folder: FAILED: $*"
    exit 1
}
cd "$work"
save="$work/save"
settings() { tr '\n' ' ' <"$save/sts.vrk" | sed 's/ $//'; }

# The loading screen, every ten frames, up to the first scene.
{
    for _ in $(seq 12); do printf 'wait 10\nstatus\ntexts\n'; done
    printf 'wait 30\nstatus\ntexts\nlist ob_osn_chat\n'
} >first.drive
"$drive" --save-dir "$save" first.drive >first.out || fail "the first launch did not play"
# Frames 10 .. 60 show the version on the loading screen; the story opens before frame 100.
awk '/^frame=/ { frame = substr($1, 7); scene = substr($2, 7); next }
     / v 1\.11$/ { if (scene == "rm_start") shown[frame] = 1 }
     END { for (f = 10; f <= 60; f += 10) if (!shown[f]) { print "no version at frame " f; exit 1 } }' first.out ||
    fail "the loading screen does not show v 1.11 for 60 frames"
grep -q 'scene=rm_syget_101 ' <(tail -n 40 first.out) || fail "the first scene is not rm_syget_101"
for button in "Music on" "Sound on" English Deutsch Русский; do
    grep -q " $button$" <(tail -n 40 first.out) || fail "no \"$button\" button on the first scene"
done
grep -q '^ob_osn_chat ' first.out || fail "the first dialogue did not open"
grep -q ' We made it\.' first.out || fail "the first dialogue shows no page"
files=$(find "$save" -maxdepth 1 -type f | wc -l)
((files == 18)) || fail "$files files written, not 18: $(ls "$save" | tr '\n' ' ')"
[[ "$(settings)" == "101 0 0 0 1 1 1 1 1 1 0 0 0 0 0 0 0 0 0" ]] || fail "the settings read $(settings)"

# Music off, then German: the scene starts again in German.
printf 'wait 90\ntap-text Music on\nwait 12\ntap-text Deutsch\nwait 60\ntexts\n' >choose.drive
rm -rf "$save"
"$drive" --save-dir "$save" choose.drive >choose.out || fail "a settings button was not there to tap"
grep -q ' Musik aus$' choose.out || fail "the music button does not say off in German"
grep -q ' Wir haben es geschafft\.' choose.out || fail "the dialogue did not start again in German"
[[ "$(settings)" == "101 0 0 2 1 0 1 1 1 1 0 0 0 0 0 0 0 0 0" ]] || fail "after the choice the settings read $(settings)"

# A second launch keeps both.
printf 'wait 120\nstatus\ntexts\n' >again.drive
"$drive" --save-dir "$save" again.drive >again.out || fail "the second launch did not play"
grep -q 'scene=rm_syget_101 ' again.out || fail "the second launch opened $(grep -o 'scene=[^ ]*' again.out)"
grep -q ' Musik aus$' again.out || fail "the second launch forgot the music or the language"
grep -q ' Wir haben es geschafft\.' again.out || fail "the second launch does not speak German"
echo "new save folder: passed"
