#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (fuzz/corpus/) from the standard
sizes: for drafting, every size through every routine and the extreme
records; a small group file; a few measurement files beside the standard
sizes, which tools/fuzz adds itself.

The drafting input is laid out as fuzz/DraftFuzzer.cpp describes; the slots
of the measurement-file labels are read from the reader's own table.
usage: make-fuzz-corpus.py [TOP]   (TOP: the repository, by default this one's)
"""
import hashlib
import math
import pathlib
import re
import shutil
import struct
import sys

EXTREMES = [0.0, -5.0, 1e-30, 1e30, -1e30, 1e21, -1e21, math.inf, -math.inf, math.nan]
EXTREME_BASES = ["woman12", "man40"]
SLOTS = 33
MODES = 4  # preview, printer, capture, DXF recording


def file_slots(top):
    """The record slot of each value line of a measurement file, in order."""
    source = (top / "measure" / "MeasurementFile.cpp").read_text()
    slots = [int(s) for s in re.findall(r'\{"[^"]*", (\d+)\}', source)]
    if len(slots) != 31:
        sys.exit(f"expected 31 fields in the reader's table, found {len(slots)}")
    return slots


def read_size(path, slots):
    """The 33 slots of a standard size (slots not in the file stay 0)."""
    lines = path.read_bytes().decode("ascii").split("\r\n")
    values = [0.0] * SLOTS
    for i, slot in enumerate(slots):
        values[slot] = float(lines[2 + 2 * i])
    return values


def draft_input(values, routine, mode):
    # Scale 100 (stored as scale - 1), the default seam allowance; the
    # arguments and variables are left out, so they take their defaults.
    return struct.pack("<33fBBHf", *values, routine, mode, 99, 0.625)


def write(folder, data):
    # Named by content, as libFuzzer names what it finds.
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def group_record(name, values):
    return name.encode("ascii").ljust(23, b"\0") + struct.pack("<33f", *values)


def main(top):
    sizes_dir = top / "data" / "sizes"
    out = top / "fuzz" / "corpus"
    slots = file_slots(top)
    routines = len(re.findall(r'^\s*\{"Draft\w+",', (top / "draft" / "Routines.cpp").read_text(), re.M))
    if routines == 0:
        sys.exit("no routines found in draft/Routines.cpp")
    sizes = {p.stem: read_size(p, slots) for p in sorted(sizes_dir.glob("*.std"))}

    for name in ("draft", "group_file", "measurement_file"):
        shutil.rmtree(out / name, ignore_errors=True)
        (out / name).mkdir(parents=True)

    draft = out / "draft"
    n = 0
    for values in sizes.values():
        for routine in range(routines):
            write(draft, draft_input(values, routine, n % MODES))
            n += 1
    # Each measurement of the file in turn at each extreme, the routines
    # taking turns so that every routine meets every kind of extreme.
    for base in EXTREME_BASES:
        for slot in slots:
            for extreme in EXTREMES:
                values = list(sizes[base])
                values[slot] = extreme
                write(draft, draft_input(values, n % routines, n % MODES))
                n += 1

    # Pick the second name; a deleted record, an unnamed one, a name used
    # twice and a partial record at the end.
    group = bytes([1]) + b"".join([
        group_record("Ann", sizes["woman12"]),
        group_record("*Bea", sizes["woman10"]),
        group_record("", sizes["woman14"]),
        group_record("Cy", sizes["man40"]),
        group_record("Ann", sizes["woman8"]),
    ]) + b"partial"
    write(out / "group_file", group)

    woman12 = (sizes_dir / "woman12.std").read_bytes()
    measurement = out / "measurement_file"
    write(measurement, woman12.replace(b"\r\n", b"\n"))
    text = woman12.decode("ascii").split("\r\n")
    for i, value in zip(range(2, 64, 2), ["1e30", "-1E-30", "+.5", "  7.", "1e999", "-0", "12abc"]):
        text[i] = value
    write(measurement, "\r\n".join(text).encode("ascii"))


if __name__ == "__main__":
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    main(pathlib.Path(sys.argv[1] if len(sys.argv) == 2 else pathlib.Path(__file__).parent.parent).resolve())
