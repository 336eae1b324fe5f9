#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with
# (clang and its sanitizer and libFuzzer runtimes for the sanitizer build,
# pybind11, NumPy and pytest for the Python module, the zoneinfo files time
# axes read their zones from).
# Idempotent: packages already installed are skipped, and apt is only asked
# when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config tzdata
  qt6-base-dev qt6-qpa-plugins libgl1-mesa-dev fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  emf2svg librsvg2-bin libxml2-utils poppler-utils imagemagick time
  xvfb xclip xdotool x11-utils
  python3-dev pybind11-dev python3-numpy python3-pytest
  clang libclang-rt-14-dev llvm-14
)

bash "$(dirname "$0")/apt-install.sh" install-deps "${packages[@]}"
