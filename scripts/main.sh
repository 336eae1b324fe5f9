#!/usr/bin/env bash
# Sets up a fresh machine, builds, and runs the bundled example session
# through `graphctl automate`, printing the control's answers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"${BUILD_DIR:-$root/build}/graphctl" automate < "$root/examples/automate/quickstart.jsonl"
