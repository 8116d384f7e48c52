#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tremlist need, when missing.
set -euo pipefail

# clang with its libFuzzer and sanitizer runtimes (and llvm's symbolizer for their
# reports) build the fuzz targets (scripts/fuzz.sh).
packages=(build-essential cmake pkg-config qtbase5-dev libqwt-qt5-dev libqt5svg5-dev
          libqt5opengl5-dev qt5-style-plugins fonts-dejavu-core locales
          clang libclang-rt-14-dev llvm)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
