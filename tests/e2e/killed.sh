#!/usr/bin/env bash
# Kills the real game while it stores preferences and while it saves a match: in turn at a random moment, and in the
# middle of a write. Every file must stay whole, and the player and the match must come back.
#   killed.sh <zentara> [kills of each kind] [seed]
source "$(dirname "$0")/window-steps.sh"
kills=${2:-2}
RANDOM=${3:-1}
preferences=$data/preferences.json
ulimit -c 0

fail() {
    echo "$1" >&2
    exit 1
}

choose_difficulty() {
    click 257 359 # EASY
    click 257 469 # HARD
}

set_up_and_choose_difficulty() {
    set_up_commander
    choose_difficulty
}

# The first mission as a new player begins it: the prologue, both rosters, the chapter, the dossier and the briefing.
open_first_mission() {
    click 1010 359 # STORY MODE
    click 780 627  # CONFIRM
    click 640 627  # CONTINUE to the Didurizi
    click 640 627  # CONTINUE to the menu
    click 1010 414 # CHAPTER 1
    click 640 214  # Buying Time
    click 780 627  # CONTINUE after the dossier
    click 780 627  # START MISSION
}

move_the_tank() {
    click 440 434
    click 368 434
}

move_there_and_back() {
    move_a_soldier
    click 250 238
    click 250 157
}

has_difficulty() { grep -qs Zentaris.Difficulty "$preferences"; }
has_stored_again() { [[ $preferences -nt $data/killed ]]; }
saved_round() { jq -e .Model.Round "$data"/active-matches/*.json; }
is_in_first_mission() {
    jq -e '.ChapterOne.Active and .ActiveStoryMissionId == "system.chapter-1.mission-1"' \
        "$data"/active-matches/*.json >/dev/null 2>&1
}

# kill_during STEP ROUND. The kernel ends a program that writes beyond its limit on file sizes, after the bytes that fit.
kill_during() {
    if (($2 % 2)); then
        prlimit --pid "$pid" --fsize=$((RANDOM % 20 + 1))
        for _ in $(seq 60); do
            kill -0 "$pid" 2>/dev/null || break
            "$1"
        done
    else
        "$1" &
        sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
    fi
    kill -9 "$pid" 2>/dev/null || true
    wait 2>/dev/null
    touch "$data/killed"

    jq -e '.Integers["Zentaris.Difficulty"]' "$preferences" >/dev/null || fail "The preferences are damaged."
    [[ -z $(find "$data" -name '*.bad*') ]] || fail "A damaged file was set aside."
}

start
repeat_until set_up_and_choose_difficulty has_difficulty
for ((round = 0; round < kills; ++round)); do
    kill_during choose_difficulty $round
    start
    repeat_until choose_difficulty has_stored_again # which the commander setup would prevent, had the name been lost
done

repeat_until start_training is_saved
for ((round = 0; round < kills; ++round)); do
    reached=$(saved_round)
    kill_during move_there_and_back $round
    start
    repeat_until true is_saved_again
    (($(saved_round) >= reached)) || fail "The match has lost rounds."
done
kill -9 "$pid"
wait 2>/dev/null || true
rm -f "$data"/active-matches/*
start
repeat_until open_first_mission is_in_first_mission
kill_during move_the_tank 0
start
repeat_until true is_saved_again
is_in_first_mission || fail "The first mission did not come back."

! grep -q UNHANDLED "$data/log" || fail "The game logged an exception."
