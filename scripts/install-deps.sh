#!/usr/bin/env bash
# Installs the Debian packages the program needs, asking apt only for what is
# missing. With --tests it also installs what the tests and benchmarks need and
# generates the comma-decimal locale that the tests run the number texts under.
set -euo pipefail

# Building and running the program: the compiler and CMake, Qt with its SVG
# reader and Wayland platform, the readers of the picture formats a user
# expects beyond Qt's own (TIFF, WebP), libjpeg and libpng, which read
# photographs straight into grey, zlib for compressed SVG pictures, the
# renderer that draws the window icon's sizes at build time, and the fonts
# the window prefers.
program_packages=(
    cmake g++ make pkgconf
    qt6-base-dev qt6-svg-dev qt6-wayland qt6-image-formats-plugins libgl-dev libxkbcommon-dev
    libjpeg62-turbo-dev libpng-dev zlib1g-dev librsvg2-bin
    fonts-dejavu-core fonts-liberation2
)
# The tests and benchmarks: GoogleTest and Benchmark, X and Wayland servers to
# show windows on, a window manager that frames windows there as a desktop
# does, the accessibility bus, the package checkers, and the tools
# the scripted tests drive the program with.
test_packages=(
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils libx11-dev imagemagick openbox
    desktop-file-utils shared-mime-info appstream dpkg-dev file lintian man-db bsdextrautils poppler-utils
    locales e2fsprogs mount python3
    dbus-daemon at-spi2-core python3-pyatspi
    weston
)
test_locale=de_DE.UTF-8

packages=("${program_packages[@]}")
tests=false
case ${1:-} in
    --tests) tests=true; packages+=("${test_packages[@]}") ;;
    '') ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
        --no-install-recommends "${missing[@]}"
fi

# locale -a spells the charset in lower case without the dash.
if $tests && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    echo "Generating the locale $test_locale"
    "${as_root[@]}" localedef -i de_DE -f UTF-8 "$test_locale"
fi
