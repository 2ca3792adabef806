#!/usr/bin/env python3
"""Writes the standard-size files (data/sizes/*.std) from a size chart CSV.

The chart's columns are the measurement-file labels in file order, one row a
size; the files are byte for byte what the program itself writes.
usage: make-standard-sizes.py CHART.csv OUTDIR
"""
import csv
import pathlib
import struct
import sys

HEADER = "Quillmark Adult - Measurements"


def as_float32(text):
    # The record keeps 32-bit floats; write what the program would write back.
    return struct.unpack("<f", struct.pack("<f", float(text)))[0]


def main(chart, outdir):
    out = pathlib.Path(outdir)
    out.mkdir(parents=True, exist_ok=True)
    with open(chart, newline="") as f:
        rows = list(csv.reader(f))
    labels = rows[0][1:]
    if len(labels) != 31:
        sys.exit(f"expected 31 measurement columns, found {len(labels)}")
    for row in rows[1:]:
        lines = [HEADER]
        for label, value in zip(labels, row[1:]):
            lines += [label, "%f" % as_float32(value)]
        lines.append("END")
        (out / f"{row[0]}.std").write_bytes("\r\n".join(lines).encode("ascii"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
