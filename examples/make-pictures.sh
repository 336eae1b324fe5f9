#!/usr/bin/env bash
# Renders the pictures of the README's tour into examples/pictures/.
# Usage: bash examples/make-pictures.sh [path/to/graphctl]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
graphctl="${1:-$here/../build/graphctl}"
out="$here/pictures"
mkdir -p "$out"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# A spectrum over four decades on a LogLinear X axis.
"$graphctl" render "$here/data/spectrum.csv" -o "$out/spectrum.png" --width 800 --height 500 \
    --type line --x-type loglinear --x-cutoff 1 --title "Power spectrum" \
    --x-label "frequency (Hz)" --y-label "power" --series 1:colour=#1f4e9e,weight=2

# A time series with gaps where the sensors gave no value.
"$graphctl" render "$here/data/timeseries.csv" -o "$out/timeseries.png" --width 800 --height 500 \
    --type line --points --legend --title "Four days of weather" --x-label "hour" --x-tick 12 \
    --series 1:colour=#d03020,marker=5 --series 2:colour=#2060c0,marker=4

# Grouped bars: every series drawn as bars between neighbouring points.
"$graphctl" render "$here/data/bars.csv" -o "$out/bars.png" --width 800 --height 500 \
    --type bar --legend --title "Sales per quarter" --x-label "quarter" --y-range 0:20 \
    --series 1:colour=#3a7d44 --series 2:colour=#e0a030

# A scatter whose points carry their own markers and colours (RegisterMarker,
# RegisterMarkerColour), through the automation protocol.
sed "s|@OUT@|$out/scatter.png|" "$here/automate/scatter.jsonl" | "$graphctl" automate >/dev/null
echo "pictures written to $out"
