#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing VELMOX need.
# Quick when everything is there already; uses sudo when not run as root.
set -euo pipefail

packages=(
    g++ clang-14 libclang-rt-14-dev cmake ninja-build pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libcli11-dev
    xvfb xauth
    # The tests on a desktop: a window manager on the virtual X server, and the tools
    # that click and find windows there.
    openbox xdotool x11-utils
    libreoffice-calc-nogui
    # The install and package tests: validators, the file-type compiler, man, and the
    # tools CPack's Debian packages need (dpkg-shlibdeps is in dpkg-dev).
    desktop-file-utils appstream libxml2-utils shared-mime-info man-db groff-base dpkg-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "setup: these packages are missing and neither root nor sudo is available:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
