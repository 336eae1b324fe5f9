#!/usr/bin/env bash
# Installs what the peer benchmarks compare against: Debian's QCustomPlot
# (its Qt 6 build) and gnuplot. Only the benchmarks use them; the product,
# its tests and CI never need them, and bench/ builds the QCustomPlot peer
# only where it is found and skips the gnuplot comparison without gnuplot.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"

packages=(libqcustomplot-dev libqcustomplot2.1-qt6 gnuplot-nox python3-matplotlib)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-bench-deps: all packages present"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "install-bench-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
