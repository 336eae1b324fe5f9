#!/usr/bin/env bash
# Installs the built project into a prefix inside the build tree, then builds
# the consumer against it twice, through CMake's find_package and through
# pkg-config with a plain compiler command line, and runs both offscreen;
# and builds the example host against it.
# Usage: run.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
work="$build/consumer"
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
export QT_QPA_PLATFORM=offscreen

cmake -S "$here" -B "$work/cmake-build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
"$work/cmake-build/chart-consumer" "$work/cmake.png"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
# shellcheck disable=SC2046
g++ -std=c++17 -Wall -Wextra -Werror -fPIC "$here/main.cpp" -o "$work/pkg-consumer" \
    $(pkg-config --cflags --libs duzezevivadiroduv)
"$work/pkg-consumer" "$work/pkg-config.png"
# The example host builds against the package too, as its README says.
cmake -S "$here/../../examples/host" -B "$work/host-build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/host-build" >/dev/null
echo "consumer: built and drawn through find_package and through pkg-config; the example host built"
