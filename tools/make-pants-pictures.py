#!/usr/bin/env python3
"""Draws the pants view's style pictures into data/pictures/: for every
picture name the view can choose, a flat sketch of the pants from the front
(both legs) with the chosen details: length and leg shape of the style,
waistband or elastic casing, darts, pleats or gathers, fly front, side
pocket, cuff and vent. Lines in one weight; stitching dashed. Also the
main window's pants button, pants.svg, in the same hand.

Usage: tools/make-pants-pictures.py
"""
import importlib.util
import math
import pathlib

TOP = pathlib.Path(__file__).resolve().parent.parent
# The slopers' picture maker, for its SVG writer.
_found = importlib.util.spec_from_file_location("style_pictures", TOP / "tools" / "make-style-pictures.py")
style_pictures = importlib.util.module_from_spec(_found)
_found.loader.exec_module(style_pictures)

# The sketch's proportions in inches, y upward, center front at x = 0.
WAIST = 7.0      # half the waist
HIP = 9.5        # half the hip, at y = -8
CROTCH = -11.0
BAND = 1.5       # waistband height above the waist

# Style -> hem level, outer and inner hem x of the right leg, and what the
# style always has.
STYLES = {
    "bp": dict(hem=-38, outer=8.25, inner=1.25),
    "sl": dict(hem=-38, outer=8.75, inner=0.75),
    "wsh": dict(hem=-16, outer=10.25, inner=0.6),
    "hh": dict(hem=-38, outer=8.25, inner=1.25, hiphugger=True),
    "fl": dict(hem=-38, outer=13.5, inner=0.4, elastic="all"),
    "flc": dict(hem=-35, outer=7.5, inner=2.0, elastic="all", rib=True),
    "kshort": dict(hem=-16, outer=10.25, inner=0.6, elastic="all"),
    "gaucho": dict(hem=-25, outer=13.0, inner=0.4, elastic="all"),
    "stretch": dict(hem=-37, outer=7.0, inner=2.5, elastic="all", stirrup=True),
    "capri": dict(hem=-28, outer=8.0, inner=1.5),
    "jeans": dict(hem=-38, outer=8.75, inner=0.75, jeans=True, placket=True, pocket=True),
}


def bezier(points, n=24):
    """Points of the Bezier curve with the given control points."""
    out = []
    for i in range(n + 1):
        t = i / n
        pts = list(points)
        while len(pts) > 1:
            pts = [((1 - t) * a[0] + t * b[0], (1 - t) * a[1] + t * b[1]) for a, b in zip(pts, pts[1:])]
        out.append(pts[0])
    return out


class Sketch:
    def __init__(self):
        self.segs = []

    def line(self, points):
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            self.segs.append([x1, y1, x2, y2])

    def dashed(self, points, dash=0.45, gap=0.35):
        """Stitching: short separate strokes along the polyline."""
        pos, on = 0.0, True
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            length = math.hypot(x2 - x1, y2 - y1)
            at = 0.0
            while at < length:
                step = min((dash if on else gap) - pos, length - at)
                if on:
                    a, b = at / length, (at + step) / length
                    self.segs.append([x1 + (x2 - x1) * a, y1 + (y2 - y1) * a,
                                      x1 + (x2 - x1) * b, y1 + (y2 - y1) * b])
                at += step
                pos += step
                if pos >= (dash if on else gap) - 1e-9:
                    pos, on = 0.0, not on

    def both(self, draw, points):
        """The right-hand detail and its mirror on the left leg."""
        draw(points)
        draw([(-x, y) for x, y in points])


def side_seam(f, waist_y):
    """The right leg's side from the waist over the hip to the hem."""
    hip_x = HIP + (1.0 if f["outer"] > 12 else 0.0)
    top = bezier([(WAIST, waist_y), (hip_x, waist_y - 3), (hip_x, -8)])
    if f["outer"] > 12:  # flared: the leg widens from the hip
        low = bezier([(hip_x, -8), (hip_x + 0.5, (f["hem"] - 8) / 2), (f["outer"], f["hem"])])
    elif f["hem"] > -20:  # shorts: straight out to the hem
        low = [(hip_x, -8), (f["outer"], f["hem"])]
    else:
        low = bezier([(hip_x, -8), (hip_x - 0.3, -16), (f["outer"], f["hem"])])
    return top + low[1:]


def draw(name, f):
    s = Sketch()
    hem, outer, inner = f["hem"], f["outer"], f["inner"]
    waist_y = -1.5 if f.get("hiphugger") else 0.0
    dip = 0.75 if f.get("hiphugger") else 0.0  # the hiphugger's waist sinks toward the centre

    def waist_at(x):  # a quadratic curve from the centre to the side
        t = abs(x) / WAIST
        return waist_y - dip * ((1 - t) ** 2 + 1.6 * t * (1 - t))
    side = side_seam(f, waist_y)
    # The outline: right side down, hem, inseam up to the crotch, and the
    # same for the left leg.
    s.both(s.line, side + [(inner, hem), (0, CROTCH)])
    if f.get("hiphugger"):
        # No waistband: a curved waist dipping at the centre, the facing's
        # stitching below it.
        s.both(s.line, [(x, waist_at(x)) for x in (WAIST * i / 24 for i in range(25))])
        s.both(s.dashed, bezier([(0, waist_y - 2.75), (WAIST / 2, waist_y - 2.6), (WAIST - 0.1, waist_y - 2)]))
    else:
        band_top = waist_y + BAND
        s.line([(-WAIST, waist_y), (-WAIST, band_top), (WAIST, band_top), (WAIST, waist_y), (-WAIST, waist_y)])
        elastic = f.get("elastic")
        if elastic:
            # Gathered into elastic: short ripples across the casing.
            spans = {"all": [(-WAIST, WAIST)], "front": [(-WAIST, WAIST)],
                     "back": [(-WAIST, -WAIST + 1.6), (WAIST - 1.6, WAIST)]}[elastic]
            for left, right in spans:
                x = left + 0.4
                while x < right - 0.2:
                    s.line([(x, waist_y + 0.25), (x, band_top - 0.25)])
                    x += 0.7
        else:
            s.line([(0.6, band_top), (0.6, waist_y)])  # the band's overlap at the centre
    # The center front seam below the waist, with the fly front's stitching.
    s.line([(0, waist_at(0)), (0, CROTCH)])
    if f.get("placket"):
        s.dashed([(1.6, waist_y - 0.2), (1.6, -6.2)] + bezier([(1.6, -6.2), (1.6, -7.6), (0, -8.0)])[1:])
    shaping = f.get("shaping")
    if shaping in ("darts", "dart"):
        for x in (3.4, 5.4) if shaping == "darts" else (4.4,):
            s.both(s.line, [(x - 0.35, waist_at(x - 0.35)), (x, waist_y - 3.5), (x + 0.35, waist_at(x + 0.35))])
    elif shaping == "pleats":
        for x in (2.75, 4.75):
            s.both(s.line, [(x, waist_y), (x - 0.3, waist_y - 3.5)])
            s.both(s.line, [(x + 0.6, waist_y), (x + 0.4, waist_y - 1.2)])
    elif shaping == "gathers":
        x = 1.4
        while x < WAIST - 0.6:
            s.both(s.line, [(x, waist_y - 0.15), (x + 0.1, waist_y - 1.1)])
            x += 0.55
    if f.get("pocket"):
        if f.get("jeans"):
            s.both(s.line, bezier([(WAIST - 3.2, waist_y), (WAIST - 2.8, -3.2), (HIP - 0.2, -3.6)]))
            s.both(s.dashed, bezier([(WAIST - 3.7, waist_y - 0.2), (WAIST - 3.3, -3.7), (HIP - 0.1, -4.1)]))
            s.line([(-WAIST + 2.2, waist_y - 0.8), (-WAIST + 2.2, -2.2), (-WAIST + 0.9, -2.2)])  # coin pocket
            for x in (2.3, WAIST - 0.6):  # belt loops
                s.both(s.line, [(x, waist_y + BAND + 0.2), (x, waist_y - 0.4)])
        else:
            s.both(s.line, bezier([(WAIST - 1.5, waist_y), (WAIST - 1.2, -5.0), (HIP, -6.5)]))
    if f.get("jeans"):
        s.both(s.dashed, [(inner + 0.35, hem + 0.6), (outer - 0.35, hem + 0.6)])
    if f.get("cuff"):
        s.both(s.line, [(inner, hem + 2.5), (outer - 0.1, hem + 2.5)])
    if f.get("vent"):
        s.both(s.line, [(outer - 0.05, hem + 3.0), (outer - 0.7, hem)])
    if f.get("rib"):
        s.both(s.line, [(inner + 0.1, hem + 2.5), (outer - 0.1, hem + 2.5)])
        x = inner + 0.5
        while x < outer - 0.3:
            s.both(s.line, [(x, hem + 0.2), (x, hem + 2.3)])
            x += 0.6
    if f.get("stirrup"):
        s.both(s.line, bezier([(inner, hem), ((inner + outer) / 2, hem - 2.5), (outer, hem)]))
    # Every leg's hem.
    s.both(s.line, [(outer, hem), (inner, hem)])
    return style_pictures.picture(s.segs, f"Pants picture {name}")


def features(stem, cuff=False, placket=False, elastic=None, shaping=None, pocket=False, vent=False):
    f = dict(STYLES[stem])
    f.update(cuff=cuff, vent=vent)
    f["placket"] = f.get("placket", False) or placket
    f["pocket"] = f.get("pocket", False) or pocket
    if elastic:
        f["elastic"] = elastic
    if shaping:
        f["shaping"] = shaping
    return f


def every_picture():
    """Picture name -> features, for every name the pants view can choose."""
    pictures = {}
    shapings = ["darts", "pleats", "gathers"]
    for stem in ("bp", "sl", "wsh"):
        for cuff in ((False, True) if stem != "sl" else (False,)):
            vents = (False, True) if stem == "wsh" and not cuff else (False,)
            for vent in vents:
                for pocket in (False, True):
                    # A basic or back-elastic waistband: the shaping counts.
                    for digit, shaping in enumerate(shapings, start=1):
                        extra = (4 if stem == "wsh" else 3) if pocket else 0
                        for placket in (False, True):
                            name = (stem + ("c" if cuff else "") + ("p" if placket else "")
                                    + str(digit + extra) + ("v" if vent else ""))
                            pictures[name] = features(stem, cuff, placket, None, shaping, pocket, vent)
                    # An elastic waist: no shaping, no closure.
                    suffix = ("12" if vent else "2") if pocket else ("11" if vent else "1")
                    name = stem + ("c" if cuff else "") + "e" + suffix
                    pictures[name] = features(stem, cuff, False, "all", None, pocket, vent)
    pictures["hh1"] = features("hh", shaping="dart")  # the hiphugger and capri have one dart
    for stem in ("fl", "flc", "gaucho", "capri"):
        for pocket in (False, True):
            shaping = "dart" if stem == "capri" else None
            pictures[stem + ("2" if pocket else "1")] = features(stem, shaping=shaping, pocket=pocket)
    for pocket in (False, True):
        for vent in (False, True):
            suffix = ("12" if vent else "2") if pocket else ("11" if vent else "1")
            pictures["kshort" + suffix] = features("kshort", pocket=pocket, vent=vent)
    pictures["stretch"] = features("stretch")
    pictures["jeans"] = features("jeans")
    return pictures


def main():
    out = TOP / "data" / "pictures"
    out.mkdir(exist_ok=True)
    for name, f in every_picture().items():
        (out / f"{name}.svg").write_text(draw(name, f))
    # The main window's pants button: classic trousers, pleated, with side
    # pockets, a fly front and cuffs.
    trousers = features("bp", cuff=True, placket=True, shaping="pleats", pocket=True)
    (out / "pants.svg").write_text(draw("pants", trousers).replace("Pants picture pants", "Pants"))


if __name__ == "__main__":
    main()
