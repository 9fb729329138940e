#!/usr/bin/env python3
"""The winding's loss at the switching frequency, worked out apart from the program.

Two designs from their inputs alone: the main window's default buck choke and the PFC window's
default boost choke. Everything is recomputed here from the rules of the calculation (turns under
bias, ripple, wire, layers, wire length, surface, five-pass thermal loop) and then the AC part:
Dowell's factor at each harmonic of the triangular ripple, evaluated in 50-digit arithmetic
(mpmath), the effective square current and the same thermal loop with it.

The printed figures are the expected values of AcWindingTest, StrandsTableTest and
PfcAcWindingTest. Run:

    python3 tests/calc/ac_winding_reference.py

It also prints the same figures with 20,000 harmonics instead of 100, to show what the
truncation leaves out.
"""

import math

import mpmath

mpmath.mp.dps = 50

PI = math.pi
MU0 = 1.2566370614359172  # µH/m

# Bias curves (fraction of mui at 0, 100, 200, ... 25600 A/m) and loss laws of the two materials.
MATERIALS = {
    "125u": dict(mui=125, frac=[1, 0.985, 0.978, 0.954, 0.898, 0.756, 0.505, 0.27, 0.146, 0],
                 loss=(91.58, 2.2, 1.63)),
    "60u": dict(mui=60, frac=[1, 0.993, 0.987, 0.98, 0.959, 0.906, 0.794, 0.558, 0.305, 0.122],
                loss=(193, 2.01, 1.29)),
}

# Rows of the wire table: bare, insulated, area.
WIRES = [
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
    (0.9, 0.99, 0.636172), (0.93, 1.02, 0.67929), (0.95, 1.041, 0.708821), (1, 1.093, 0.785398),
    (1.06, 1.155, 0.882473), (1.08, 1.176, 0.916088), (1.12, 1.217, 0.985203), (1.18, 1.279, 1.093588),
    (1.25, 1.351, 1.227184), (1.32, 1.423, 1.368477), (1.4, 1.506, 1.53938), (1.45, 1.557, 1.651299),
    (1.5, 1.608, 1.767146),
]

# The ring "D 27,69".
OD, ID, H, AE, LE = 27.69, 14.1, 11.94, 65.4, 63.5


def fraction(mat, h):
    f = mat["frac"]
    if h < 100:
        return f[0] - (f[0] - f[1]) * h / 100
    k = int(math.log2(h / 99.999999999999))
    i = k + 1
    if i > 8 or f[i + 1] == 0:
        raise ValueError("field beyond the curve")
    return f[i] - (f[i] - f[i + 1]) * math.log2(h / (100 * 2 ** k))


def al_at(mat, mu_fraction, ae):
    return MU0 * mat["mui"] * mu_fraction * ae / LE / 1000


def turns(mat, ae, L, ibias):
    al = al_at(mat, 1.0, ae)
    for _ in range(10):
        n = math.ceil(math.sqrt(L / al))
        al = al_at(mat, fraction(mat, n * ibias / LE * 1000), ae)
    return n


def loss_density(mat, bac, f_khz):
    a, b, c = mat["loss"]
    return a * bac ** b * f_khz ** c


def choose_wire(sreq, iac, j, delta):
    """The automatic wire: as few strands as the largest wire allows, thinner while the skin fails."""
    m = sreq / 1.767146 if sreq > 1.767146 else 1.0
    while True:
        strands = math.ceil(m)
        a = sreq / strands
        row = next((r for r, w in enumerate(WIRES) if w[2] > a), len(WIRES) - 1)
        d = WIRES[row][0]
        seff = PI * (d * delta - delta * delta)
        if strands * seff < iac / j:
            m = iac / j / seff
            continue
        return row, strands


def layers(pitch):
    """Turns and turn length of each layer from the window's edge."""
    rows = []
    df = ID
    length = 2 * H + OD - ID
    layer = 1
    while pitch <= df:
        if df >= 2 * pitch:
            t = int(PI / math.asin(pitch / (df - pitch)))
            length += (4 if layer % 2 == 1 else 2) * pitch
        elif pitch < df:
            t = 1
            length += 2 * pitch
        else:
            t, length = 0, 0
        rows.append((t, length))
        df -= 2 * pitch
        layer += 1
    return rows


def winding(passes, strands, pitch):
    """Strand length (m), cooling surface (cm²) and the layers the passes fill."""
    rows = layers(pitch)
    r, layer, total, df = passes, 0, 0.0, ID
    while r > rows[layer][0]:
        total += rows[layer][0] * rows[layer][1]
        r -= rows[layer][0]
        layer += 1
        df -= 2 * pitch
    lw = (total + r * rows[layer][1]) / strands / 1000
    if r > 1:
        w = ID ** 2 - df ** 2 + r * (df ** 2 - (df - 2 * pitch) ** 2) / rows[layer][0]
    else:
        w = ID ** 2 - df ** 2 + pitch ** 2
    awind = PI / 4 * w
    dout = math.sqrt(OD ** 2 + 4 * awind / PI)
    hout = H + 2 * awind / (PI * OD)
    ssurf = PI * (dout * hout + dout ** 2 / 2) / 100
    return lw, ssurf, layer + 1


def thermal(pcore, lw, area, strands, ssurf, i2):
    dt = 0.0
    for _ in range(5):
        rw = 0.0175 * lw * (1 + 0.00428 * (dt + 25 - 20)) / area / strands
        pwind = rw * i2
        ptot = pcore + pwind
        dt = (1000 * ptot / ssurf) ** 0.833
    return pwind, ptot, dt


def dowell(delta, m):
    x = mpmath.mpf(delta)
    first = (mpmath.sinh(2 * x) + mpmath.sin(2 * x)) / (mpmath.cosh(2 * x) - mpmath.cos(2 * x))
    second = (mpmath.sinh(x) - mpmath.sin(x)) / (mpmath.cosh(x) + mpmath.cos(x))
    return x * (first + mpmath.mpf(2 * (m * m - 1)) / 3 * second)


def factors(d, pitch, f_khz, m, harmonics):
    out = []
    for n in range(1, harmonics + 1):
        skin = 2.0871 / math.sqrt(n * f_khz)
        delta = (PI / 4) ** 0.75 * (d / skin) * math.sqrt(d / pitch)
        out.append(dowell(delta, m))
    return out


def ripple_power(fr, di, duty):
    """Sum over the harmonics of Fr·An²/2, An the n-th amplitude of the triangle."""
    total = mpmath.mpf(0)
    for n, f in enumerate(fr, start=1):
        an = mpmath.mpf(di) * abs(mpmath.sin(n * mpmath.pi * duty)) / (mpmath.pi ** 2 * n * n * duty * (1 - duty))
        total += f * an * an / 2
    return total


def wanted_strands(d, sreq, iac, j, delta):
    """The wanted-diameter rule: copper at the density, the skin layer for the ripple, 10 % leeway."""
    area = PI * d * d / 4
    seff = PI * (d * delta - delta * delta) if d > 2 * delta else area
    m = max(sreq / area, iac / j / seff, 1.0)
    whole = int(m)
    return whole + 1 if m / whole > 1.1 else whole


def main_design(harmonics, wanted=None):
    mat = MATERIALS["125u"]
    F, j, L, Uimp, Udc, Inom = 100.0, 7.0, 20.0, 24.0, 12.0, 10.0
    duty = Udc / Uimp
    vus = (Uimp - Udc) * duty / F * 1000
    n = turns(mat, AE, L, Inom)
    lnom = al_at(mat, fraction(mat, n * Inom / LE * 1000), AE) * n * n
    di = vus / lnom
    bac = vus / AE / n * 0.5
    pcore = loss_density(mat, bac, F) * AE * LE / 1000 / 1000
    valley = Inom - di / 2
    irms = math.sqrt(valley ** 2 + valley * di + di ** 2 / 3)
    iac = math.sqrt(1 / 3) * di / 2
    row, strands = choose_wire((irms + iac) / j, iac, j, 2.0871 / math.sqrt(F))
    if wanted is not None:
        row = wanted
        strands = wanted_strands(WIRES[row][0], (irms + iac) / j, iac, j, 2.0871 / math.sqrt(F))
    d, ins, area = WIRES[row]
    pitch = 1.15 * ins
    lw, ssurf, m = winding(n * strands, strands, pitch)
    dc = thermal(pcore, lw, area, strands, ssurf, irms ** 2)
    fr = factors(d, pitch, F, m, harmonics)
    ieff2 = Inom ** 2 + ripple_power(fr, di, duty)
    ac = thermal(pcore, lw, area, strands, ssurf, float(ieff2))
    return dict(N=n, d=d, strands=strands, layers=m, dI=di, duty=duty, Fr1=float(fr[0]),
                Pwind=dc[0], Ptot=dc[1], dT=dc[2], Pwind_ac=ac[0], Ptot_ac=ac[1], dT_ac=ac[2])


def pfc_design(harmonics):
    mat = MATERIALS["60u"]
    stack = 3
    ae = AE * stack
    ve = ae * LE / 1000
    vmin, vmax, vout, pout, eff, F, ripple, j = 85.0, 265.0, 400.0, 300.0, 95.0, 100.0, 30.0, 7.0
    samples = 360

    def line_current(vac):
        return pout / (eff / 100 * vac)

    ipk_low = math.sqrt(2) * line_current(vmin)
    v_crest = math.sqrt(2) * vmin
    d_crest = 1 - v_crest / vout
    lreq = v_crest * d_crest * 1000 / F / (ripple / 100 * ipk_low)
    n = turns(mat, ae, lreq, ipk_low)

    def sweep(vac):
        ipk = math.sqrt(2) * line_current(vac)
        points = []
        for k in range(samples):
            s = math.sin((k + 0.5) * PI / samples)
            v, i = math.sqrt(2) * vac * s, ipk * s
            duty = 1 - v / vout
            vus = v * duty * 1000 / F
            di = vus / (al_at(mat, fraction(mat, n * i / LE * 1000), ae) * n * n)
            pv = loss_density(mat, vus / ae / n * 0.5, F)
            points.append((i, duty, di, pv))
        irms = math.sqrt(sum(i * i + di * di / 12 for i, _, di, _ in points) / samples)
        iac = math.sqrt(sum(di * di / 12 for _, _, di, _ in points) / samples)
        pcore = sum(pv for *_, pv in points) / samples * ve / 1000
        return points, irms, iac, pcore

    low, high = sweep(vmin), sweep(vmax)
    row, strands = choose_wire((low[1] + low[2]) / j, low[2], j, 2.0871 / math.sqrt(F))
    d, ins, area = WIRES[row]
    pitch = 1.15 * ins
    lw, ssurf, m = winding(n * strands, strands, pitch)
    fr = factors(d, pitch, F, m, harmonics)
    out = dict(N=n, d=d, strands=strands, layers=m, Fr1=float(fr[0]))
    for name, (points, irms, _, pcore) in (("low", low), ("high", high)):
        dc = thermal(pcore, lw, area, strands, ssurf, irms ** 2)
        ieff2 = sum(i * i + ripple_power(fr, di, duty) for i, duty, di, _ in points) / samples
        ac = thermal(pcore, lw, area, strands, ssurf, float(ieff2))
        out[name] = dict(Pwind=dc[0], Ptot=dc[1], dT=dc[2], Pwind_ac=ac[0], Ptot_ac=ac[1], dT_ac=ac[2])
    return out


def worked_example_corner():
    """Corner 9 of the worked example's range (30 V, 12 A, µ −8 %, 40 °C): 19 turns of 1.45 mm in one
    layer on the ring 27.7 / 14.1 / 11.1, with the corner's ripple, duty and core loss as the range
    test works them by hand (dI 4.077076 A, D 0.4, Pcore 1.595553 W)."""
    global OD, H
    saved = OD, H
    OD, H = 27.7, 11.1
    try:
        d, ins, area = WIRES[55]
        pitch = 1.15 * ins
        lw, ssurf, m = winding(19, 1, pitch)
        i, di, duty, pcore = 12.0, 4.077076, 0.4, 1.595553

        def thermal_at(ta, i2):
            dt = 0.0
            for _ in range(5):
                rw = 0.0175 * lw * (1 + 0.00428 * (dt + ta - 20)) / area
                pwind = rw * i2
                dt = (1000 * (pcore + pwind) / ssurf) ** 0.833
            return pwind, pcore + pwind, dt

        fr = factors(d, pitch, 100.0, m, 100)
        dc = thermal_at(40.0, i * i + di * di / 12)
        ac = thermal_at(40.0, float(i * i + ripple_power(fr, di, duty)))
        return dict(layers=m, Pwind=dc[0], Pwind_ac=ac[0], Ptot_ac=ac[1], dT_ac=ac[2])
    finally:
        OD, H = saved


def show(title, figures):
    print(title)
    for key, value in figures.items():
        print(f"  {key:10} {value!r}")


if __name__ == "__main__":
    show("Default design, 100 harmonics", main_design(100))
    show("Default design, 20000 harmonics", main_design(20000))
    show("Default design wound with 1.32 mm (row 53) by the wanted-diameter rule", main_design(100, wanted=53))
    show("Worked example, range corner 9 at 40 °C", worked_example_corner())
    pfc = pfc_design(100)
    show("PFC defaults, 100 harmonics", {k: v for k, v in pfc.items() if k not in ("low", "high")})
    show("  low line", pfc["low"])
    show("  high line", pfc["high"])
