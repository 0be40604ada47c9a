#!/usr/bin/env bash
# Kills the server at random moments while several players register. Whatever it has acknowledged must be there
# afterwards, whatever it has not must be there wholly or not at all, and the file must be sound.   killed.sh <zentara-server> [kills] [seed]
set -euo pipefail
server=$1 kills=${2:-5}
RANDOM=${3:-1}
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 $pid; wait; rm -rf "$folder"' EXIT

fail() {
    cat "$folder/log" >&2
    echo "$1" >&2
    exit 1
}

start() {
    : >"$folder/log"
    "$server" --data-dir "$folder/data" --listen 127.0.0.1:0 2>>"$folder/log" &
    pid=$!
    until url=$(grep -o 'http://.*' "$folder/log"); do
        kill -0 $pid || fail "The server does not start."
        sleep 0.05
    done
}

# call FUNCTION TOKEN JSON
call() {
    curl --silent --noproxy '*' --fail "$url/v1/$1" -H "Authorization: Bearer $2" -d "$3"
}

take_name() { call ZentaraBackend/ChangeDisplayName "$1" "{\"displayName\":\"$2\"}" | grep -q "\"$2\""; }
has_name() { call CloudStore/LoadPublic "$1" '{"keys":["displayName"]}' | grep -q "\"$2\""; }

# Until the server is gone.
register_players() {
    local number token
    for ((number = 0; ; ++number)); do
        token=$(call Authentication/SignInAnonymously '' '{}' | cut -d'"' -f4) || return 0
        if ! take_name "$token" "$1n$number"; then
            echo "$token $1n$number" >>"$folder/unanswered"
            return 0
        fi
        echo "$token $1n$number" >>"$folder/acknowledged"
    done
}

touch "$folder/acknowledged" "$folder/unanswered"
for ((round = 0; round < kills; ++round)); do
    start
    known=$(wc -l <"$folder/acknowledged")
    for writer in a b c; do
        register_players "Player$writer$round" &
    done
    deadline=$((SECONDS + 60))
    until (($(wc -l <"$folder/acknowledged") > known)); do
        ((SECONDS < deadline)) || fail "The server acknowledges nothing."
        sleep 0.02
    done
    sleep "0.$((RANDOM % 2))$((RANDOM % 10))$((RANDOM % 10))"
    { kill -9 $pid && wait; } 2>/dev/null
    pid=
    ! grep -q UNHANDLED "$folder/log" || fail "The server logged an exception."
done

if command -v sqlite3 >/dev/null; then
    check=$(sqlite3 "$folder/data/zentara.sqlite3" "PRAGMA integrity_check")
    [[ $check == ok ]] || fail "The database is damaged: $check"
fi
start
while read -r token name; do
    has_name "$token" "$name" || fail "The acknowledged name $name is lost."
done <"$folder/acknowledged"
while read -r token name; do
    has_name "$token" "$name" || take_name "$token" "$name" || fail "The name $name is half written."
done <"$folder/unanswered"
echo "$kills kills, $(wc -l <"$folder/acknowledged") players acknowledged, $(wc -l <"$folder/unanswered") cut short"
