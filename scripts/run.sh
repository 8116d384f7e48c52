#!/usr/bin/env bash
# Installs what is missing, builds Tremlist (Release), installs it into a staged tree
# (bin/, ref/, doc/) and starts it there; an optional catalog file is passed on.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j"$(nproc)" --target tremlist
cmake --install "$root/build" --prefix "$root/build/install" > /dev/null
exec "$root/build/install/bin/tremlist" "$@"
