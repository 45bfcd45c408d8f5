# Set-up shared by ./run and ./test (sourced, not run): installs the Debian
# packages of tools/packages.txt that are missing and builds the tree.

ESCAPE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ESCAPE_JOBS="$(nproc)"

# Installs only what dpkg-query does not report as installed.
install_missing_packages() {
    local wanted missing=() pkg
    wanted="$(sed -e 's/#.*//' "$ESCAPE_ROOT/tools/packages.txt")"
    for pkg in $wanted; do
        if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != installed ]]; then
            missing+=("$pkg")
        fi
    done
    ((${#missing[@]} == 0)) && return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}; installing them needs root or sudo." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_tree DIR [CMAKE OPTIONS...]: configures DIR with Ninja and builds it
# on every core.
build_tree() {
    local dir="$ESCAPE_ROOT/$1"
    shift
    cmake -S "$ESCAPE_ROOT" -B "$dir" -G Ninja "$@" && ninja -C "$dir" -j "$ESCAPE_JOBS"
}
