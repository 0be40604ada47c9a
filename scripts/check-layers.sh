#!/usr/bin/env bash
# Fails when a folder of src/ includes one that src/CMakeLists.txt does not let it use, or SDL outside platform.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A reach
status=0
while read -r folder uses; do
    reach[$folder]=$folder
    for used in $uses; do reach[$folder]+="|${reach[$used]}"; done
    [[ -d $folder ]] || continue
    if grep -rnE '^#include "' "$folder" | grep -vE "#include \"(${reach[$folder]})/"; then
        echo "error: $folder may not include the above" >&2
        status=1
    fi
done < <(sed -nE 's/^zentara_library\((.*)\)$/\1/p' CMakeLists.txt | sed -E 's/ PRIVATE.*//; s/ USES//')

if grep -rnE '^#include <SDL' . --exclude-dir=platform; then
    echo "error: only platform may include SDL" >&2
    status=1
fi
exit $status
