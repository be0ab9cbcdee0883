# Sourced by the run and test scripts: installs the Debian packages that are missing.
need_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(cmake make g++ libmpfr-dev qt6-base-dev qt6-qpa-plugins fonts-dejavu-core fonts-liberation)
# What the tests, benchmarks and checks need on top of that.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev xvfb xauth x11-utils
               appstream desktop-file-utils dpkg-dev dbus at-spi2-core python3-pyatspi xdotool)
