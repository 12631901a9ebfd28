# What ./play and ./test share. They source it from the project's root.

# Debian 12 packages.
game_packages=(
    g++ cmake ninja-build pkgconf ccache
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libwebp-dev nlohmann-json3-dev libcli11-dev
    librsvg2-dev librsvg2-bin libpugixml-dev sox fonts-crosextra-caladea xdg-utils
    libgtest-dev libgmock-dev libbenchmark-dev
)
# The web version's compiler; its server is Python's own.
web_packages=(emscripten python3)
# The web version's tests drive Chromium by node packages, which install_node_packages brings.
test_packages=(clang-format xvfb xdotool desktop-file-utils chromium)
bench_packages=(xvfb xdotool imagemagick)

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so it is up to you to have the likes of: $*" >&2
        return
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} = 0 ] && return

    echo "Installing ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "There is no sudo: install these as root, and try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    # One package source that is out of reach need not be one that we need.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# install_node_packages: the packages of the web tests, at the versions that their lock file pins.
install_node_packages() {
    local folder=tests/web
    command -v npm >/dev/null || install_missing npm
    # npm ci starts afresh each time, so it runs only when the lock file has changed since it last ran.
    cmp -s "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json" && return
    echo "Installing the web tests' node packages"
    (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json"
}

# build PRESET [TARGET...]: builds what is out of date.
build() {
    local preset=$1
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" -j "$jobs" "${@:2}"
}

jobs=${TARSEL_JOBS:-$(nproc)}
