# shellcheck shell=bash
# Sourced by ./run, ./test and .ci/run: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages LIST: installs those packages of the list that are not installed yet.
install_packages() {
    local package missing=() sudo=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done < <(grep -vE '^\s*(#|$)' "$root/$1")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]: configures on first use, then builds what is out of date.
build() {
    local folder=$root/build
    [[ $1 == default ]] || folder+=/$1
    [[ -f $folder/build.ninja ]] || (cd "$root" && cmake --preset "$1")
    cmake --build "$folder" --target "${2:-all}"
}
