"""The Python face of the control: NumPy arrays in, pictures out."""

import os
import subprocess
import tempfile

import datetime

import numpy as np

from . import _core

# Row tags of the control's data array: how one series is drawn. The chart
# itself is a Point chart, so an untagged series shows its markers alone.
_TAGS = {"line": -2.0, "scatter": 0.0, "line+markers": -3.0, "bar": -4.0}
# A missing value as the control stores it: below -1e30 is a gap whatever
# DataNull is (a NaN would be an empty cell, which ends its row).
_MISSING = -1e32
# Tableau 10, packed red + 256 green + 65536 blue.
_PALETTE = [0xA7794E, 0x2B8EF2, 0x5957E1, 0xB2B776, 0x4FA159, 0x48C9ED, 0xA17AB0, 0xA79DFF, 0x5F759C, 0xACB0BA]
_NAMED = {"black": 0x000000, "white": 0xFFFFFF, "red": 0x0000FF, "green": 0x008000, "blue": 0xFF0000,
          "grey": 0x808080, "gray": 0x808080, "orange": 0x00A5FF, "purple": 0x800080, "teal": 0x808000}
_AXIS_TYPES = {"linear": 0, "loglinear": 1, "log": 1, "time": 2}
_TIME = 2


def _is_time(a):
    """True for datetime64 arrays and sequences of datetime objects."""
    arr = np.asarray(a)
    if np.issubdtype(arr.dtype, np.datetime64):
        return True
    return arr.dtype == object and arr.size > 0 and all(isinstance(v, datetime.datetime) for v in arr.ravel())


def _seconds(a):
    """Times as seconds since 1970-01-01 00:00 UTC; a datetime without a zone is UTC."""
    arr = np.asarray(a)
    if np.issubdtype(arr.dtype, np.datetime64):
        if np.isnat(arr).any():
            raise ValueError("times must not hold NaT")
        ns = arr.astype("datetime64[ns]").astype(np.int64)
        return (ns // 1_000_000_000).astype(np.float64) + (ns % 1_000_000_000) / 1e9
    utc = datetime.timezone.utc
    return np.array([(v if v.tzinfo else v.replace(tzinfo=utc)).timestamp() for v in arr.ravel()], dtype=np.float64)


def _value(v):
    """A range limit: a number, or a time as seconds since 1970."""
    if isinstance(v, (datetime.datetime, np.datetime64)):
        return float(_seconds([v])[0])
    return float(v)


def _colour(colour):
    """A colour as the control packs it: '#RRGGBB', '#RGB', a few names, or (r, g, b)."""
    if colour is None:
        return None
    if isinstance(colour, str):
        c = colour.strip().lower()
        if c in _NAMED:
            return _NAMED[c]
        if c.startswith("#") and len(c) in (4, 7):
            h = c[1:] if len(c) == 7 else "".join(ch * 2 for ch in c[1:])
            try:
                r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
            except ValueError:
                pass
            else:
                return r | (g << 8) | (b << 16)
        raise ValueError(f"'{colour}' is not a colour ('#RRGGBB', '#RGB', a name or (r, g, b))")
    r, g, b = (int(v) for v in colour)
    if not all(0 <= v <= 255 for v in (r, g, b)):
        raise ValueError("colour components are 0 to 255")
    return r | (g << 8) | (b << 16)


def _values(name, a):
    """A 1-D array of numbers as contiguous float64, without copying what already is."""
    arr = np.asarray(a)
    if arr.dtype == object or not (np.issubdtype(arr.dtype, np.integer) or np.issubdtype(arr.dtype, np.floating)):
        raise TypeError(f"{name} must hold numbers (integers or floats), not {arr.dtype}")
    if arr.ndim != 1:
        raise ValueError(f"{name} must be one-dimensional, not of shape {arr.shape}")
    return np.ascontiguousarray(arr, dtype=np.float64)


class Chart:
    """A chart of width by height pixels, drawn offscreen.

    The control's own members are attributes: chart.Title, chart.YAxisMin,
    chart.RegisterData(...), chart.SetSeriesOptions(...). Axes are laid out
    by the control (AutoTicks) and padded off the frame (AutoRangePadding).
    """

    def __init__(self, width=800, height=600):
        object.__setattr__(self, "_control", _core.Control(int(width), int(height)))
        object.__setattr__(self, "_series", [])
        self._control.set("AutoTicks", True)
        self._control.set("AutoRangePadding", True)
        self._control.set("ChartType", 0)

    # ---- the member table by name ----
    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        return self._control.get(name)

    def __setattr__(self, name, value):
        if name.startswith("_"):
            object.__setattr__(self, name, value)
        else:
            self._control.set(name, value)

    def on(self, event, function):
        """Calls function(*args) whenever the control raises event (a name from EVENTS)."""
        self._control.on(event, function)

    # ---- series ----
    def line(self, x, y, name=None, colour=None, weight=1, marker=None):
        """A series drawn as a line (NaN values are gaps); returns its number."""
        return self._add(x, y, "line" if not marker else "line+markers", name, colour, weight, marker)

    def scatter(self, x, y, name=None, colour=None, marker=2):
        """A series drawn as markers (1 to 7 the symbols)."""
        return self._add(x, y, "scatter", name, colour, 1, marker or 2)

    def bar(self, x, y, name=None, colour=None):
        """A series drawn as bars."""
        return self._add(x, y, "bar", name, colour, 1, None)

    def _add(self, x, y, style, name, colour, weight, marker):
        if _is_time(x):
            # Times put the X axis on calendar ticks.
            xs = _seconds(x)
            if self._control.get("XAxisType") != _TIME:
                self._control.set("XAxisType", _TIME)
        else:
            xs = _values("x", x)
        ys = _values("y", y)
        if xs.shape != ys.shape:
            raise ValueError(f"x and y must have the same length ({xs.shape[0]} and {ys.shape[0]})")
        if xs.size == 0:
            raise ValueError("a series needs at least one point")
        if np.isnan(xs).any():
            raise ValueError("x must not hold NaN (a gap is a NaN in y)")
        gaps = np.isnan(ys)
        if gaps.any():
            ys = np.where(gaps, _MISSING, ys)
        packed = _colour(colour)
        self._series.append((xs, ys, style, name or "", packed, int(weight), int(marker or 0)))
        self._register()
        return len(self._series)

    def clear(self):
        """Removes every series."""
        self._series.clear()
        self._control.call("Clear")

    def _register(self):
        rows = []
        for i, (xs, ys, style, _, _, _, _) in enumerate(self._series):
            rows.append((0.0 if i == 0 else 1.0, xs))  # each series a group with its own X
            rows.append((_TAGS[style], ys))
        self._control.register_rows(rows)
        for i, (_, _, _, name, colour, weight, marker) in enumerate(self._series):
            c = colour if colour is not None else _PALETTE[i % len(_PALETTE)]
            self._control.call("SetSeriesOptions", i + 1, 1, c, name, marker, -1, weight)
        self._control.set("DisplayLegend", any(s[3] for s in self._series))

    # ---- texts and axes ----
    def title(self, text):
        self._control.set("Title", text)

    def xlabel(self, text):
        self._control.set("XAxisLabel", text)

    def ylabel(self, text):
        self._control.set("YAxisLabel", text)

    def xaxis(self, kind=None, range=None, cutoff=None):
        """X axis: kind 'linear', 'loglinear' or 'time', range (min, max) (datetimes on a
        time axis too), the LogLinear cutoff."""
        self._axis("X", kind, range, cutoff)

    def yaxis(self, kind=None, range=None, cutoff=None):
        self._axis("Y", kind, range, cutoff)

    def _axis(self, axis, kind, range, cutoff):
        if kind is not None:
            if kind not in _AXIS_TYPES:
                raise ValueError(f"'{kind}' is not an axis kind (linear, loglinear or time)")
            self._control.set(f"{axis}AxisType", _AXIS_TYPES[kind])
        if cutoff is not None:
            self._control.set(f"{axis}AxisCutoff", float(cutoff))
        if range is not None:
            low, high = (_value(v) for v in range)
            if not low < high:
                raise ValueError("a range is (min, max) with min below max")
            # Doubles: exact to the fraction of a second on a time axis.
            self._control.set(f"{axis}AxisMinExact", low)
            self._control.set(f"{axis}AxisMaxExact", high)

    # ---- pictures ----
    def _draw(self):
        self._control.refresh()
        if not self._control.drawn():
            raise RuntimeError("the chart could not be drawn")

    def save(self, path, landscape=False):
        """Writes the chart by the file's extension: .png, .svg, .emf or .pdf (a printed A4 page)."""
        path = os.fspath(path)
        ext = os.path.splitext(path)[1].lower()
        self._draw()
        if ext == ".png":
            self._control.save_png(path)
        elif ext == ".svg":
            self._control.save_svg(path)
        elif ext == ".emf":
            self._control.save_emf(path)
        elif ext == ".pdf":
            self._control.save_pdf(path, landscape)
        else:
            raise ValueError(f"cannot tell the output kind of '{path}' (use .png, .svg, .emf or .pdf)")

    def to_png(self):
        """The chart as PNG bytes."""
        self._draw()
        return self._control.to_png()

    def _repr_png_(self):
        return self.to_png()

    def show(self, block=True):
        """Opens the chart in a graphctl view window (zoom, pan, select); waits for it unless block=False."""
        graphctl = os.environ.get("DED_GRAPHCTL", "graphctl")
        folder = tempfile.mkdtemp(prefix="ded-show-")
        data = os.path.join(folder, "chart.json")
        self._control.call("GraphicsStream", 0)
        rows = []
        for i, (xs, ys, style, _, _, _, _) in enumerate(self._series):
            rows.append([0.0 if i == 0 else 1.0] + xs.tolist())
            rows.append([_TAGS[style]] + [None if np.isnan(v) else v for v in ys.tolist()])
        import json
        with open(data, "w") as f:
            json.dump(rows, f)
        command = [graphctl, "view", data, "--type", "line"]
        title = self._control.get("Title")
        if title:
            command += ["--title", title]
        process = subprocess.Popen(command)
        if block:
            process.wait()
        return process
