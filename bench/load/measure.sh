#!/usr/bin/env bash
# Starts a room server, loads it, and prints the moves' latency and what the server used. With CHURN, so many
# connections a second come and go from another address during play (zelvane-load --churn).
#   bench/load/measure.sh [PLAYERS [SECONDS [FOLDER OF THE PROGRAMS [CHURN]]]]
set -euo pipefail

players=${1:-10000}
seconds=${2:-60}
bin=${3:-$(dirname "$0")/../../build/bin}
churn=${4:-0}

data=$(mktemp -d)
exec {server_output}< <(exec "$bin/zelvane-server" --port 0 --data-dir "$data" --max-players "$players")
server=$!
trap 'kill "$server"; rm -r "$data"' EXIT
read -r _ _ address _ <&"$server_output"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$server/stat"; }
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$server/status"; }

exec {load_output}< <(exec "$bin/zelvane-load" --server "$address" --players "$players" --seconds "$seconds" \
    --churn "$churn")
load=$!
read -r seated <&"$load_output"
echo "$seated after $SECONDS s"
ticks_before=$(cpu_ticks)
read -r result <&"$load_output"
ticks=$(($(cpu_ticks) - ticks_before))

echo "$result"
echo "server memory: $(($(peak_kb) / players)) KB a player, at the peak and with the program itself"
echo "server CPU: $((100 * ticks / $(getconf CLK_TCK) / seconds)) % of one core during play"
wait "$load"
