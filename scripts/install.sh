#!/usr/bin/env bash
# Builds the project and installs it under a prefix (default /usr/local):
# the libraries, the headers, graphctl, the CMake package and the pkg-config
# file. Usage: bash scripts/install.sh [PREFIX]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${1:-/usr/local}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
sudo=""
if [ "$(id -u)" -ne 0 ] && [ ! -w "$prefix" ]; then sudo="sudo"; fi
$sudo cmake --install "${BUILD_DIR:-$root/build}" --prefix "$prefix"
echo "installed into $prefix"
