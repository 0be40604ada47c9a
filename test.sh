#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.   ./test.sh [release|debug|asan] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi

if [[ $preset == asan ]]; then scripts/packages.sh ci; else scripts/packages.sh test; fi
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
