#!/usr/bin/env bash
# Fuzzes the save reader with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer,
# built with Debian's clang, seeded from the save vectors in tests/data/nrbf.
#   scripts/proofs/fuzz-save-reader.sh [SECONDS]      (default 60; the corpus grows in build/fuzz/corpus)
# Prints the number of inputs run; exits non-zero on a crash, a sanitizer report or a failed
# round trip (the input is kept in build/fuzz/).
set -euo pipefail
MARUBEL_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SECONDS_TO_RUN=${1:-60}
OUT=${FUZZ_OUT:-$MARUBEL_ROOT/build/fuzz}
mkdir -p "$OUT/corpus"
CXX=${FUZZ_CXX:-clang++}
if ! command -v "$CXX" >/dev/null; then
    echo "clang++ is missing: apt-get install -y clang libclang-rt-dev"
    exit 1
fi
"$CXX" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -fno-omit-frame-pointer -I"$MARUBEL_ROOT" "$MARUBEL_ROOT"/tools/fuzz/save_reader_fuzz.cpp \
    "$MARUBEL_ROOT"/state/nrbf/*.cpp -o "$OUT/save_reader_fuzz"
cp -n "$MARUBEL_ROOT"/tests/data/nrbf/*.bin "$OUT/corpus/" 2>/dev/null || true
cd "$OUT"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ./save_reader_fuzz -max_total_time="$SECONDS_TO_RUN" \
    -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 corpus 2>"$OUT/fuzz.log" \
    || { tail -40 "$OUT/fuzz.log"; exit 1; }
runs=$(grep -E '^stat::number_of_executed_units' "$OUT/fuzz.log" | awk '{print $2}')
echo "Fuzzed the save reader: ${runs:-?} inputs in ${SECONDS_TO_RUN} s, no failure ($(ls corpus | wc -l) in the corpus)"
