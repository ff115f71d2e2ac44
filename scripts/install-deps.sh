#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program,
# asking apt only for what is missing, and generates the comma-decimal locale
# that the tests run the number texts under.
set -euo pipefail

packages=(
    cmake g++ make pkgconf
    qt6-base-dev qt6-svg-dev libgl-dev libxkbcommon-dev fonts-dejavu-core fonts-liberation2
    libgtest-dev libbenchmark-dev libjpeg62-turbo-dev
    xvfb xauth xdotool x11-utils libx11-dev imagemagick librsvg2-bin
    desktop-file-utils appstream dpkg-dev file lintian man-db bsdextrautils
    locales e2fsprogs mount python3
    dbus-daemon at-spi2-core python3-pyatspi
    weston qt6-wayland
)
test_locale=de_DE.UTF-8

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
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    echo "Generating the locale $test_locale"
    "${as_root[@]}" localedef -i de_DE -f UTF-8 "$test_locale"
fi
