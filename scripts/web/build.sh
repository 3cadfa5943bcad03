#!/usr/bin/env bash
# Builds the browser version of the game into a static site.
#   scripts/web/build.sh NATIVE_BUILD WEB_BUILD SITE [Release|Debug]
# NATIVE_BUILD is a native build folder whose resource step (pictures, sounds, scenes, font,
# icons, and the browser's own pictures and sounds) is brought up to date first; WEB_BUILD is
# the browser build's own CMake folder; SITE receives the site (page, script, wasm, data
# package, manifest, service worker, icons).
set -euo pipefail
MARUBEL_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$MARUBEL_ROOT/scripts/web/env.sh"
[ $# -ge 3 ] || { echo "usage: scripts/web/build.sh NATIVE_BUILD WEB_BUILD SITE [TYPE]"; exit 2; }
NATIVE=$1 WEB=$2 SITE=$3 TYPE=${4:-Release}
JOBS=${MARUBEL_JOBS:-$(nproc)}

ensure_packages
ensure_packages "${MARUBEL_WEB_PACKAGES[@]}"
mkdir -p "$NATIVE"
if [ ! -f "$NATIVE/CMakeCache.txt" ] &&
    ! cmake -S "$MARUBEL_ROOT" -B "$NATIVE" -DCMAKE_BUILD_TYPE=Release >"$NATIVE/configure.log" 2>&1; then
    cat "$NATIVE/configure.log"
    exit 1
fi
echo "Making the resources in $NATIVE ..."
if ! cmake --build "$NATIVE" --target marubel_resources marubel_web_pictures \
    marubel_web_sounds -j"$JOBS" \
    >"$NATIVE/resources.log" 2>&1; then
    tail -30 "$NATIVE/resources.log"
    exit 1
fi
LIBS=$("$MARUBEL_ROOT/scripts/web/libs.sh")

mkdir -p "$WEB" "$SITE"
if ! emcmake cmake -S "$MARUBEL_ROOT" -B "$WEB" -DCMAKE_BUILD_TYPE="$TYPE" -DMARUBEL_WEB=ON \
    -DMARUBEL_WERROR="${MARUBEL_WEB_WERROR:-OFF}" -DMARUBEL_WEB_LIBS="$LIBS" \
    -DMARUBEL_WEB_NATIVE="$(cd "$NATIVE" && pwd)" -DMARUBEL_WEB_SITE="$(cd "$SITE" && pwd)" \
    >"$WEB/configure.log" 2>&1; then
    cat "$WEB/configure.log"
    exit 1
fi
echo "Building the browser version in $WEB ..."
if ! cmake --build "$WEB" -j"$JOBS" >"$WEB/build.log" 2>&1; then
    grep -E -A4 "error|Error" "$WEB/build.log" | head -80
    echo "The browser build failed; the whole output is in $WEB/build.log"
    exit 1
fi
echo "The site is in $SITE"
