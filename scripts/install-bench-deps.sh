#!/usr/bin/env bash
# Installs what the peer benchmarks compare against: Debian's QCustomPlot
# (its Qt 6 build) and gnuplot. Only the benchmarks use them; the product,
# its tests and CI never need them, and bench/ builds the QCustomPlot peer
# only where it is found and skips the gnuplot comparison without gnuplot.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"

packages=(libqcustomplot-dev libqcustomplot2.1-qt6 gnuplot-nox python3-matplotlib)
bash "$root/scripts/apt-install.sh" install-bench-deps "${packages[@]}"
