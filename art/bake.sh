#!/bin/bash
# Bakes resources/ from the sources in art/. Usage: art/bake.sh [family...]
# ONLY='pattern ...' limits a Blender family to some pictures; THREADS sets Blender's threads.
set -euo pipefail

art=$(cd "$(dirname "$0")" && pwd)
packages=(blender python3-numpy python3-pil librsvg2-bin pngquant fonts-play sox espeak-ng flite vorbis-tools)

install_missing_tools() {
    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

all_families() {
    find "$art" -mindepth 2 -maxdepth 2 \( -name bake.py -o -name bake.sh \) -not -path '*/.work/*' -printf '%h\n' |
        xargs -n1 basename | sort -u
}

bake() {
    local folder=$art/$1
    export PYTHONPATH=$folder:$art:$art/interface:$art/units
    if [[ -f $folder/bake.sh ]]; then
        (cd "$folder" && nice -n 10 bash bake.sh)
    elif [[ -f $folder/bake.py ]]; then
        nice -n 10 blender --background --factory-startup --python-use-system-env --threads "${THREADS:-3}" \
            --python-exit-code 1 --python "$folder/bake.py" | sed -uE '/^(Fra:|Saved:| Time:|Blender |$)/d'
    else
        echo "No family '$1'. There are:" $(all_families) >&2
        return 1
    fi
}

install_missing_tools
mkdir -p "$art/.work"
for family in ${*:-$(all_families)}; do
    echo "== $family"
    bake "$family"
done
