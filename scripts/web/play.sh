#!/usr/bin/env bash
# ./play --web [--port N]: builds the browser version into build/web/ and serves it on
# 127.0.0.1 (port 8765 unless told; the saves belong to that address, so keep the same port).
set -euo pipefail
MARUBEL_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
PORT=8765
while [ $# -gt 0 ]; do
    case $1 in
        --port)
            [[ ${2:-} =~ ^[0-9]+$ ]] && [ "$2" -le 65535 ] || { echo "./play --web: --port needs a port number"; exit 2; }
            PORT=$2
            shift 2 ;;
        *) echo "./play --web: unknown option $1 (it takes --port N)"; exit 2 ;;
    esac
done
B="$MARUBEL_ROOT/build"
"$MARUBEL_ROOT/scripts/web/build.sh" "$B/release" "$B/web-build" "$B/web"
exec python3 "$MARUBEL_ROOT/scripts/web/serve.py" "$B/web" --port "$PORT"
