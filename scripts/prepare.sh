# shellcheck shell=bash
# Sourced by ./run, ./test and the other scripts: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages LIST...: installs those packages of the lists that are not installed yet, as
# root or through sudo; without either it names the missing packages and stops.
install_packages() {
    local list package missing=() sudo=()
    for list; do
        while read -r package; do
            [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
                missing+=("$package")
        done < <(grep -vE '^\s*(#|$)' "$root/$list")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing Debian packages: ${missing[*]}; install them as root with" \
                "'apt-get install ${missing[*]}', or install sudo, then run this again." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]: configures on first use, then builds what is out of date. A folder that
# was configured before the test framework was installed is configured again to take the tests in.
build() {
    local folder=$root/build
    [[ $1 == default ]] || folder+=/$1
    if [[ ! -f $folder/build.ninja ]] ||
        { [[ ${2:-all} != programs ]] && ! grep -q '^SCRIBANT_TESTS:INTERNAL=ON' "$folder/CMakeCache.txt"; }; then
        (cd "$root" && cmake --preset "$1")
    fi
    cmake --build "$folder" --target "${2:-all}"
}
