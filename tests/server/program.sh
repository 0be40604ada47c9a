#!/usr/bin/env bash
# The zentara-server program as an operator meets it: killed, restarted, administered and stopped.
set -euo pipefail
server=$1
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 $pid; rm -rf "$folder"' EXIT

start() {
    : >"$folder/log"
    "$server" --data-dir "$folder/data" --listen 127.0.0.1:0 2>>"$folder/log" &
    pid=$!
    until url=$(grep -o 'http://.*' "$folder/log"); do
        kill -0 $pid
        sleep 0.05
    done
}

call() {
    curl --silent --noproxy '*' --fail "$url/v1/$1" -H "Authorization: Bearer ${token:-}" -d "$2"
}

refused() {
    if "$server" "$@" 2>/dev/null; then
        echo "should have failed: $*" >&2
        exit 1
    fi
}

start
token=$(call Authentication/SignUp '{"userName":"ann","password":"correct horse"}' | cut -d'"' -f4)
call ZentaraBackend/ChangeDisplayName '{"displayName":"Ann"}'
kill -9 $pid
wait $pid || true

start
"$server" grant-admin Ann --data-dir "$folder/data"
call ZentaraBackend/FindAdminPlayer '{"query":"Ann"}' | grep '"DisplayName":"Ann"'

refused grant-admin Nobody --data-dir "$folder/data"
refused grant-admin Ann --data-dir "$folder/elsewhere"
refused --data-dir "$folder/data" --listen "${url#http://}"
refused --data-dir "$folder/data" --listen 127.0.0.1:99999
refused --data-dir "$folder/data" --listen 127.0.0.1:0 --tls-cert missing.pem --tls-key missing.pem
refused --data-dir "$folder/data" --listen 127.0.0.1:0 --trusted-proxy 10.0.0.0/33

kill -TERM $pid
wait $pid
pid=
