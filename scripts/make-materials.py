#!/usr/bin/env python3
"""Builds src/calc/MaterialFits.cpp from the makers' curve fits in data/material-fits.csv.

Every row becomes one MaterialFitRow in the order of the file. Numbers are written as the CSV
spells them, so that the compiler reads each to the same double as any reader of the CSV; an
empty Bsat or Curie temperature becomes kUnknown, an empty coefficient 0.

Usage: scripts/make-materials.py [CSV] [OUTPUT]
"""
import csv
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_CSV = ROOT / "data" / "material-fits.csv"
DEFAULT_OUT = ROOT / "src" / "calc" / "MaterialFits.cpp"

TEMPERATURE_FORMS = {
    "": "TemperatureForm::None",
    "poly4": "TemperatureForm::Poly4",
    "ratio2": "TemperatureForm::Ratio2",
    "ppm": "TemperatureForm::Ppm",
}

HEADER = """\
// Made by scripts/make-materials.py from data/material-fits.csv: change the CSV and run the script.
#include "calc/MaterialFits.h"

namespace {

constexpr LossKind kPower = LossKind::PowerLaw;
constexpr LossKind kFourTerm = LossKind::FourTermGaussHertz;

constexpr MaterialFitRow kRows[] = {
"""


def text(value):
    if not value.isascii() or '"' in value or "\\" in value:
        sys.exit(f"{value!r}: a name must be plain ASCII without quotes")
    return f'u"{value}"'


def number(value, unknown="0"):
    value = value.strip()
    if not value:
        return unknown
    float(value)  # refuses what is no number
    return value


def row_source(row):
    loss = {"power": "kPower", "four-term": "kFourTerm"}[row["loss_form"]]
    temperature = TEMPERATURE_FORMS[row["temp_form"]]
    fields = [
        text(row["name"]),
        text(row["maker"]),
        text(row["family"]),
        number(row["mu_i"]),
        "{" + ", ".join(number(row[k]) for k in ("bias_a", "bias_b", "bias_c")) + "}",
        loss,
        "{" + ", ".join(number(row[k]) for k in ("loss_a", "loss_b", "loss_c", "loss_d")) + "}",
        number(row["Bsat_T"], "kUnknown"),
        number(row["curie_C"], "kUnknown"),
        temperature,
        "{" + ", ".join(number(row[k]) for k in ("temp_a", "temp_b", "temp_c", "temp_d", "temp_e")) + "}",
        text(row["source"]),
    ]
    return "    {" + ", ".join(fields[:4]) + ",\n     " + ", ".join(fields[4:9]) + ",\n     " + ", ".join(fields[9:]) + "},\n"


def main():
    source = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_CSV
    target = Path(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_OUT
    with source.open(encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    body = "".join(row_source(row) for row in rows)
    out = HEADER + body + "};\n\n}  // namespace\n\n"
    out += "std::span<const MaterialFitRow> MaterialFitRows() { return kRows; }\n"
    target.write_text(out, encoding="utf-8", newline="\n")
    print(f"{target}: {len(rows)} materials")


if __name__ == "__main__":
    main()
