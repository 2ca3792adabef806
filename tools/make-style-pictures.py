#!/usr/bin/env python3
"""Draws data/pictures/slo*.svg, the slopers view's style pictures: each piece
as the drafting routine draws it for the woman12 standard size, as a flat
sketch (every line in one weight, no labels), from the line segments the
drafter records for DXF.

Usage: tools/make-style-pictures.py [BUILD_DIR]   (default: build)
"""
import pathlib
import subprocess
import sys
import tempfile

TOP = pathlib.Path(__file__).resolve().parent.parent

# Picture stem -> routine and its style code, as the slopers view drafts them.
PIECES = {}
for id_ in (801, 802, *range(806, 817)):
    PIECES[f"slo{id_}"] = ("DraftFrontBodice", id_ - 800)
PIECES["slo832"] = ("DraftFrontBodice", 17)
PIECES["slo833"] = ("DraftFrontBodice", 18)
for id_ in range(803, 806):
    PIECES[f"slo{id_}"] = ("DraftFrontNecklineVariant", id_ - 800)
for id_ in (901, 902, *range(906, 911)):
    PIECES[f"slo{id_}"] = ("DraftBackBodice", id_ - 800)
for id_ in range(903, 906):
    PIECES[f"slo{id_}"] = ("DraftBackNecklineVariant", id_ - 800)
PIECES["slo601"] = ("DraftBasicSleeve", None)
for id_ in range(602, 605):
    PIECES[f"slo{id_}"] = ("DraftGarmentSleeve", id_)
for id_ in range(401, 404):
    PIECES[f"slo{id_}"] = ("DraftSkirtFront", id_)
for id_ in range(411, 414):
    PIECES[f"slo{id_}"] = ("DraftSkirtBack", id_)

# The skirts are drafted lying on their side, the front's waist to the right
# and the back's to the left; their pictures stand them up, waist at the top.
STAND_UP = {
    "DraftSkirtFront": lambda x, y: (-y, x),
    "DraftSkirtBack": lambda x, y: (y, -x),
}

SIZE = 160      # the picture's square, in its own units
MARGIN = 8
STROKE = 1.6    # one line weight for every picture


def segments(drafter, routine, code, work):
    out = work / f"{routine}-{code}.dat"
    args = [str(drafter), "--measurements", str(TOP / "data/sizes/woman12.std"),
            "--routine", routine, "--out", str(out)]
    if code is not None:
        args += ["--args", str(code)]
    subprocess.run(args, check=True, stderr=subprocess.DEVNULL)
    values = [float(v) for v in out.read_text().split()]
    return [values[i:i + 4] for i in range(0, len(values) - 3, 4)]


def chains(segs, tolerance=1e-4):
    """Joins segments that continue one another into polylines."""
    lines = []
    for x1, y1, x2, y2 in segs:
        if lines and abs(lines[-1][-1][0] - x1) < tolerance and abs(lines[-1][-1][1] - y1) < tolerance:
            lines[-1].append((x2, y2))
        else:
            lines.append([(x1, y1), (x2, y2)])
    return lines


def picture(segs, title):
    xs = [v for s in segs for v in (s[0], s[2])]
    ys = [v for s in segs for v in (s[1], s[3])]
    left, right, low, high = min(xs), max(xs), min(ys), max(ys)
    scale = (SIZE - 2 * MARGIN) / max(right - left, high - low)
    dx = (SIZE - (right - left) * scale) / 2
    dy = (SIZE - (high - low) * scale) / 2

    def point(p):  # y upward in the data, downward in SVG
        return f"{(p[0] - left) * scale + dx:.1f},{(high - p[1]) * scale + dy:.1f}"

    paths = []
    for line in chains(segs):
        pts = [point(p) for p in line]
        # Drop repeats that rounding made.
        pts = [p for i, p in enumerate(pts) if i == 0 or p != pts[i - 1]]
        if len(pts) > 1:
            paths.append("M" + " L".join(pts))
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n'
            f'  <title>{title}</title>\n'
            f'  <path fill="none" stroke="#222222" stroke-width="{STROKE}" stroke-linecap="round" '
            f'stroke-linejoin="round" d="{" ".join(paths)}"/>\n'
            f'</svg>\n')


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else TOP / "build")
    drafter = build / "app" / "quillmark-draft"
    out = TOP / "data" / "pictures"
    out.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for stem, (routine, code) in PIECES.items():
            segs = segments(drafter, routine, code, pathlib.Path(work))
            if routine in STAND_UP:
                turn = STAND_UP[routine]
                segs = [[*turn(x1, y1), *turn(x2, y2)] for x1, y1, x2, y2 in segs]
            title = routine + ("" if code is None else f" {code}")
            (out / f"{stem}.svg").write_text(picture(segs, title))


if __name__ == "__main__":
    main()
