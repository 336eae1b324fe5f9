"""Charts from NumPy arrays with the DuzezEvivaDiroduv chart control.

    import numpy as np
    import duzezevivadiroduv as ded

    x = np.linspace(0, 10, 500)
    chart = ded.Chart(800, 500)
    chart.line(x, np.sin(x), name="sine")
    chart.title("A wave")
    chart.save("wave.png")

Every member of the control is reachable by its name as well
(chart.Title = "...", chart.XAxisType = 1, chart.RegisterData(rows)), and
its events call Python functions (chart.on("PointSelected", f)).
"""

from .chart import Chart
from .errors import ControlError
from ._core import EVENTS, MEMBERS

__all__ = ["Chart", "ControlError", "MEMBERS", "EVENTS"]
