#!/usr/bin/env bash
# Builds the libraries of the browser build with emscripten, from Debian's own source packages,
# and caches them: SDL2 (its emscripten backend, no threads), SDL2_image (its built-in stb_image
# backend), FreeType with SDL2_ttf, SDL2_mixer (built-in stb_vorbis and WAV). Emscripten's
# "ports" would download at build time, so they are never used.
#
#   scripts/web/libs.sh        prints the folder holding include/ and lib/ (building it once)
#
# The cache is MARUBEL_WEB_CACHE (default build/webcache). Each set of libraries lives in a
# folder named after this script's content and the compiler's version, made in a temporary
# folder and renamed into place under a lock, so builds running at once never see half of it.
# The source packages come through a private apt folder whose deb-src entries are made from
# this machine's own apt sources; the system's apt state is not touched.
set -euo pipefail
MARUBEL_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$MARUBEL_ROOT/scripts/web/env.sh"

# Debian source package, the upstream version it must carry.
LIBS=("libsdl2 2.26.5" "libsdl2-image 2.6.3" "freetype 2.12.1" "libsdl2-ttf 2.20.1"
    "libsdl2-mixer 2.6.2")

CACHE=${MARUBEL_WEB_CACHE:-$MARUBEL_ROOT/build/webcache}
mkdir -p "$CACHE"
CACHE=$(cd "$CACHE" && pwd)
KEY=$( (cat "$0"; emcc --version | head -1) | sha256sum | cut -c1-12)
PREFIX="$CACHE/libs-$KEY"

[ -f "$PREFIX/.complete" ] && { echo "$PREFIX"; exit 0; }

exec 8>"$CACHE/.lock"
echo "web libraries: waiting for the cache lock ($CACHE)" >&2
flock 8
[ -f "$PREFIX/.complete" ] && { echo "$PREFIX"; exit 0; }

WORK=$(mktemp -d "$CACHE/tmp.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
LOG="$WORK/build.log"
fail() {
    echo "web libraries: $1 (log: $CACHE/failed.log)" >&2
    cp "$LOG" "$CACHE/failed.log" 2>/dev/null || true
    exit 1
}

# deb-src lines for the deb lines of this machine's apt sources (one-line and deb822 forms).
write_source_entries() {
    local out=$1 f
    : >"$out.list"
    : >"$out.sources"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >>"$out.list"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed -E 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" >>"$out.sources"
        echo >>"$out.sources"
    done
}

fetch_sources() {
    local apt="$WORK/apt"
    mkdir -p "$apt/etc/sources.list.d" "$apt/etc/apt.conf.d" "$apt/etc/preferences.d" \
        "$apt/lists/partial" "$apt/cache/archives/partial" "$WORK/src"
    write_source_entries "$apt/etc/sources.list.d/deb-src"
    local opts=(-o "Dir::Etc=$apt/etc" -o "Dir::Etc::SourceList=/dev/null"
        -o "Dir::Etc::SourceParts=$apt/etc/sources.list.d" -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt/cache" -o "Debug::NoLocking=1")
    # As root apt hands downloads to its own user, who cannot write in this folder.
    [ "$(id -u)" -eq 0 ] && opts+=(-o "APT::Sandbox::User=root")
    echo "web libraries: fetching Debian's source packages" >&2
    apt-get "${opts[@]}" update >>"$LOG" 2>&1 || fail "apt-get update of the private source list failed"
    local names=() entry
    for entry in "${LIBS[@]}"; do names+=("${entry%% *}"); done
    (cd "$WORK/src" && apt-get "${opts[@]}" source --download-only "${names[@]}") >>"$LOG" 2>&1 ||
        fail "apt-get source failed"
    for entry in "${LIBS[@]}"; do
        local name=${entry%% *} version=${entry##* } dsc
        dsc=$(ls "$WORK/src/${name}_${version}"[+-]*.dsc 2>/dev/null | head -1)
        [ -n "$dsc" ] || fail "the source package $name is not version $version here"
        (cd "$WORK/src" && dpkg-source -x "$dsc" "$WORK/src/$name") >>"$LOG" 2>&1 ||
            fail "cannot unpack $dsc"
    done
}

# build NAME [cmake options...]: configures, builds and installs one library into the prefix.
build_one() {
    local name=$1
    shift
    echo "web libraries: building $name" >&2
    local dir="$WORK/build/$name"
    mkdir -p "$dir"
    emcmake cmake -S "$WORK/src/$name" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$WORK/prefix" -DCMAKE_PREFIX_PATH="$WORK/prefix" \
        -DCMAKE_FIND_ROOT_PATH="$WORK/prefix" -DBUILD_SHARED_LIBS=OFF "$@" >>"$LOG" 2>&1 ||
        fail "configuring $name failed"
    cmake --build "$dir" -j"${MARUBEL_JOBS:-$(nproc)}" >>"$LOG" 2>&1 || fail "building $name failed"
    cmake --install "$dir" >>"$LOG" 2>&1 || fail "installing $name failed"
}

fetch_sources
SDL="-DSDL2_DIR=$WORK/prefix/lib/cmake/SDL2"
build_one libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
build_one freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_one libsdl2-ttf "$SDL" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -Dfreetype_DIR="$WORK/prefix/lib/cmake/freetype"
# PNG through stb_image; every other format off.
IMAGE_OFF=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    IMAGE_OFF+=("-DSDL2IMAGE_$f=OFF")
done
build_one libsdl2-image "$SDL" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF "${IMAGE_OFF[@]}"
build_one libsdl2-mixer "$SDL" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF

for lib in libSDL2.a libSDL2_image.a libfreetype.a libSDL2_ttf.a libSDL2_mixer.a; do
    [ -f "$WORK/prefix/lib/$lib" ] || fail "$lib was not built"
done
touch "$WORK/prefix/.complete"
rm -rf "$PREFIX"
mv "$WORK/prefix" "$PREFIX"
echo "web libraries: ready in $PREFIX" >&2
echo "$PREFIX"
