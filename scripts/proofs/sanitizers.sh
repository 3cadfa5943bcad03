#!/usr/bin/env bash
# The tests, the damage matrix and the extreme values once more, built by clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow included): any finding
# stops the test or the game run that made it. The window's tests run too, drawn off screen.
#   scripts/proofs/sanitizers.sh [BUILD_DIR]     (default: build/asan)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
MARUBEL_ROOT=$(cd "$HERE/../.." && pwd)
source "$MARUBEL_ROOT/scripts/common.sh"
ensure_packages "${MARUBEL_PROOF_PACKAGES[@]}"
BUILD=${1:-$MARUBEL_ROOT/build/asan}
build "$BUILD" Debug -DCMAKE_CXX_COMPILER=clang++ -DMARUBEL_WERROR=ON -DMARUBEL_SANITIZE=ON
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# SDL's offscreen video loads Mesa's drivers and unloads them at its end, and the leak checker
# can then no longer see that their memory is still theirs; kept loaded, it can.
preload=""
for lib in /usr/lib/*/libEGL_mesa.so.0 /usr/lib/*/dri/swrast_dri.so; do
    [ -e "$lib" ] && preload="$preload $lib"
done
# Memory figures under the sanitizer's allocator are not the game's: ./test measures them.
(cd "$BUILD" && LD_PRELOAD="${preload# }" ctest --output-on-failure -j"${MARUBEL_JOBS:-$(nproc)}" -E '^FrameMemory\.')
python3 "$HERE/damage_matrix.py" --build "$BUILD"
python3 "$HERE/extreme_values.py" --build "$BUILD"
