"""The README's example: a damped wave and its envelope, saved as a PNG."""
import sys

import numpy as np
import duzezevivadiroduv as ded

t = np.linspace(0, 20, 2000)
chart = ded.Chart(800, 500)
chart.line(t, np.exp(-t / 8) * np.sin(t), name="signal")
chart.line(t, np.exp(-t / 8), name="envelope", colour="#d03020")
chart.title("A damped wave"); chart.xlabel("time (s)"); chart.ylabel("volts")
chart.save(sys.argv[1] if len(sys.argv) > 1 else "wave.png")
