"""The Python module as a user's script meets it: arrays of every kind in,
pictures read back by other programs, the control's members and events by
name, and clear errors for what cannot be charted."""

import os
import shutil
import struct
import subprocess
import zlib

import numpy as np
import pytest

import duzezevivadiroduv as ded

MISSING = -1e32


def store(chart):
    """The control's data store: group table and the X and Y rows, as registered."""
    return chart._control.inspect("GroupTable"), chart._control.inspect("XData"), chart._control.inspect("YData")


def png_pixels(data):
    """Width, height and RGB rows of a PNG, decoded here (8-bit RGB or RGBA, no interlace)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for r in range(height):
        line = raw[r * (stride + 1):(r + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            a = row[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + a) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + b) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(row[i:i + 3]) for i in range(0, stride, channels)])
        previous = row
    return width, height, rows


@pytest.mark.parametrize("dtype", [np.float64, np.float32, np.int8, np.int16, np.int32, np.int64, np.uint16])
def test_every_dtype_and_stride_gives_the_store_of_the_typed_registration(dtype):
    base = np.arange(40).astype(dtype)
    x, y = base[::2], base[::-3][:20] if base[::-3].size >= 20 else base[:20]
    y = (base[1::2] * 2).astype(dtype)
    chart = ded.Chart(300, 200)
    chart.line(x, y)
    reference = ded.Chart(300, 200)
    reference.RegisterData([[0.0] + [float(v) for v in x], [-2.0] + [float(v) for v in y]])
    assert store(chart) == store(reference)


def test_nan_is_a_gap_and_series_keep_their_own_x():
    chart = ded.Chart(300, 200)
    chart.line([0, 1, 2, 3], [1.0, np.nan, 3.0, 4.0], name="a")
    chart.scatter(np.array([10.0, 20.0]), np.array([5, 6]), name="b")
    table, xs, ys = store(chart)
    assert chart._control.inspect("SeriesCount") == 2 and chart._control.inspect("GroupCount") == 2
    assert ys[0][2] == MISSING and ys[0][3] == 3.0
    assert xs[1][0:2] == [10.0, 20.0], "the second group holds its own X values"


def test_saves_every_format_for_independent_readers(tmp_path):
    chart = ded.Chart(400, 300)
    x = np.linspace(0, 6, 200)
    chart.line(x, np.sin(x), name="signal", colour="#d03020", weight=2)
    chart.title("Saved from Python")
    chart.save(tmp_path / "c.png")
    width, height, rows = png_pixels((tmp_path / "c.png").read_bytes())
    assert (width, height) == (400, 300)
    assert sum(row.count((0xD0, 0x30, 0x20)) for row in rows) > 100, "the series in its colour"
    assert chart.to_png() == chart._repr_png_() and chart.to_png()[:4] == b"\x89PNG"

    chart.save(tmp_path / "c.pdf")
    text = subprocess.run(["pdftotext", str(tmp_path / "c.pdf"), "-"], capture_output=True, text=True).stdout
    assert "Saved from Python" in text
    chart.save(tmp_path / "c.emf")
    subprocess.run(["emf2svg-conv", "-i", str(tmp_path / "c.emf"), "-o", str(tmp_path / "c.svg")], check=True)
    assert "Saved from Python" in (tmp_path / "c.svg").read_text()
    chart.save(tmp_path / "own.svg")
    subprocess.run(["rsvg-convert", str(tmp_path / "own.svg"), "-o", str(tmp_path / "svg.png")], check=True)
    assert png_pixels((tmp_path / "svg.png").read_bytes())[:2] == (400, 300)
    assert ">Saved from Python</text>" in (tmp_path / "own.svg").read_text()
    with pytest.raises(ValueError, match="Cannot write the SVG file"):
        chart.save(tmp_path / "missing" / "c.svg")
    with pytest.raises(ValueError, match="output kind"):
        chart.save(tmp_path / "c.gif")


def test_members_by_name_and_events_to_callables():
    chart = ded.Chart(400, 300)
    assert "RegisterData" in ded.MEMBERS and "AutoTicks" in ded.MEMBERS and "PointSelected" in ded.EVENTS
    chart.Title = "By name"
    assert chart.Title == "By name"
    assert chart.set_pen_colour(17, 0) == (None, 17, 255), "a by-reference argument comes back"
    chart.line([0, 1, 2, 3], [0, 5, 2, 8])
    chart.Refresh()
    selected = []
    chart.on("PointSelected", lambda g, s, p: selected.append((g, s, p)))
    x, y = chart._control.data_to_twips(2, 2)
    chart._control.mouse("MouseDown", 1, 0, x, y)
    assert selected == [(1, 1, 3)]
    with pytest.raises(AttributeError):
        chart.NoSuchMember
    with pytest.raises(ValueError):
        chart.on("NoSuchEvent", print)


def test_errors_carry_the_controls_number_and_nothing_half_registered():
    chart = ded.Chart(300, 200)
    with pytest.raises(ded.ControlError) as e:
        chart.Font = None
    assert e.value.number == 91
    with pytest.raises(ded.ControlError) as e:
        chart.XAxisType = "linear"
    assert e.value.number == 13 and e.value.description

    chart.line([0, 1], [1, 2])
    for bad, error in [(([0, 1, 2], [1, 2]), ValueError), ((np.zeros((2, 2)), np.zeros((2, 2))), ValueError),
                       ((["a", "b"], [1, 2]), TypeError), (([1j, 2j], [1, 2]), TypeError),
                       (([np.nan, 1], [1, 2]), ValueError)]:
        with pytest.raises(error):
            chart.line(*bad)
        assert chart._control.inspect("SeriesCount") == 1, "a refused series registers nothing"
    with pytest.raises(ValueError, match="colour"):
        chart.line([0, 1], [1, 2], colour="reddish")
    assert chart._control.inspect("SeriesCount") == 1


@pytest.mark.skipif(not shutil.which("pdftoppm"), reason="poppler-utils")
def test_the_readme_example_runs(tmp_path):
    here = os.path.dirname(__file__)
    script = os.path.join(here, "..", "examples", "wave.py")
    subprocess.run(["/usr/bin/python3", script, str(tmp_path / "wave.png")], check=True)
    width, height, rows = png_pixels((tmp_path / "wave.png").read_bytes())
    assert (width, height) == (800, 500)


def test_datetimes_put_x_on_a_time_axis_to_the_second():
    import datetime
    chart = ded.Chart(600, 300)
    start = np.datetime64("2026-03-04T12:00:00")
    times = start + np.arange(120) * np.timedelta64(1, "s")
    chart.line(times, np.sin(np.arange(120) / 10))
    assert chart.XAxisType == 2
    epoch = 1772625600.0  # 2026-03-04T12:00:00Z
    chart.xaxis(range=(datetime.datetime(2026, 3, 4, 12, 0, 30, tzinfo=datetime.timezone.utc), epoch + 50.5))
    assert chart.XAxisMinExact == epoch + 30
    assert chart.XAxisMaxExact == epoch + 50.5
    # Python datetimes without a zone are UTC, as datetime64 values are.
    other = ded.Chart(600, 300)
    other.line([datetime.datetime(2026, 3, 4, 12), datetime.datetime(2026, 3, 4, 13)], [1, 2])
    other.Refresh()
    assert other.XAxisType == 2
    assert other.XAxisMinExact <= epoch < epoch + 3600 <= other.XAxisMaxExact < epoch + 2 * 3600
    with pytest.raises(ValueError):
        chart.line(np.array(["2026-03-04", "NaT"], dtype="datetime64[s]"), [1, 2])
