#!/usr/bin/env bash
# Starts a room server, leaves rooms standing in it from many addresses, each with the seat of a creator who
# hung up, and prints what the server at rest then costs.
#   bench/load/rest.sh [ROOMS [SECONDS [FOLDER OF THE PROGRAMS]]]
set -euo pipefail

rooms=${1:-50000}
seconds=${2:-60}
bin=${3:-$(dirname "$0")/../../build/bin}

data=$(mktemp -d)
exec {server_output}< <(exec "$bin/zelvane-server" --port 0 --data-dir "$data")
server=$!
trap 'kill "$server"; rm -r "$data"' EXIT
read -r _ _ address _ <&"$server_output"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$server/stat"; }

"$bin/zelvane-load" --server "$address" --standing-rooms "$rooms"
echo "after $SECONDS s"
# Let the last connections' ends be noticed.
sleep 2
ticks_before=$(cpu_ticks)
sleep "$seconds"
ticks=$(($(cpu_ticks) - ticks_before))
echo "server memory: $(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$server/status") MB"
echo "server CPU at rest: $(awk -v t="$ticks" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }') % of one core over $seconds s"
