#!/usr/bin/env bash
# Installs what is missing, builds Quorlin and runs it on the bundled example alignment.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release
"$root/build/Quorlin" || true
