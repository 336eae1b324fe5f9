#!/usr/bin/env bash
# Renders the pictures of the README's tour into examples/pictures/, and the
# check set into examples/pictures/check/: six charts (lines, every marker,
# bars, LogLinear on both axes with negative values, legend with title and
# axis labels, gaps), each at the designed control size of 4755 by 3315 twips
# (317 x 221 pixels) and at 1280 by 960 pixels, to compare by eye with what
# the chart should look like.
# Usage: bash examples/make-pictures.sh [path/to/graphctl]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
graphctl="${1:-$here/../build/graphctl}"
out="$here/pictures"
check="$out/check"
mkdir -p "$out" "$check"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# A spectrum over four decades on a LogLinear X axis.
"$graphctl" render "$here/data/spectrum.csv" -o "$out/spectrum.png" --width 800 --height 500 \
    --type line --x-type loglinear --x-cutoff 1 --title "Power spectrum" \
    --x-label "frequency (Hz)" --y-label "power" --y-tick 500 --series 1:colour=#1f4e9e,weight=2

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

# The check set, at both sizes.
for size in 317x221 1280x960; do
    w=${size%x*} h=${size#*x}
    render() { name=$1; shift; "$graphctl" render "$@" -o "$check/$name-$size.png" --width "$w" --height "$h"; }

    # Lines: a damped oscillation under its envelope.
    render line "$here/data/waves.csv" --type line \
        --series 1:colour=#1f4e9e --series 2:colour=#d03020
    # Bars between neighbouring points, two groups side by side.
    render bar "$here/data/bars.csv" --type bar --y-range 0:20 \
        --series 1:colour=#3a7d44 --series 2:colour=#e0a030
    # LogLinear on both axes, through zero into the negative decades.
    render loglinear "$here/data/signed-decades.csv" --type line --points \
        --x-type loglinear --y-type loglinear --x-cutoff 1 --y-cutoff 1 \
        --series 1:colour=#1f4e9e,marker=1 --series 2:colour=#d03020,marker=3
    # Legend column, title and both axis labels.
    render labels "$here/data/waves.csv" --type line --legend --title "Damped oscillation" \
        --x-label "time (s)" --y-label "amplitude (V)" \
        --series 1:colour=#1f4e9e --series 2:colour=#d03020
    # Gaps: empty cells break the lines; crowded Y labels are thinned.
    render gaps "$here/data/timeseries.csv" --type line --points --x-tick 12 \
        --series 1:colour=#d03020,marker=5 --series 2:colour=#2060c0,marker=4
done
# Axes on awkward ranges, with graphctl's defaults (ticks chosen by the
# control, ranges padded off the frame), the large ones with grid lines: the
# same range on both axes, a sine from its low to its high end over 60 points.
axes="$check/axes"
mkdir -p "$axes"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
while read -r name low high; do
    awk -v lo="$low" -v hi="$high" 'BEGIN {
        print "x,y"
        for (i = 0; i < 60; i++) {
            t = i / 59
            printf "%.17g,%.17g\n", lo + (hi - lo) * t, lo + (hi - lo) * (0.5 + 0.5 * sin(t * 9))
        }
    }' > "$data/$name.csv"
    "$graphctl" render "$data/$name.csv" -o "$axes/$name-317x221.png" --type line --width 317 --height 221
    "$graphctl" render "$data/$name.csv" -o "$axes/$name-1280x960.png" --type line --width 1280 --height 960 --grid
done <<'RANGES'
million 0 1e6
volumes 2.7e7 1.1e8
trace -0.68 0.04
milli 0 0.001
tenths-of-micro -3e-7 5e-7
billion-plus-ten 1e9 1000000010
unit -1 1
half-plus-a-little 0.5 0.5000001
trillions -1e12 1e12
constant 17 17
RANGES

# Every marker symbol (1 to 7 and the letters), through the automation
# protocol, which sizes the control itself for both pictures.
sed "s|@OUT@|$check/markers|" "$here/automate/markers.jsonl" | "$graphctl" automate >/dev/null
echo "pictures written to $out and $check"
