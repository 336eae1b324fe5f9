#!/usr/bin/env bash
# Runs one fuzz target for a bounded time: scripts/fuzz.sh TARGET SECONDS
# TARGET is a file of fuzz/ without its fuzz_ prefix (automate, settings,
# data_file, stream_replay, register_data). The sanitizer build is made
# first when it is missing. The run starts from the target's seed corpus in
# fuzz/corpus/TARGET and keeps what it finds in a scratch copy (printed at
# the end), so the tree's corpus only changes when you copy inputs into it.
# A crash leaves its input in the scratch folder and exits non-zero.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2
  echo "targets: $(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//' | tr '\n' ' ')" >&2
  exit 2
fi
target="$1"
seconds="$2"
if [ ! -f "$root/fuzz/fuzz_$target.cpp" ]; then
  echo "fuzz.sh: no fuzz target '$target'" >&2
  exit 2
fi
if [ ! -x "$build/fuzz/fuzz_$target" ]; then
  SANITIZE_BUILD_DIR="$build" bash "$root/scripts/sanitize-build.sh"
fi
scratch="$(mktemp -d "${TMPDIR:-/tmp}/ded-fuzz-$target.XXXXXX")"
mkdir -p "$scratch/corpus"
cp -r "$root/fuzz/corpus/$target/." "$scratch/corpus/"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
dict=()
if [ -f "$root/fuzz/$target.dict" ]; then dict=(-dict="$root/fuzz/$target.dict"); fi
cd "$scratch"
status=0
"$build/fuzz/fuzz_$target" "${dict[@]}" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$scratch/" "$scratch/corpus" || status=$?
echo "fuzz.sh: $target ran ${seconds} s; corpus and any crash input in $scratch"
exit $status
