# Sourced by the scripts that play the real game, their first argument, in a window without a graphics or sound card.
# ZENTARA_SCREEN (1280x720 if not set) is the display's size; ZENTARA_RENDER_DRIVER (software if not set) is what
# draws, and opengl is emulated by the processor. ZENTARA_PRELOAD is preloaded into the game alone.
set -euo pipefail
screen=${ZENTARA_SCREEN:-1280x720}
[[ -n ${ZENTARA_IN_XVFB:-} ]] || ZENTARA_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24 -noreset" "$0" "$@"

game=$1
data=$(mktemp -d)
trap 'kill -9 ${pid:-} 2>/dev/null || true; cat "$data/log"; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=${ZENTARA_RENDER_DRIVER:-software}
# Where the design canvas of 1280x720 lies on the display, and its scale; await_window measures it.
canvas_left=0 canvas_top=0 canvas_scale=1

start() {
    # The game says how it draws as it opens its window, so that what the last start logged lies after this line.
    log_lines=0
    [[ ! -f $data/log ]] || log_lines=$(wc -l <"$data/log")
    LD_PRELOAD=${ZENTARA_PRELOAD:-} "$game" --data-dir "$data" &> >(cat >>"$data/log") & # no limit on the game's files concerns a pipe
    pid=$!
}

# click X Y, in design coordinates.
click() {
    local x y
    read -r x y < <(awk -v x="$1" -v y="$2" -v left=$canvas_left -v top=$canvas_top -v scale=$canvas_scale \
        'BEGIN { printf "%d %d\n", left + x * scale, top + y * scale }')
    xdotool mousemove "$x" "$y" sleep 0.1 click 1 sleep 0.1
}

# Whether the game logged a line matching the extended expression since it was last started.
logged_since_start() { tail -n +$((log_lines + 1)) "$data/log" | grep -E "$1" >/dev/null; }

# Waits for the game's window, checks that it lies on the display and is drawn as asked, and measures its canvas.
await_window() {
    local window geometry
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zentara$' | head -n 1)
    # Until the window is shown, SDL may still move it.
    for _ in $(seq 50); do
        logged_since_start '\[WINDOW\] Drawn by' && break
        sleep 0.1
    done
    # A renderer with a device names it in brackets; any other name, e.g. one SDL fell back on, is not the one asked.
    local drawn='the graphics card: '$SDL_RENDER_DRIVER'( \(|\.$)'
    [[ $SDL_RENDER_DRIVER != software ]] || drawn='the processor\.'
    if ! logged_since_start "\[WINDOW\] Drawn by $drawn"; then
        echo "The game was not drawn by $SDL_RENDER_DRIVER as it last started." >&2
        return 1
    fi
    geometry=$(xdotool getwindowgeometry --shell "$window")
    local X Y WIDTH HEIGHT
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9-]+$' <<<"$geometry")"
    local screen_width=${screen%x*} screen_height=${screen#*x}
    if ((X < 0 || Y < 0 || X + WIDTH > screen_width || Y + HEIGHT > screen_height)); then
        echo "The window ($X, $Y, ${WIDTH}x$HEIGHT) is not all on the display of $screen." >&2
        return 1
    fi
    read -r canvas_left canvas_top canvas_scale < <(awk -v x=$X -v y=$Y -v w=$WIDTH -v h=$HEIGHT 'BEGIN {
        scale = w / 1280 < h / 720 ? w / 1280 : h / 720
        printf "%f %f %f\n", x + (w - 1280 * scale) / 2, y + (h - 720 * scale) / 2, scale }')
}

# Repeats a step until a check passes, since a loaded machine may not have been ready for it.
repeat_until() {
    for _ in $(seq 120); do
        "$2" && return
        kill -0 "$pid"
        "$1"
        sleep 0.5
    done
    echo "Gave up waiting for $2." >&2
    return 1
}

fill_in() {
    click "$1" "$2"
    xdotool key --repeat 8 --delay 30 BackSpace type --delay 30 "$3"
}

set_up_commander() {
    fill_in 850 268 Ada
    fill_in 590 372 01
    fill_in 850 372 1990
    click 640 556
}

start_training() {
    click 640 470 # TRAINING
    click 785 650 # START MATCH
}

move_a_soldier() {
    click 250 157
    click 250 238
}

is_saved() { compgen -G "$data/active-matches/*.json" >/dev/null; }
is_saved_again() { [[ $(find "$data/active-matches" -name '*.json' -newer "$data/killed") ]]; }
