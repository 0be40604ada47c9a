#!/usr/bin/env bash
# Paints every picture of the gallery through the graphics card as well as with the processor, on a display without a
# graphics card, and fails where the two differ by more than they may. Those pictures and their difference go to DIR.
#   back-ends.sh <zentara-gallery> DIR      (ZENTARA_PRELOAD is preloaded into the gallery alone)
set -euo pipefail
[[ -n ${ZENTARA_IN_XVFB:-} ]] || ZENTARA_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -noreset' "$0" "$@"
gallery=$1 folder=$2
rm -rf "$folder"
mkdir -p "$folder"
LD_PRELOAD=${ZENTARA_PRELOAD:-} SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=opengl "$gallery" "$folder" --compare-back-ends
