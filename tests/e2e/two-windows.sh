#!/usr/bin/env bash
# A real server and two real games, each in a window on a display of its own. They meet by join code, play moves and a
# duel, and must agree on every hash. Each step waits for its line in a log and repeats its clicks until then.
set -euo pipefail
server=$1 game=$2 makeplayer=$3
folder=$(mktemp -d)
pids=()
declare -A display
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
patience=120

finish() {
    local status=$?
    ((status == 0)) || tail -n 40 "$folder"/*.log >&2
    kill "${pids[@]}" 2>/dev/null || true
    wait
    rm -rf "$folder"
}
trap finish EXIT

# start NAME COMMAND...: runs in the background and writes NAME.log.
start() {
    : >"$folder/$1.log"
    "${@:2}" >>"$folder/$1.log" 2>&1 &
    pids+=($!)
}

# await NAME PATTERN COUNT [COMMAND...]: until so many lines of NAME.log match.
await() {
    local deadline=$((SECONDS + patience))
    until (($(grep -c -- "$2" "$folder/$1.log") >= $3)); do
        if ((SECONDS > deadline || $(jobs -r | wc -l) < ${#pids[@]})); then
            echo "$1 did not log \"$2\" $3 times" >&2
            exit 1
        fi
        "${@:4}"
        sleep 0.2
    done
}

# open_window NAME ARGUMENTS...
open_window() {
    start "$1-display" Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset
    await "$1-display" '^[0-9][0-9]*$' 1
    display[$1]=:$(grep '^[0-9][0-9]*$' "$folder/$1-display.log")
    start "$1" env DISPLAY="${display[$1]}" "$game" --server "$url" --data-dir "$folder/$1" "${@:2}"
}

click() {
    DISPLAY=${display[$1]} xdotool mousemove "$2" "$3" click 1
}

# move NAME FROM_ROW TO_ROW: in the first column of the standard map.
move() {
    local left=88 top=76 pitch=81
    click "$1" $left $((top + pitch * $2))
    click "$1" $left $((top + pitch * $3))
}

# The guest verifies one state for its own action, and two for the host's: the action and the end of the turn.
states=0
play() {
    states=$((states + $1))
    await Bob 'Result: OK' $states "${@:2}"
}

start server "$server" --data-dir "$folder/server" --listen 127.0.0.1:0 --limit new-accounts-of-one-address-hours=0
await server 'http://' 1
url=$(grep -o 'http://.*' "$folder/server.log")
for name in Ann Bob; do
    "$makeplayer" $name --server "$url" --data-dir "$folder/$name"
done

open_window Ann -onlineFlow private-host
await Ann 'Join code: ' 1
open_window Bob -onlineFlow private-client -onlineJoinCode "$(sed -n 's/.*Join code: //p' "$folder/Ann.log")"
await Bob 'Both players confirmed' 1

check_in=(785 650) retreat=(1153 655) begin_arena_combat=9
play 1 click Bob "${check_in[@]}"
play 2 move Ann 0 2
play 1 move Bob 7 5
play 2 move Ann 2 3
play 1 move Bob 5 3
await Ann "^Type: $begin_arena_combat$" 1
play 1 click Bob "${retreat[@]}"
play 2 move Ann 3 2

await Ann 'snapshot sent' $states
diff <(sed -n 's/^HostHash: //p' "$folder/Ann.log" | head -n $states) \
    <(sed -n 's/^ClientHash: //p' "$folder/Bob.log" | head -n $states)
if grep -i 'DESYNC\|unhandled' "$folder"/*.log; then
    exit 1
fi
echo "The two games agree on $states states."
