#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test; then the
# sanitizer step (scripts/sanitize-check.sh: the suite under ASan and UBSan,
# and each fuzz target for a bounded time). DED_SKIP_SANITIZE=1 leaves that
# step out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure -j"$(nproc)" --timeout 600
if [ "${DED_SKIP_SANITIZE:-0}" != "1" ]; then
  bash "$root/scripts/sanitize-check.sh"
fi
