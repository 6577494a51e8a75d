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

# install_missing SECTION. On another system the names differ, so they are only told if the build fails.
install_missing() {
    local -a wanted missing elevate=()
    mapfile -t wanted < <(packages_for "$1")
    if ! is_debian_12; then
        advice="Install this system's equivalents of these Debian 12 packages: ${wanted[*]}"
        return
    fi

    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "Packages are missing. As root, run: apt-get install ${missing[*]}"
            exit 1
        fi
        elevate=(sudo)
    fi
    say "Installing with ${elevate[*]:+sudo }apt-get: ${missing[*]}"
    "${elevate[@]}" apt-get update -q >&2
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -q -y --no-install-recommends "${missing[@]}" >&2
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
