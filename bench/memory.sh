#!/usr/bin/env bash
# Memory over long play: the café run headless for HOURS simulated hours, and under the real
# backend (offscreen video) for MINUTES real minutes, with the resident memory sampled along
# the way. Prints "elapsed resident-KB" lines and the growth from the first sample after ten
# (simulated or real) minutes to the last.
#   bench/memory.sh              HOURS=10 MINUTES=20 by default
set -euo pipefail
MARUBEL_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$MARUBEL_ROOT/scripts/common.sh"
ensure_packages
build "$MARUBEL_ROOT/build/release" Release
B="$MARUBEL_ROOT/build/release"
HOURS=${HOURS:-10}
MINUTES=${MINUTES:-20}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
rss() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
growth() { awk 'NR == 1 {first = $3} {last = $3} END {printf "growth after the ten-minute mark: %d KB\n", last - first}'; }

echo "== Headless: $HOURS simulated hours of the café (samples every simulated ten minutes)"
coproc GAME { exec "$B/marubel" --headless --data-dir "$WORK/headless" --scene Level1 --script - 2>&1; }
pid=$GAME_PID
for step in $(seq $((HOURS * 6))); do
    # "scene" answers with the scene's name once the wait before it is done.
    printf 'wait 600\nscene\n' >&"${GAME[1]}"
    while read -r line <&"${GAME[0]}"; do [ "$line" = "Level1" ] && break; done
    echo "$((step * 10)) min $(rss "$pid")" | tee -a "$WORK/headless.txt"
done
printf 'quit\n' >&"${GAME[1]}"
wait "$pid" || true
growth <"$WORK/headless.txt"

echo "== Real backend, offscreen video: $MINUTES real minutes of the café (samples every minute)"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$B/marubel" --data-dir "$WORK/window" \
    --scene Level1 >/dev/null 2>&1 &
pid=$!
for minute in $(seq "$MINUTES"); do
    sleep 60
    echo "$minute min $(rss "$pid")" | tee -a "$WORK/window.txt"
done
kill -INT "$pid"
wait "$pid" || true
awk '$1 >= 10' "$WORK/window.txt" | growth
