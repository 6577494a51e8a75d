# What ./run, ./test and .ci/run share. They set `root` and source this file.
# All progress goes to standard error, so that standard output is the started program's alone.

say() {
    printf '%s\n' "$*" >&2
}

# packages_for SECTION: the packages of that section of the list and of the sections before it.
packages_for() {
    awk -v last="[$1]" '/^\[/ { if (done) exit; done = ($0 == last); next } /^[a-z]/' "$root/scripts/packages.txt"
}

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# missing_packages PACKAGE...: those of them that are not wholly installed. One that another install has
# unpacked but not yet configured is missing too.
missing_packages() {
    comm -23 <(printf '%s\n' "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

# install_missing SECTION. On another system the names differ, so they are only told if the build fails.
install_missing() {
    local -a wanted missing elevate=()
    mapfile -t wanted < <(packages_for "$1")
    if ! is_debian_12; then
        advice="Install this system's equivalents of these Debian 12 packages: ${wanted[*]}"
        return
    fi

    mapfile -t missing < <(missing_packages "${wanted[@]}")
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "Packages are missing. As root, run: apt-get install ${missing[*]}"
            exit 1
        fi
        elevate=(sudo)
    fi
    # The installs that this script starts take turns, and the later one finds what the earlier installed.
    # The lock is the package database's folder, which every user can open and none removes.
    (
        if ! flock -n 9; then
            say "Waiting for another installation to end"
            flock 9
        fi
        mapfile -t missing < <(missing_packages "${missing[@]}")
        ((${#missing[@]} > 0)) || exit 0
        say "Installing with ${elevate[*]:+sudo }apt-get: ${missing[*]}"
        apt_get update
        apt_get install -y --no-install-recommends "${missing[@]}"
    ) 9</var/lib/dpkg
}

# apt_get ARGUMENT...: apt-get, tried again every second while another program holds its locks, on which
# it gives up at once. Its messages are in English, so that the lock's can be told apart.
apt_get() {
    local errors status waited=false
    errors=$(mktemp)
    while true; do
        status=0
        # Without the lock above, which a service that a package starts would keep.
        "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -q "$@" 2>"$errors" >&2 9<&- ||
            status=$?
        if ((status == 0)) || ! grep -q '^E: Could not get lock' "$errors"; then break; fi
        $waited || say "Waiting for another program to finish with the packages"
        waited=true
        sleep 1
    done
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
}

# One job for each core, as far as there is memory for the compilers.
job_count() {
    awk -v cores="$(nproc)" '/^MemAvailable/ { fit = int($2 / 700000) + 1; print (fit < cores ? fit : cores) }' \
        /proc/meminfo
}

# build PRESET FOLDER [TARGET...]. A second caller waits for the first.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    mkdir -p "$folder"
    if ! (
        flock 9
        [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING || exit
        ninja -C "$folder" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" "$@"
    ) 9>"$folder/.lock" >&2; then
        say "The build failed. ${advice:-}"
        exit 1
    fi
}
