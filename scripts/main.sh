#!/usr/bin/env bash
# Sets up a fresh machine, builds, and renders the bundled example chart to
# a PNG with `graphctl render`, saying where it wrote it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
out="${1:-$root/example-chart.png}"
"$build/graphctl" render -o "$out" --type line --legend --title "Damped waves" \
    --x-label "time (s)" --y-label "amplitude"
