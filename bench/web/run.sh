#!/usr/bin/env bash
# The browser build's figures (bench/web/web_bench.cjs says which): builds the site from the
# release tree into build/web/ and measures it in headless chromium.
#   bench/web/run.sh        RUNS=5 SECONDS_EACH=20 MINUTES=10 by default
set -euo pipefail
MARUBEL_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
B="$MARUBEL_ROOT/build"
"$MARUBEL_ROOT/scripts/web/build.sh" "$B/release" "$B/web-build" "$B/web"
cmake --build "$B/release" --target marubel -j"${MARUBEL_JOBS:-$(nproc)}" >/dev/null
"$MARUBEL_ROOT/scripts/web/node_modules.sh" "$B/web-node"
MARUBEL_WEB_SITE="$B/web" MARUBEL_WEB_NODE="$B/web-node" MARUBEL_GAME="$B/release/marubel" \
    node "$MARUBEL_ROOT/bench/web/web_bench.cjs"
