#!/usr/bin/env bash
# Builds the project with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (any finding ends the program), with the fuzz
# targets of fuzz/, into build-sanitize/ (or $SANITIZE_BUILD_DIR). The
# benchmarks are left out (they measure, and test nothing), and so are the
# Python module and the consumer project, which load into or link with
# programs that carry no sanitizer runtime.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -fsanitize=fuzzer-no-link"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DDED_BUILD_BENCH=OFF -DDED_BUILD_FUZZ=ON -DDED_BUILD_PYTHON=OFF -DDED_TEST_CONSUMER=OFF "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
