# Sourced by the scripts that play the real game, their first argument, in a window without a graphics or sound card.
set -euo pipefail
[[ -n ${ZENTARA_IN_XVFB:-} ]] || ZENTARA_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -noreset' "$0" "$@"

game=$1
data=$(mktemp -d)
trap 'kill -9 ${pid:-} 2>/dev/null || true; cat "$data/log"; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software

start() {
    "$game" --data-dir "$data" &> >(cat >>"$data/log") & # no limit on the game's files concerns a pipe
    pid=$!
}

click() {
    xdotool mousemove "$1" "$2" sleep 0.1 click 1 sleep 0.1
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
