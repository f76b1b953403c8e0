#!/usr/bin/env bash
# The real game's sound, recorded through SDL's disk audio driver on a virtual display: the
# training's scripted run leaves a campaign on the world map; the game is started on a copy of
# that save three times, each time ending the day and calling the first wave of the night
# location by clicks. With music on (sound off) the recording holds music throughout; with
# sound on (music off) it holds the battle's shots and cries, louder than the map before it;
# with both off it is silent. Nothing reaches full scale.
# Usage: disk_audio.sh [BUILD_DIR]. Exits 0 when it passed, 77 (skipped) without a display
# server or its tools, 1 on a failure.
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh"

build="$(cd "${1:-build}" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
game="$build/holdout"
drive="$build/holdout-drive"
for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || { echo "disk audio: SKIPPED: $tool is missing"; exit 77; }
done
[[ -x "$game" && -x "$drive" ]] || { echo "disk audio: FAILED: build $build first"; exit 1; }

work="$(mktemp -d)"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "disk audio: FAILED: $*"
    [[ -s "$work/game.log" ]] && tail -n 20 "$work/game.log"
    exit 1
}

# The campaign: the training from an empty save to the world map, by taps.
make_campaign "$drive" "$work/campaign" ||
    fail "the training run did not reach its end (see tests/play/tutorial.drive)"
# Where the map bar's "end day" stands once the game opens on that save.
cp -r "$work/campaign" "$work/probe"
printf 'wait 400\ntexts\n' | "$drive" --save-dir "$work/probe" >"$work/probe.out" 2>/dev/null
read -r end_x end_y < <(awk '/end day/ { print int(($1 + $3) / 2), int(($2 + $4) / 2); exit }' "$work/probe.out")
[[ -n "${end_x:-}" ]] || fail "the map shows no \"end day\" after the training"

start_display "$work/xvfb.log" 1600 900 || { echo "disk audio: SKIPPED: Xvfb did not start"; exit 77; }
pids+=("$display_pid")

# record NAME SOUND MUSIC: a run of the real game; NAME.raw is what it played, NAME.wave the
# second of the recording at which the wave was called.
record() {
    local name=$1 save="$work/$1-save" pid win start
    cp -r "$work/campaign" "$save"
    sed -i "5s/.*/$2/; 6s/.*/$3/" "$save/sts.vrk"  # the settings' sound and music switches
    start=$(date +%s.%N)
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$name.raw" \
        "$game" --save-dir "$save" --size 1600x900 >"$work/game.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    win="$(find_window "$pid")" || fail "no window appeared on display $DISPLAY"
    sleep 8
    click "$win" "$end_x" "$end_y"
    sleep 8
    echo "$(date +%s.%N) - $start" | bc >"$work/$name.wave"
    click "$win" 150 835  # the battle bar's next-wave button
    sleep 25
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [[ -s "$work/$name.raw" ]] || fail "the $name run recorded nothing"
}

record music 0 1
record sound 1 0
record quiet 0 0

python3 - "$work" <<'PY' || fail "the recordings are not as they should be (above)"
import array, math, sys
work = sys.argv[1]
rate = 44100 * 2  # 16-bit stereo samples a second

def load(name):
    a = array.array("h")
    with open(f"{work}/{name}.raw", "rb") as f:
        a.frombytes(f.read())
    wave = float(open(f"{work}/{name}.wave").read())
    return a, wave

def level(a, first, last):
    """Root mean square and peak of the whole seconds first..last."""
    part = a[int(first * rate):int(last * rate)]
    if not part:
        return 0.0, 0
    return math.sqrt(sum(x * x for x in part) / len(part)), max(abs(x) for x in part)

ok = True
def expect(cond, what):
    global ok
    print(("ok:     " if cond else "FAILED: ") + what)
    ok = ok and cond

music, wave_m = load("music")
sound, wave_s = load("sound")
quiet, _ = load("quiet")
m_before, m_peak_b = level(music, 4, wave_m)
m_after, m_peak_a = level(music, wave_m, wave_m + 20)
s_before, _ = level(sound, 4, wave_s - 9)  # the map, before the day was ended
s_after, s_peak = level(sound, wave_s, wave_s + 25)
q_all, q_peak = level(quiet, 0, len(quiet) / rate)
print(f"music alone: rms {m_before:.0f} before the wave, {m_after:.0f} after; peaks {m_peak_b}, {m_peak_a}")
print(f"sound alone: rms {s_before:.0f} on the map, {s_after:.0f} in the fight; peak {s_peak}")
print(f"both off: rms {q_all:.0f}, peak {q_peak}")
expect(m_before > 300 and m_after > 300, "music plays on the map and in the battle")
expect(s_after > 300 and s_after > s_before, "with the sound on the battle is heard, louder than the map")
expect(max(m_peak_b, m_peak_a, s_peak) < 32767, "nothing reaches full scale")
expect(q_peak == 0, "with both switches off nothing plays")
sys.exit(0 if ok else 1)
PY
echo "disk audio: passed"
