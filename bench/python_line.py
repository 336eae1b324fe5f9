"""chart.line(x, y) + save('x.png') of 1,000,000 points from NumPy against
matplotlib's plot + savefig of the same arrays at the same size (Agg), and
the registration of 10,000,000 points against numpy.copy of the same arrays;
medians of a few runs in one process, with the ratios.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_line.py
"""
import os
import statistics
import tempfile
import time

import numpy as np

import duzezevivadiroduv as ded


def median_seconds(f, runs=5):
    """The median after one warm-up run (which pays for first-touched memory)."""
    f()
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        f()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    folder = tempfile.mkdtemp(prefix="ded-pybench-")
    n = 1_000_000
    x = np.arange(n, dtype=np.float64)
    y = np.sin(x * 0.001) * 1000 + (np.arange(n) % 97)

    def ours():
        chart = ded.Chart(800, 600)
        chart.line(x, y)
        chart.save(os.path.join(folder, "ours.png"))

    ours_s = median_seconds(ours)
    print(f"ours: line + save of {n} points: {ours_s * 1000:.1f} ms")
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt

        def theirs():
            fig = plt.figure(figsize=(8, 6), dpi=100)
            plt.plot(x, y)
            fig.savefig(os.path.join(folder, "mpl.png"))
            plt.close(fig)

        mpl_s = median_seconds(theirs)
        print(f"matplotlib: plot + savefig: {mpl_s * 1000:.1f} ms")
        print(f"ours / matplotlib: {ours_s / mpl_s:.2f} (target at most 0.25)")
    except ImportError:
        print("matplotlib is not installed (apt-get install python3-matplotlib): no comparison")

    big = 10_000_000
    bx = np.arange(big, dtype=np.float64)
    by = np.cos(bx * 1e-6)
    chart = ded.Chart(800, 600)
    reg_s = median_seconds(lambda: chart._control.register_rows([(0.0, bx), (-2.0, by)]), runs=5)
    copy_s = median_seconds(lambda: (np.copy(bx), np.copy(by)), runs=5)
    print(f"registration of {big} points: {reg_s * 1000:.1f} ms, numpy.copy: {copy_s * 1000:.1f} ms, "
          f"ratio {reg_s / copy_s:.2f} (target at most 2)")


if __name__ == "__main__":
    main()
