#!/usr/bin/env bash
# What the game costs the processor while nothing happens, in the real window under Xvfb with the software back end:
# the share of one core over 5 seconds at the first-start popup (over the animated menu), at the animated menu, at a
# still board and at the question over it that Escape opens.
#   bench/idle.sh build/release/bin/zentara
source "$(dirname "$0")/../tests/e2e/window-steps.sh"
trap 'kill -9 ${pid:-} 2>/dev/null || true; rm -rf "$data"' EXIT

seconds=${IDLE_SECONDS:-5}
ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Prints the share of a core that the game used over the next few seconds.
measure() {
    sleep 2 # the screen settles
    local before after
    before=$(cpu_ticks)
    sleep "$seconds"
    after=$(cpu_ticks)
    awk -v ticks=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" -v what="$1" \
        'BEGIN { printf "%-20s %5.1f %% of a core", what, 100 * ticks / hz / s }'
    awk '/VmRSS/ { printf ", %d MiB resident\n", $2 / 1024 }' "/proc/$pid/status"
}

uptime
start
sleep 3
measure "first-start popup"
set_up_commander
measure "animated menu"
start_training
measure "still board"
xdotool key Escape
measure "popup over the board"
kill -TERM "$pid"
wait "$pid" || true
