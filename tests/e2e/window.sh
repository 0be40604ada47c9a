#!/usr/bin/env bash
# Starts the real game in a window without a graphics or sound card, as a new player: names the commander, starts a
# training match with the mouse, kills the game, and sees the match come back. The window must lie on the display.
#   window.sh <zentara>, with the display and the drawing of window-steps.sh
source "$(dirname "$0")/window-steps.sh"

set_up_and_start_training() {
    set_up_commander
    start_training
}

has_moved() { grep -qE '"Round":([2-9]|[1-9][0-9])' "$data"/active-matches/*.json; }

"$game" --version
! "$game" --no-such-option 2>/dev/null || exit 1

start
await_window
repeat_until set_up_and_start_training is_saved
repeat_until move_a_soldier has_moved

kill -9 "$pid"
wait "$pid" || true
touch "$data/killed"
start
await_window
repeat_until true is_saved_again
has_moved

kill -TERM "$pid"
wait "$pid"
! grep -q UNHANDLED "$data/log"
