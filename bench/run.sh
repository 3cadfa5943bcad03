#!/usr/bin/env bash
# The game's figures beside their goals, measured in one run on this machine.
#
# Floors: two bare SDL2 programs (bench/bare_sdl) that open a window like the game's and show
# one picture scaled once to the window: once (start-up time, memory) or 60 times a second,
# each frame one plain copy and the present (CPU). The game runs under the same Xvfb window
# (software rendering, no vertical sync, 540x960), interleaved with them, on a returning
# player's data folder (its version marker written by the menu, five minutes of café played,
# guests seated). The single-frame figures come from build/release/marubel_bench, beside the
# same window-sized picture drawn off screen (BM_BareFrame). Every figure is a median of RUNS
# runs, printed beside its goal.
#   bench/run.sh            RUNS=5 SECONDS_EACH=20 by default
set -euo pipefail
MARUBEL_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$MARUBEL_ROOT/scripts/common.sh"
ensure_packages
ensure_packages xvfb
build "$MARUBEL_ROOT/build/release" Release
B="$MARUBEL_ROOT/build/release"
RUNS=${RUNS:-5}
SECS=${SECONDS_EACH:-20}
WORK=$(mktemp -d)
trap 'kill "$XVFB" 2>/dev/null || true; rm -rf "$WORK"' EXIT

DISPLAY_NUMBER=${DISPLAY_NUMBER:-$((90 + RANDOM % 100))}
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
sleep 1
export DISPLAY=":$DISPLAY_NUMBER" SDL_RENDER_DRIVER=software SDL_RENDER_VSYNC=0 SDL_AUDIODRIVER=dummy

median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}'; }
# cpu_of COMMAND...: CPU seconds (user + system) and peak memory (KB) of a whole process.
cpu_of() {
    /usr/bin/time -f "%U %S %M" -o "$WORK/time" "$@" >"$WORK/out" 2>/dev/null || true
    # time writes "Command exited with non-zero status N" first when the game ends on SIGINT.
    tail -n 1 "$WORK/time" | awk '{printf "%.2f %d\n", $1 + $2, $3}'
}
# A fresh copy of the returning player's folder for one run.
fresh() {
    rm -rf "$WORK/run"
    cp -r "$PLAYER" "$WORK/run"
    echo "$WORK/run"
}
# cpu_game ARGS...: cpu_of the game on a fresh copy of the player's folder.
cpu_game() {
    local dir
    dir=$(fresh)
    cpu_of "$B/marubel" --data-dir "$dir" "$@"
}
RESULTS="$WORK/results"
: >"$RESULTS"
# figure NAME VALUE GOAL: one line of the closing table.
figure() { printf '| %s | %s | %s |\n' "$1" "$2" "$3" >>"$RESULTS"; }

# A returning player: the menu writes the version marker (a folder without it is wiped as an
# old version's), then five minutes in the café bring guests in.
PLAYER="$WORK/player"
printf 'wait 2\nquit\n' >"$WORK/seed-menu.txt"
printf 'wait 300\nquit\n' >"$WORK/seed-cafe.txt"
"$B/marubel" --headless --data-dir "$PLAYER" --script "$WORK/seed-menu.txt" >/dev/null
"$B/marubel" --headless --data-dir "$PLAYER" --scene Level1 --script "$WORK/seed-cafe.txt" >/dev/null
if [ ! -e "$PLAYER/saves/versioncheck10" ]; then
    echo "bench: the returning player's folder has no version marker"
    exit 1
fi

# The panels and scenes played in the window by script, for SECS seconds each.
play_script() {  # play_script FILE COMMAND...: the commands, then `play SECS`, then quit
    local file=$1
    shift
    printf '%s\n' "$@" "play $SECS" "quit" >"$file"
}
play_script "$WORK/kitchen.txt" "wait 1" 'press "Main Camera" KitchenScript.EnterKtichen' "wait 1"
play_script "$WORK/gallery.txt" "wait 1" "press gallerycanvas galleryscript.showCanvas" "wait 1"
play_script "$WORK/chapter.txt" "wait 1"
PICTURE="$B/res/pictures/menu_bg.png"

echo "== CPU for ${SECS} s under Xvfb, beside the bare program at 60 frames a second, $RUNS runs"
: >"$WORK/cpu"
for run in $(seq "$RUNS"); do
    read -r bare baremem < <(cpu_of "$B/marubel_bare_sdl" "$PICTURE" --seconds "$SECS")
    dir=$(fresh)
    read -r menu _ < <(cpu_of timeout -s INT "$SECS" "$B/marubel" --data-dir "$dir")
    # The café played as a player plays it; the preference file's rewrites counted meanwhile.
    dir=$(fresh)
    (prev=""; n=0; end=$((SECONDS + SECS)); while [ $SECONDS -lt $end ]; do
        now=$(stat -c %Y.%y "$dir/prefs/preferences.json" 2>/dev/null || true)
        [ -n "$now" ] && [ "$now" != "$prev" ] && [ -n "$prev" ] && n=$((n + 1))
        prev=$now; sleep 0.05; done; echo "$n" >"$WORK/prefwrites") &
    watcher=$!
    read -r cafe cafemem < <(cpu_of timeout -s INT "$SECS" "$B/marubel" --data-dir "$dir" --scene Level1)
    wait "$watcher"
    prefs=$(cat "$WORK/prefwrites")
    read -r kitchen kitchenmem < <(cpu_game --scene Level1 --script "$WORK/kitchen.txt")
    read -r gallery _ < <(cpu_game --scene Level1 --script "$WORK/gallery.txt")
    read -r chapter _ < <(cpu_game --scene momo_w_fConvEN --script "$WORK/chapter.txt")
    echo "run $run: bare $bare s; menu $(ratio "$menu" "$bare")x, chapter $(ratio "$chapter" "$bare")x," \
        "café $(ratio "$cafe" "$bare")x, kitchen $(ratio "$kitchen" "$bare")x, gallery" \
        "$(ratio "$gallery" "$bare")x; peaks café ${cafemem} KB, kitchen ${kitchenmem} KB;" \
        "preference writes in the café $prefs"
    echo "$(ratio "$menu" "$bare") $(ratio "$chapter" "$bare") $(ratio "$cafe" "$bare")" \
        "$(ratio "$kitchen" "$bare") $(ratio "$gallery" "$bare") $cafemem $kitchenmem $prefs" >>"$WORK/cpu"
done
col() { cut -d' ' -f"$1" "$WORK/cpu" | median; }
figure "CPU over ${SECS} s, menu / chapter being read" "$(col 1)× / $(col 2)× the 60-frame program" "keep (0.04× / 0.05×)"
figure "CPU, café of a returning player (guests seated)" "$(col 3)×" "≤ 0.5×"
figure "CPU, kitchen open over the café" "$(col 4)×" "≤ 0.6×"
figure "CPU, gallery open" "$(col 5)×" "≤ 0.5×"
figure "Synced writes, real-time café: preference file" "$(col 8) in ${SECS} s" "at most one per 10 s"
CAFEMEM=$(col 6)
KITCHENMEM=$(col 7)

echo "== Start-up to the first drawn frame and peak memory, beside the bare program drawing once"
: >"$WORK/start"
for run in $(seq "$RUNS"); do
    read -r _ baremem < <(cpu_of "$B/marubel_bare_sdl" "$PICTURE")
    bare=$(grep -o '[0-9.]* ms' "$WORK/out" | cut -d' ' -f1)
    read -r _ gamemem < <(cpu_game --startup-time)
    start=$(grep -o '[0-9.]* ms' "$WORK/out" | cut -d' ' -f1)
    echo "run $run: bare $bare ms ${baremem} KB, game $start ms ${gamemem} KB"
    echo "$(ratio "$start" "$bare") $(ratio "$gamemem" "$baremem") $baremem" >>"$WORK/start"
done
ONEPICTURE=$(cut -d' ' -f3 "$WORK/start" | median)
figure "Start-up to the first drawn frame" "$(cut -d' ' -f1 "$WORK/start" | median)× the bare program" "≤ 1.5×"
figure "Peak memory at start-up" "$(cut -d' ' -f2 "$WORK/start" | median)× the one-picture program" "≤ 1.10×"

echo "== Memory in the café, the kitchen, and back from a chapter"
printf '%s\n' "wait 1" "play 5" "memory" "load momo_w_fConvEN" "play 5" "load Level1" "play 5" \
    "memory" "quit" >"$WORK/roundtrip.txt"
: >"$WORK/trip"
for run in $(seq "$RUNS"); do
    read -r _ tripmem < <(cpu_game --scene Level1 --script "$WORK/roundtrip.txt")
    before=$(grep '^memory:' "$WORK/out" | head -n 1 | awk '{print $2}')
    after=$(grep '^memory:' "$WORK/out" | tail -n 1 | awk '{print $2}')
    echo "run $run: café ${before} KB, back from a chapter ${after} KB, peak ${tripmem} KB"
    echo "$before $after $((after - before)) $tripmem" >>"$WORK/trip"
done
figure "Peak memory, café / kitchen / a chapter and back" \
    "$(ratio "$CAFEMEM" "$ONEPICTURE")× / $(ratio "$KITCHENMEM" "$ONEPICTURE")× / $(ratio "$(cut -d' ' -f4 "$WORK/trip" | median)" "$ONEPICTURE")×" \
    "≤ 1.2× everywhere"
figure "Back from a chapter" "$(awk -v k="$(cut -d' ' -f3 "$WORK/trip" | median)" 'BEGIN {printf "%+.1f", k / 1024}') MiB resident against before" "within 5 MiB of before"

echo "== Quitting: SIGINT to exit, $RUNS runs"
: >"$WORK/quit"
for run in $(seq "$RUNS"); do
    "$B/marubel" --data-dir "$(fresh)" --scene Level1 >/dev/null 2>&1 &
    pid=$!
    sleep 3
    t0=$(date +%s%N)
    kill -INT "$pid"
    wait "$pid" || true
    echo $((($(date +%s%N) - t0) / 1000000)) >>"$WORK/quit"
done
figure "Quitting (SIGINT to exit, whole process)" "$(median <"$WORK/quit") ms" "≤ 10 ms"

RES=$(du -sb "$B/res" | cut -f1)
MUSIC=$(cat "$B"/res/sounds/music_*.ogg | wc -c)
figure "Resources" "$(awk -v r="$RES" -v m="$MUSIC" 'BEGIN {printf "%.1f MB, of which %.1f MB the three music tracks (OGG)", r / 1e6, m / 1e6}')" "≤ 15 MB"

echo "== Frames drawn, the busy hour's writes, the chapter scene's start (marubel_bench)"
"$B/marubel_bench" --benchmark_filter='BareFrame|FullCafeDraw|KitchenDraw|HeadlessHour|ChapterStart|FullCafeFrame' \
    --benchmark_format=json 2>/dev/null >"$WORK/bench.json"
python3 - "$WORK/bench.json" >>"$RESULTS" <<'EOF'
import json, sys
runs = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
bare = runs["BM_BareFrame/iterations:300"]["cpu_median_us"]
cafe = runs["BM_FullCafeDraw/kept:1/iterations:300"]
whole = runs["BM_FullCafeDraw/kept:0/iterations:300"]
kitchen = runs["BM_KitchenDraw/iterations:300"]
hour = runs["BM_HeadlessHour/iterations:1"]
early, late = runs["BM_ChapterStart/chapter:1/iterations:40"], runs["BM_ChapterStart/chapter:10/iterations:40"]
def ms(us):
    return f"{us / 1000:.2f} ms"
print(f"| CPU per drawn café frame (full café, kept frame) | {ms(cafe['cpu_median_us'])} median, "
      f"{ms(cafe['cpu_p99_us'])} p99: {cafe['cpu_median_us'] / bare:.2f}× the bare frame "
      f"({ms(bare)}); drawn whole {whole['cpu_median_us'] / bare:.2f}× | ≤ 1.2× the bare frame |")
print(f"| Kitchen frame / opening the kitchen | {ms(kitchen['cpu_median_us'])} median "
      f"({kitchen['cpu_median_us'] / bare:.2f}×) / {kitchen['open_ms']:.1f} ms | ≤ 1.5× / ≤ 8 ms |")
print(f"| Start of a chapter scene (processor time), chapter 1 / chapter 10 | "
      f"{early['cpu_time']:.2f} ms, {early['objects']:.0f} objects / {late['cpu_time']:.2f} ms, "
      f"{late['objects']:.0f} objects | flat |")
print(f"| Synced writes, a busy simulated hour | {hour['files_written']:.0f} writes, "
      f"{hour['bytes_written'] / 1e6:.2f} MB (preferences {hour['prefs_files']:.0f}) "
      f"| ≤ 1,000 writes, ≤ 1.5 MB |")
EOF

echo
echo "| figure | this run | goal |"
echo "|---|---|---|"
cat "$RESULTS"
