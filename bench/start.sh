#!/usr/bin/env bash
# From the start of the game to its first drawn menu, and to the frames in which the menu's pictures came (each
# repainting a third of the window or more), in the real window under Xvfb with the software back end; five new
# players in a row, in seconds.
#   bench/start.sh build/release/bin/zentara
set -euo pipefail
[[ -n ${ZENTARA_IN_XVFB:-} ]] || ZENTARA_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -noreset' "$0" "$@"
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software

# Notes the moments at which the window shows a whole new picture: the first frame, then the one with the pictures.
cat >"$work/shown.c" <<'C'
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static int (*update)(SDL_Window*, const SDL_Rect*, int);
    static int whole;
    if (!update)
        update = (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    long area = 0;
    for (int index = 0; index < count; ++index)
        area += (long)rects[index].w * rects[index].h;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (whole < 8 && area * 3 >= (long)width * height) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        fprintf(stderr, "shown %.3f\n", now.tv_sec + now.tv_nsec / 1e9 - atof(getenv("ZENTARA_STARTED")));
        ++whole;
    }
    return update(window, rects, count);
}
C
cc -shared -fPIC -O2 $(pkg-config --cflags sdl2) -o "$work/shown.so" "$work/shown.c"

uptime
for run in 1 2 3 4 5; do
    data="$work/data$run"
    ZENTARA_STARTED=$(date +%s.%N) LD_PRELOAD="$work/shown.so" "$game" --data-dir "$data" 2>"$work/log$run" &
    pid=$!
    sleep 3
    kill -TERM "$pid"
    wait "$pid" || true
    grep '^shown' "$work/log$run" | tr '\n' ' '
    echo
done
