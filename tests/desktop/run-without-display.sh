#!/usr/bin/env bash
# ./run without a display advises a command, which has to come with the packages that ./run installs.
# Usage: run-without-display.sh SOURCE_FOLDER. Exit 77 is a skip, on a system without dpkg.
set -euo pipefail
root=$1
source "$root/scripts/common.sh"

if output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$root/run" 2>&1); then
    echo "./run started without a display"
    exit 1
fi
advised=$(sed -n 's/^There is no display.*To run without one: \([^ ]*\) .*/\1/p' <<<"$output")
if [[ -z $advised ]]; then
    echo "no advice in: $output"
    exit 1
fi
command -v dpkg-query >/dev/null || exit 77

mapfile -t installed < <(packages_for run)
# xvfb-run also needs xauth, which its package only recommends.
for program in "$advised" xauth; do
    path=$(command -v "$program") || { echo "$program is not installed"; exit 1; }
    package=$(dpkg-query -S "$(readlink -f "$path")" | cut -d: -f1)
    if ! printf '%s\n' "${installed[@]}" | grep -qx "$package"; then
        echo "$program comes with $package, which ./run does not install"
        exit 1
    fi
done
