#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing.   packages.sh play|test|ci
set -euo pipefail

play=(g++ cmake ninja-build pkg-config ccache mold ca-certificates xdg-utils fonts-play fonts-dejavu-core
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libboost1.81-dev libboost-json1.81-dev
    libcurl4-openssl-dev libssl-dev libsqlite3-dev libsqlitecpp-dev libsodium-dev libutf8proc-dev
    libspdlog-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev)
# OpenGL on the processor under Xvfb, for the tests of the graphics card's drawing: the GLX vendor library and Mesa's
# drivers (swrast, llvmpipe). Xvfb needs them already; they are named because those tests do.
test=(xvfb xauth xdotool curl openssl jq libglx-mesa0 libgl1-mesa-dri)
ci=(git clang libclang-rt-14-dev llvm clang-format)

case "${1:-}" in
play) wanted=("${play[@]}") ;;
test) wanted=("${play[@]}" "${test[@]}") ;;
ci) wanted=("${play[@]}" "${test[@]}" "${ci[@]}") ;;
*) echo "usage: $0 play|test|ci" >&2 && exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
