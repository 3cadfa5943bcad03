#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted with its .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing: apt-get install -y clang-format"; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/marubel-format.log; then
    grep -E "^[^ ].*: (error|warning)" /tmp/marubel-format.log | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    echo "Run: clang-format -i \$(git ls-files '*.cpp' '*.h')"
    exit 1
fi
echo "formatting: ok"
