#!/usr/bin/env python3
"""Independent figures for the hot core of the operating range in OperatingRangeTest.cpp: the worked
example (20 µH, 24 V pulses, 12 V out, 10 A, 100 kHz, one ring 27.7 / 14.1 / 11.1 mm) on fit
materials from 20 to 30 V and 5 to 12 A at ±8 % in 40 °C air. Each corner is the built design (its
turns and wire) worked anew by fit_design_reference.py; the core temperature is Ta + dT, the factor
kT = 1 + Δµ/µ(T) from the maker's temperature fit, and L(T) the inductance at the corner's current
with mui · scale · kT.

Usage: tests/analysis/hot_core_reference.py
"""
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "calc"))
from fit_design_reference import MU0, design, fit_rows, fraction, material  # noqa: E402

AE, LE, TA, LREQ = 65.4, 63.5, 40.0, 20.0


def k_t(r, T):
    form = r["temp_form"]
    a, b, c, d, e = (float(r["temp_" + x] or 0) for x in "abcde")
    if form == "poly4":
        return 1 + a + b * T + c * T**2 + d * T**3 + e * T**4
    if form == "ratio2":
        return 1 + (a + c * T + e * T * T) / (1 + b * T + d * T * T) / 100
    if form == "ppm":
        return 1 + a * 1e-6 * (T - 25)
    return None


def main():
    rows = fit_rows()
    for name in ("Mix -26 Micrometals", "Kool Mu 60u Magnetics"):
        r = rows[name]
        m = material(r)
        built = design(m)
        print(name, "N", built["N"], "wire", built["dw"], built["strands"])
        ratios = []
        for i in range(12):
            Uimp, I, scale = (20.0, 30.0)[i // 6], (5.0, 12.0)[i % 6 // 3], (0.92, 1.0, 1.08)[i % 3]
            c = design(m, Uimp=Uimp, Inom=I, scale=scale, Ta=TA, turns=built["N"], wire=(built["dw"], built["strands"]))
            T = TA + c["dT"]
            kT = k_t(r, T)
            N = built["N"]
            L_T = MU0 * m["mui"] * scale * kT * fraction(m, N * I / LE * 1000) * AE / LE / 1000 * N * N
            ratios.append(L_T / LREQ)
            print(f"  corner {i}: L {c['Lnom']:.9f} T_core {T:.9f} kT {kT:.12f} L_T {L_T:.9f} L_T/Lreq {L_T / LREQ:.9f}")
        print("  governing inductance (hot):", min(range(12), key=lambda i: (ratios[i], i)))


if __name__ == "__main__":
    main()
