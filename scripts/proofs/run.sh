#!/usr/bin/env bash
# The proofs of the data's safety, in their short form (as CI runs them) or their long one.
#   scripts/proofs/run.sh [short|long] [BUILD_DIR]     (default: short, build/test)
# The build directory must hold the game and the save inspector (./test builds them).
# The sanitizer run (scripts/proofs/sanitizers.sh) builds a tree of its own; CI runs it after.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
FORM=${1:-short}
BUILD=${2:-$ROOT/build/test}
if [ "$FORM" = long ]; then
    KILLS=1000 PURCHASE_KILLS=1000 FUZZ=3600 HEADLESS_HOURS=24 BACKEND_HOURS=2 PAIRS=20
else
    KILLS=50 PURCHASE_KILLS=50 FUZZ=60 HEADLESS_HOURS=0.1 BACKEND_HOURS=0.05 PAIRS=3
fi
python3 "$HERE/kill_test.py" --kills "$KILLS" --build "$BUILD"
python3 "$HERE/purchase_kills.py" --kills "$PURCHASE_KILLS" --build "$BUILD"
python3 "$HERE/damage_matrix.py" --build "$BUILD"
python3 "$HERE/two_copies.py" --pairs "$PAIRS" --build "$BUILD"
python3 "$HERE/picture_cases.py" --build "$BUILD"
bash "$HERE/fuzz-save-reader.sh" "$FUZZ"
python3 "$HERE/soak.py" --headless --hours "$HEADLESS_HOURS" --build "$BUILD"
python3 "$HERE/soak.py" --hours "$BACKEND_HOURS" --build "$BUILD"
