#!/usr/bin/env python3
"""Builds data/BaseRingCores.txt from the ring-core facts in ring-cores.csv.

Every row becomes one record: "[name]", then OD, ID, H, Ae and le, one "key = value" line each,
and an empty line; Windows-1251, CR LF. Values take a decimal comma, as the catalogue writes them.

Usage: scripts/make-catalogue.py [CSV] [OUTPUT]
"""
import csv
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_CSV = ROOT / "scripts" / "catalogue-source" / "ring-cores.csv"
DEFAULT_OUT = ROOT / "data" / "BaseRingCores.txt"
KEYS = (("OD", "OD_mm"), ("ID", "ID_mm"), ("H", "H_mm"), ("Ae", "Ae_mm2"), ("le", "le_mm"))


def record(row):
    lines = [f"[{row['name']}]"]
    lines += [f"{key} = {row[column].strip().replace('.', ',')}" for key, column in KEYS]
    return "\r\n".join(lines) + "\r\n\r\n"


def main():
    source = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_CSV
    target = Path(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_OUT
    with source.open(encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    text = "".join(record(row) for row in rows)
    data = text.encode("cp1251")
    if len(data) > 99999:
        sys.exit(f"{target}: {len(data)} bytes, more than the catalogue's 99,999")
    target.write_bytes(data)
    print(f"{target}: {len(rows)} cores, {len(data)} bytes")


if __name__ == "__main__":
    main()
