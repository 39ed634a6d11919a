# What ./play and ./check share. Sourced, with $root set to the top of the source tree.

# Installs those of scripts/packages.txt that are missing.
install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root:+ through sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
    # Lets ccache keep files that use the precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
    cmake --build "$root/build/$1" --target "${2:-all}" >&2
}
