#!/usr/bin/env python3
"""Independent figures for FitDesign in MaterialFitsTest.cpp: the worked example's inputs (20 µH,
24 V pulses, 12 V out, 10 A, 100 kHz, 7 A/mm², automatic wire, one ring 27.7 / 14.1 / 11.1 mm,
Ae 65.4 mm², le 63.5 mm) on fit materials, by the calculation's documented rules written anew
here: fit fraction, trapezoid B(H), ten turns passes, wire choice, layers, wire length, losses
and the five passes of the rise. Reads the coefficients from data/material-fits.csv.

Usage: tests/calc/fit_design_reference.py
"""
import csv
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MU0 = 1.2566370614359172
OERSTED = 79.5774715459
WIRES = [  # bare, insulated, area
    (0.063, 0.085, 0.003117), (0.071, 0.095, 0.003959), (0.08, 0.105, 0.005027), (0.09, 0.117, 0.006362),
    (0.1, 0.129, 0.007854), (0.112, 0.143, 0.009852), (0.12, 0.153, 0.01131), (0.125, 0.159, 0.012272),
    (0.13, 0.165, 0.013273), (0.14, 0.176, 0.015394), (0.15, 0.19, 0.01767), (0.16, 0.199, 0.0201),
    (0.17, 0.21, 0.022698), (0.18, 0.222, 0.025447), (0.19, 0.234, 0.028353), (0.2, 0.245, 0.031416),
    (0.21, 0.258, 0.034636), (0.224, 0.272, 0.039408), (0.236, 0.285, 0.043743), (0.25, 0.301, 0.049087),
    (0.265, 0.319, 0.055154), (0.28, 0.334, 0.061575), (0.3, 0.355, 0.070686), (0.315, 0.371, 0.077931),
    (0.335, 0.393, 0.088141), (0.355, 0.414, 0.09898), (0.38, 0.441, 0.113411), (0.4, 0.462, 0.125664),
    (0.425, 0.489, 0.141862), (0.45, 0.516, 0.159043), (0.475, 0.543, 0.177205), (0.5, 0.569, 0.196349),
    (0.53, 0.601, 0.220618), (0.56, 0.632, 0.2463), (0.6, 0.676, 0.282743), (0.63, 0.706, 0.311724),
    (0.67, 0.749, 0.352565), (0.69, 0.77, 0.373928), (0.71, 0.79, 0.395919), (0.75, 0.832, 0.441786),
    (0.77, 0.854, 0.465662), (0.8, 0.885, 0.502655), (0.83, 0.916, 0.54106), (0.85, 0.937, 0.56745),
    (0.9, 0.99, 0.636172), (0.93, 1.02, 0.67929), (0.95, 1.041, 0.708821), (1.0, 1.093, 0.785398),
    (1.06, 1.155, 0.882473), (1.08, 1.176, 0.916088), (1.12, 1.217, 0.985203), (1.18, 1.279, 1.093588),
    (1.25, 1.351, 1.227184), (1.32, 1.423, 1.368477), (1.4, 1.506, 1.53938), (1.45, 1.557, 1.651299),
    (1.5, 1.608, 1.767146),
]


def fraction(m, H):
    if H > 25600:
        raise ValueError("field beyond the curve")
    return 1 / (m["a"] + m["b"] * (H / OERSTED) ** m["c"]) / 100


def loss_density(m, B, F):
    if m["form"] == "power":
        return m["la"] * B ** m["lb"] * F ** m["lc"]
    Bg, f = 1e4 * B, 1000 * F
    return f / (m["la"] / Bg**3 + m["lb"] / Bg**2.3 + m["lc"] / Bg**1.65) + m["ld"] * Bg**2 * f**2


def design(m, L=20.0, Uimp=24.0, Udc=12.0, Inom=10.0, F=100.0, j=7.0, OD=27.7, ID=14.1, H=11.1, Ae=65.4, le=63.5,
           scale=1.0, Ta=25.0, turns=None, wire=None):
    """turns and wire (bare diameter, strands) given: a corner of the built design, mui scaled."""
    mui = m["mui"] * scale
    bh = [0.0]
    y_prev = MU0 * mui
    for k in range(1, 257):
        y = MU0 * mui * fraction(m, 100.0 * k)
        bh.append(bh[-1] + (y + y_prev) / 2 * 1e-4)
        y_prev = y
    duty = Udc / Uimp
    ton = duty / F * 1000
    Vus = (Uimp - Udc) * ton
    AL0 = MU0 * mui * Ae / le / 1000
    AL = AL0
    for _ in range(10 if turns is None else 0):
        N = math.ceil(math.sqrt(L / AL))
        Hm = N * Inom / le * 1000
        AL = MU0 * mui * fraction(m, Hm) * Ae / le / 1000
    N = turns or N
    Hm = N * Inom / le * 1000
    mue = mui * fraction(m, Hm)
    AL = MU0 * mue * Ae / le / 1000
    Lnom = AL * N * N
    dI = Vus / Lnom
    Ipk = Inom + dI / 2
    Hpk = Ipk * N / le * 1000
    Bmax = bh[int(Hpk / 100)]
    Bac = Vus / Ae / N * 0.5
    Pv = loss_density(m, Bac, F)

    delta = 2.0871 / math.sqrt(F)
    I1 = Inom - dI / 2
    Irms = math.sqrt(I1 * I1 + I1 * dI + dI * dI / 3)
    Iac = math.sqrt(1 / 3) * dI / 2
    Sreq = (Irms + Iac) / j
    mult = Sreq / 1.767146 if Sreq > 1.767146 else 1.0
    while wire is not None:
        dw, strands = wire
        _, ins, Sstrand = next(w for w in WIRES if w[0] == dw)
        break
    while wire is None:
        strands = math.ceil(mult)
        a = Sreq / strands
        row = next((i for i, w in enumerate(WIRES) if w[2] > a), len(WIRES) - 1)
        dw, ins, Sstrand = WIRES[row]
        Seff = math.pi * (dw * delta - delta * delta)
        if strands * Seff < Iac / j:
            mult = Iac / j / Seff
            continue
        break
    dpitch = 1.15 * ins
    layers = [(0, 2 * H + OD - ID)]
    Df = ID
    layer = 1
    while dpitch <= Df:
        if Df >= 2 * dpitch:
            turns = int(math.pi / math.asin(dpitch / (Df - dpitch)))
            length = layers[-1][1] + (4 if layer % 2 else 2) * dpitch
        elif dpitch < Df:
            turns, length = 1, layers[-1][1] + 2 * dpitch
        else:
            turns, length = 0, 0
        layers.append((turns, length))
        layer += 1
        Df -= 2 * dpitch
    passes = strands * N
    assert passes <= sum(t for t, _ in layers)
    R, layer, total, Df = passes, 1, 0.0, ID
    while R > layers[layer][0]:
        total += layers[layer][0] * layers[layer][1]
        R -= layers[layer][0]
        layer += 1
        Df -= 2 * dpitch
    lw = (total + R * layers[layer][1]) / strands / 1000
    if R > 1:
        W = ID**2 - Df**2 + R * (Df**2 - (Df - 2 * dpitch) ** 2) / layers[layer][0]
    else:
        W = ID**2 - Df**2 + dpitch**2
    Awind = math.pi / 4 * W
    Dout = math.sqrt(OD**2 + 4 * Awind / math.pi)
    Hout = H + 2 * Awind / (math.pi * OD)
    Ssurf = math.pi * (Dout * Hout + Dout**2 / 2) / 100
    Ve = Ae * le / 1000
    Pcore = Pv * Ve / 1000
    dT = 0.0
    for _ in range(5):
        Rw = 0.0175 * lw * (1 + 0.00428 * (dT + Ta - 20)) / Sstrand / strands
        Pwind = Rw * Irms * Irms
        Ptot = Pcore + Pwind
        dT = (1000 * Ptot / Ssurf) ** 0.833
    return dict(N=N, Lnom=Lnom, Bmax=Bmax, Pcore=Pcore, Pwind=Pwind, dT=dT, dw=dw, strands=strands)


def fit_rows():
    """The rows of data/material-fits.csv by name."""
    with (ROOT / "data" / "material-fits.csv").open(encoding="utf-8", newline="") as f:
        return {r["name"]: r for r in csv.DictReader(f)}


def material(r):
    """A row's bias and loss fit as design() takes it."""
    return dict(mui=float(r["mu_i"]), a=float(r["bias_a"]), b=float(r["bias_b"]), c=float(r["bias_c"]),
                form=r["loss_form"], la=float(r["loss_a"]), lb=float(r["loss_b"]), lc=float(r["loss_c"]),
                ld=float(r["loss_d"] or 0))


def main():
    rows = fit_rows()
    for name in ("Kool Mu MAX 60u Magnetics", "Mix -26 Micrometals"):
        m = material(rows[name])
        print(name, {k: (round(v, 9) if isinstance(v, float) else v) for k, v in design(m).items()})


if __name__ == "__main__":
    main()
