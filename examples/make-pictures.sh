#!/usr/bin/env bash
# Renders the pictures of the README's tour into examples/pictures/ by
# running exactly the commands of the README's tour table, and the check set
# into examples/pictures/check/: six charts (lines, every marker, bars,
# LogLinear on both axes with negative values, legend with title and axis
# labels, gaps), each at the designed control size of 4755 by 3315 twips
# (317 x 221 pixels) and at 1280 by 960 pixels, and axes on awkward ranges,
# to compare by eye with what the chart should look like.
# Usage: bash examples/make-pictures.sh [path/to/graphctl]
#        bash examples/make-pictures.sh --tour path/to/graphctl
#            (the tour alone, in the current folder, which must hold
#            examples/data and examples/automate as the checkout does)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tour_only=false
if [ "${1:-}" = "--tour" ]; then tour_only=true; shift; fi
graphctl_bin="$(realpath "${1:-$here/../build/graphctl}")"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# The README's tour table: each command as a reader copies it.
run_tour() {
    graphctl() { "$graphctl_bin" "$@"; }
    mkdir -p examples/pictures
    grep '^| !\[' "$here/../README.md" | grep -o '`graphctl render [^`]*`\|`sed [^`]*`' |
        sed 's/^`//; s/`$//; s/\\|/|/g' |
        while IFS= read -r command; do eval "$command" >/dev/null; done
}

if $tour_only; then
    run_tour
    exit 0
fi
(cd "$here/.." && run_tour)
graphctl="$graphctl_bin"
out="$here/pictures"
check="$out/check"
mkdir -p "$out" "$check"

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
