#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.   ./play.sh [options of the game]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/packages.sh" play
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release
cmake --build "$root/build/release" --target zentara zentara-server
exec "$root/build/release/bin/zentara" "$@"
