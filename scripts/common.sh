# Shared by ./play, ./test and .ci/run: the Debian packages the build needs, and the build.
set -euo pipefail

MARUBEL_PACKAGES=(cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
    libsdl2-mixer-dev nlohmann-json3-dev librsvg2-bin fonts-quicksand libgtest-dev libgmock-dev
    libbenchmark-dev clang-format libvorbis-dev libhunspell-dev hunspell-id optipng)

# What the proofs need besides (scripts/proofs): Debian's clang with its libFuzzer runtime.
MARUBEL_PROOF_PACKAGES=(clang libclang-rt-dev)

# ensure_packages [PACKAGE...]: the build's packages, or the ones named.
ensure_packages() {
    local missing=() wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${MARUBEL_PACKAGES[@]}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    else
        echo "Missing Debian packages. Install them with:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
}

# configure DIR BUILD_TYPE [extra cmake args...]
configure() {
    local dir=$1 type=$2
    shift 2
    mkdir -p "$dir"
    if ! cmake -S "$MARUBEL_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >"$dir/configure.log" 2>&1; then
        cat "$dir/configure.log"
        exit 1
    fi
}

# compile DIR [TARGET...]: the targets named, or everything.
compile() {
    local dir=$1
    shift
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    echo "Building in $dir ..."
    if ! cmake --build "$dir" -j"${MARUBEL_JOBS:-$(nproc)}" "${targets[@]}" >"$dir/build.log" 2>&1; then
        grep -E -A4 "error|Error" "$dir/build.log" | head -80
        echo "The build failed; the whole output is in $dir/build.log"
        exit 1
    fi
}

# build DIR BUILD_TYPE [extra cmake args...]: everything (the game, its tests, benchmarks, tools).
build() {
    configure "$@"
    compile "$1"
}

# build_game DIR: the optimised game and its resources only.
build_game() {
    configure "$1" Release
    compile "$1" marubel
}
