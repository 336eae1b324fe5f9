#!/usr/bin/env bash
# The sanitizer step of CI: the sanitizer build (scripts/sanitize-build.sh),
# the whole test suite once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then every fuzz target for FUZZ_SECONDS
# seconds each (45 unless set). Any finding fails the step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export SANITIZE_BUILD_DIR="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
seconds="${FUZZ_SECONDS:-45}"
bash "$root/scripts/sanitize-build.sh"

export QT_QPA_PLATFORM=offscreen
# Leaks are looked for, except in the system libraries Qt uses.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$SANITIZE_BUILD_DIR" --output-on-failure -j"$(nproc)" --timeout 900

for src in "$root"/fuzz/fuzz_*.cpp; do
  target="$(basename "$src" .cpp)"
  target="${target#fuzz_}"
  log="$(mktemp)"
  if ! bash "$root/scripts/fuzz.sh" "$target" "$seconds" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "sanitize-check: fuzz target $target found a fault (see above)" >&2
    exit 1
  fi
  scratch="$(sed -n 's/^fuzz.sh: .* in \(.*\)$/\1/p' "$log" | tail -n 1)"
  echo "fuzz $target: $(grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | tr '\n' ' ')"
  [ -n "$scratch" ] && rm -rf "$scratch"
  rm -f "$log"
done
