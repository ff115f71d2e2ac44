#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program,
# asking apt only for what is missing.
set -euo pipefail

packages=(
    cmake g++ make pkgconf
    qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation2
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils libx11-dev imagemagick
    desktop-file-utils appstream dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
