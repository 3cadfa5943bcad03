#!/usr/bin/env bash
# The game's figures beside their floors, measured in one run on this machine:
#  - CPU seconds of a bare SDL2 program drawing the menu picture 60 times a second, of the menu
#    and of the café, each for SECONDS under the same window (Xvfb, software rendering, no
#    vertical sync, 540x960);
#  - start-up to the first drawn frame and peak memory, beside the bare program drawing once;
#  - one simulated hour headless, whole process (wall seconds);
#  - the logic frame and layout of a full café, the busy ten minutes and the headless hour with
#    its writes (build/release/marubel_bench).
# Every figure is a median of RUNS runs. On a shared machine read the ratios, not the seconds.
#   bench/run.sh            RUNS=5 SECONDS=20 by default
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

# A returning player: the data directory of a game that has been played for a while.
PLAYER="$WORK/player"
printf 'wait 120\nquit\n' >"$WORK/seed.txt"
"$B/marubel" --headless --data-dir "$PLAYER" --scene Level1 --script "$WORK/seed.txt" >/dev/null

PICTURE="$B/res/pictures/menu_bg.png"
echo "== CPU for ${SECS} s under Xvfb (software, no vertical sync), $RUNS runs"
: >"$WORK/cpu"
for run in $(seq "$RUNS"); do
    read -r bare _ < <(cpu_of "$B/marubel_bare_sdl" "$PICTURE" --seconds "$SECS")
    read -r menu _ < <(cpu_of timeout -s INT "$SECS" "$B/marubel" --data-dir "$PLAYER")
    read -r cafe cafemem < <(cpu_of timeout -s INT "$SECS" "$B/marubel" --data-dir "$PLAYER" --scene Level1)
    echo "run $run: bare 60 fps $bare s, menu $menu s ($(ratio "$menu" "$bare")x), café $cafe s ($(ratio "$cafe" "$bare")x), café peak ${cafemem} KB"
    echo "$bare $menu $cafe $(ratio "$menu" "$bare") $(ratio "$cafe" "$bare")" >>"$WORK/cpu"
done
echo "median: bare $(cut -d' ' -f1 "$WORK/cpu" | median) s, menu $(cut -d' ' -f2 "$WORK/cpu" | median) s," \
    "café $(cut -d' ' -f3 "$WORK/cpu" | median) s; menu/bare $(cut -d' ' -f4 "$WORK/cpu" | median)x," \
    "café/bare $(cut -d' ' -f5 "$WORK/cpu" | median)x (target at most 1.2x)"

echo "== Start-up to the first drawn frame and peak memory, $RUNS runs"
: >"$WORK/start"
for run in $(seq "$RUNS"); do
    read -r _ baremem < <(cpu_of "$B/marubel_bare_sdl" "$PICTURE")
    bare=$(grep -o '[0-9.]* ms' "$WORK/out" | cut -d' ' -f1)
    read -r _ gamemem < <(cpu_of "$B/marubel" --data-dir "$PLAYER" --startup-time)
    game=$(grep -o '[0-9.]* ms' "$WORK/out" | cut -d' ' -f1)
    echo "run $run: bare $bare ms ${baremem} KB, game $game ms ${gamemem} KB"
    echo "$bare $game $(ratio "$game" "$bare") $baremem $gamemem $(ratio "$gamemem" "$baremem")" >>"$WORK/start"
done
echo "median: start-up game/bare $(cut -d' ' -f3 "$WORK/start" | median)x," \
    "peak memory game/bare $(cut -d' ' -f6 "$WORK/start" | median)x"

echo "== One simulated hour of the café headless (whole process), $RUNS runs"
printf 'wait 3600\nquit\n' >"$WORK/hour.txt"
: >"$WORK/hour"
for run in $(seq "$RUNS"); do
    cp -r "$PLAYER" "$WORK/hourdata"
    /usr/bin/time -f "%e" -o "$WORK/time" "$B/marubel" --headless --data-dir "$WORK/hourdata" \
        --scene Level1 --script "$WORK/hour.txt" >/dev/null
    rm -rf "$WORK/hourdata"
    cat "$WORK/time" >>"$WORK/hour"
done
echo "median wall: $(median <"$WORK/hour") s (target at most 2 s)"

echo "== Logic frame, layout, busy ten minutes, headless hour with its writes"
"$B/marubel_bench" --benchmark_filter='FullCafe|BusyTenMinutes|HeadlessHour' \
    --benchmark_counters_tabular=true 2>/dev/null
