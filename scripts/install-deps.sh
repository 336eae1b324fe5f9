#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with
# (clang and its sanitizer and libFuzzer runtimes for the sanitizer build).
# Idempotent: packages already installed are skipped, and apt is only asked
# when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl1-mesa-dev fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  emf2svg librsvg2-bin libxml2-utils poppler-utils imagemagick time
  xvfb xclip xdotool x11-utils
  python3-dev pybind11-dev python3-numpy python3-pytest
  clang libclang-rt-14-dev llvm-14
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
