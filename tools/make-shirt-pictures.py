#!/usr/bin/env python3
"""Draws data/pictures/sh*.svg, the shirt view's style pictures: a flat
sketch of the garment, front on the left and back on the right, with the
details its option number stands for (sleeve, collar or neckline, closure,
pocket, bottom styling). The stems are those data/names.txt lists for the
shirt view's codes; the option numbers are decoded as the drafting routines
read them. Also data/pictures/shirts.svg, the main window's shirt button:
the front of the fitted dress shirt alone.

Usage: tools/make-shirt-pictures.py
"""
import pathlib
import re

TOP = pathlib.Path(__file__).resolve().parent.parent
WIDTH, HEIGHT = 240, 160
STROKE = 1.6  # the slopers' pictures' line weight


def shirt_blocks():
    """{code: [stem, ...]} of the shirt view's codes in names.txt."""
    blocks, code, in_names = {}, None, False
    for line in (TOP / "data" / "names.txt").read_text().splitlines():
        if code is None and re.fullmatch(r"\d+", line) and int(line) >= 25:
            code, in_names = int(line), True
            blocks[code] = []
        elif code is not None and line.lower() == "end":
            code = None
        elif code is not None and line.lower() == "stylenames":
            in_names = False
        elif code is not None and in_names:
            blocks[code].append(line)
    return blocks


def details(code, option):
    """What the picture shows for a code and option number."""
    d = dict(garment="tee", sleeve="short", neck="round", placket=False, pocket=False,
             vline=False, zipper=False, bottom="plain")
    if code == 25:
        short, b = option >= 7, (option - 1) % 6
        d.update(garment="fitted", sleeve="short" if short else "cuffed",
                 neck="convertible" if b < 4 else "round collar",
                 placket=b in (2, 3), pocket=option % 2 == 0, bottom="shirttail")
    elif code == 36:
        n, p, s = ((option - 1) >> 1) & 1, (option - 1) & 1, (option - 1) >> 2
        d.update(garment="loose", sleeve="short" if s else "cuffed",
                 neck="round collar" if n else "convertible", pocket=bool(p))
    elif code == 34:
        d.update(garment="turtle", sleeve="ribbed long", neck="turtle", zipper=option > 3,
                 bottom=["plain", "drop tail", "ribbed"][(option - 1) % 3])
    elif code == 37:
        s, p = divmod(option - 1, 2)
        d.update(garment="tank", sleeve=None, neck="scoop", pocket=bool(p),
                 bottom=["plain", "shirttail", "slits", "drop tail"][s])
    else:
        d["bottom"] = ["plain", "shirttail", "slits", "drop tail"][(code - 26) // 2]
        crew, o = code % 2 == 1, option
        if crew and o > 6:
            d["sleeve"], o = "ribbed", o - 6
        if crew or o <= 6:
            d["neck"] = "crew" if crew else "round"
            d.update(pocket=o % 2 == 0, vline=o in (3, 4), placket=o in (5, 6))
        elif o <= 10:
            d.update(neck="knit convertible", pocket=o % 2 == 0, placket=o >= 9)
        else:
            d["neck"] = "v"
    return d


class Sketch:
    def __init__(self):
        self.paths = []

    def line(self, *points):
        self.paths.append("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points))

    def curve(self, start, c1, c2, end):
        self.paths.append(f"M{start[0]:.1f},{start[1]:.1f} C{c1[0]:.1f},{c1[1]:.1f} "
                          f"{c2[0]:.1f},{c2[1]:.1f} {end[0]:.1f},{end[1]:.1f}")

    def both(self, cx, draw):
        """Draws a half given for the left side, and its mirror image."""
        draw(lambda x: cx - x)
        draw(lambda x: cx + x)

    def dot(self, x, y):
        self.paths.append(f"M{x - 0.8:.1f},{y:.1f} a0.8,0.8 0 1,0 1.6,0 a0.8,0.8 0 1,0 -1.6,0")


def hem_y(d, back):
    return 140 + (6 if back and d["bottom"] == "drop tail" else 0)


def body(s, cx, d, back):
    tank = d["garment"] == "tank"
    neck_x = 16 if tank else 11
    shoulder = (24 if tank else 30, 37)
    underarm = (29, 66 if tank else 60)
    hem = hem_y(d, back)
    side_end = hem - (8 if d["bottom"] == "shirttail" else 0)

    def half(x):
        s.line((x(neck_x), 30), (x(shoulder[0]), shoulder[1]))
        if tank:
            s.curve((x(shoulder[0]), shoulder[1]), (x(22), 52), (x(26), 62), (x(underarm[0]), underarm[1]))
        s.line((x(underarm[0]), underarm[1]), (x(27), 96), (x(30), side_end))
        if d["bottom"] == "shirttail":
            s.curve((x(30), side_end), (x(26), hem), (x(12), hem + 4), (x(0), hem + 4))
        else:
            s.line((x(30), side_end), (x(0), hem))
        if d["bottom"] == "slits":
            s.line((x(30), hem), (x(30.5), hem - 9))
        if d["bottom"] == "ribbed":
            s.line((x(30), hem - 8), (x(0), hem - 8))
            for k in range(3, 30, 4):
                s.line((x(k), hem - 7), (x(k), hem - 1))
        if d["bottom"] == "slits":
            s.line((x(26), hem - 10), (x(30.5), hem - 10))
    s.both(cx, half)
    return shoulder, underarm


def sleeves(s, cx, d, shoulder, underarm):
    kind = d["sleeve"]
    if kind is None:
        return

    def half(x):
        sx, sy = shoulder
        ux, uy = underarm
        if kind in ("short", "ribbed"):
            out, low = (sx + 20, sy + 18), (ux + 14, uy + 6)
            s.line((x(sx), sy), (x(out[0]), out[1]), (x(low[0]), low[1]), (x(ux), uy))
            if kind == "ribbed":
                s.line((x(out[0] - 2.5), out[1] - 3), (x(low[0] - 2.5), low[1] - 3))
        else:
            wrist_out, wrist_in = (sx + 26, sy + 86), (ux + 10, uy + 66)
            s.line((x(sx), sy), (x(wrist_out[0]), wrist_out[1]), (x(wrist_in[0]), wrist_in[1]),
                   (x(ux), uy))
            s.line((x(wrist_out[0] - 1.2), wrist_out[1] - 8), (x(wrist_in[0] - 1.2), wrist_in[1] - 8))
            if kind == "ribbed long":
                for k in (0.3, 0.6):
                    a = (wrist_out[0] - 1.2 * k, wrist_out[1] - 8 * k)
                    b = (wrist_in[0] - 1.2 * k, wrist_in[1] - 8 * k)
                    s.line((x(a[0]), a[1]), (x(b[0]), b[1]))
    s.both(cx, half)


def neck_front(s, cx, d):
    neck = d["neck"]
    if neck in ("round", "crew", "scoop"):
        depth = {"round": 42, "crew": 40, "scoop": 50}[neck]
        nx = 16 if neck == "scoop" else 11
        s.curve((cx - nx, 30), (cx - nx + 1, depth - 2), (cx + nx - 1, depth - 2), (cx + nx, 30))
        if neck == "crew":
            s.curve((cx - nx + 3, 30), (cx - nx + 4, depth - 6), (cx + nx - 4, depth - 6), (cx + nx - 3, 30))
        else:
            s.curve((cx - nx, 30), (cx - nx, depth - 5), (cx + nx, depth - 5), (cx + nx, 30))
    elif neck == "v":
        s.line((cx - 11, 30), (cx, 56), (cx + 11, 30))
        s.line((cx - 8, 30), (cx, 51), (cx + 8, 30))
    elif neck == "turtle":
        s.line((cx - 11, 30), (cx - 11, 16), (cx + 11, 16), (cx + 11, 30))
        s.curve((cx - 11, 30), (cx - 10, 36), (cx + 10, 36), (cx + 11, 30))
        for k in range(-8, 9, 4):
            s.line((cx + k, 18), (cx + k, 31))
    else:  # the collars
        rounded = neck == "round collar"
        knit = neck == "knit convertible"
        s.line((cx - 11, 30), (cx - 9, 24), (cx + 9, 24), (cx + 11, 30))  # the stand at the back
        tip_y = 50 if knit else 46

        def half(x):
            if rounded:
                s.curve((x(11), 30), (x(17), 40), (x(10), 48), (x(1), 42))
            else:
                s.line((x(11), 30), (x(15), tip_y), (x(1), tip_y - 6 if not knit else tip_y - 2))
            s.line((x(1), 42 if rounded else (tip_y - 6 if not knit else tip_y - 2)), (x(9), 29))
        s.both(cx, half)
        if knit:
            s.line((cx, 48), (cx, 58))


def closures(s, cx, d):
    g = d["garment"]
    if g in ("fitted", "loose"):
        top = 44
        if d["placket"]:
            s.line((cx - 3, top), (cx - 3, hem_y(d, False)))
            s.line((cx + 3, top), (cx + 3, hem_y(d, False) + (4 if d["bottom"] == "shirttail" else 0)))
        else:
            s.line((cx, top), (cx, hem_y(d, False) + (4 if d["bottom"] == "shirttail" else 0)))
        for k in range(6):
            s.dot(cx, top + 6 + k * 16)
        if g == "fitted":
            s.both(cx, lambda x: s.line((x(15), 86), (x(16), 100), (x(15), 114)))
    elif d["placket"]:
        top = 42 if d["neck"] != "knit convertible" else 56
        s.line((cx - 3, top), (cx - 3, 70), (cx + 3, 70), (cx + 3, top))
        s.dot(cx, 52 if top == 42 else 62)
        s.dot(cx, 62 if top == 42 else 66)
    if d["vline"]:
        s.line((cx - 2, 41), (cx, 50), (cx + 2, 41))
    if d["zipper"]:
        s.line((cx, 16), (cx, 60))
        for y in range(19, 60, 4):
            s.line((cx - 1.5, y), (cx + 1.5, y))
    if d["pocket"]:
        s.line((cx + 9, 56), (cx + 22, 56), (cx + 22, 72), (cx + 17, 75), (cx + 14, 75), (cx + 9, 72),
               (cx + 9, 56))


def back_details(s, cx, d):
    g = d["garment"]
    if d["neck"] == "turtle":
        s.line((cx - 11, 30), (cx - 11, 16), (cx + 11, 16), (cx + 11, 30))
        for k in range(-8, 9, 4):
            s.line((cx + k, 18), (cx + k, 30))
    if g in ("fitted", "loose"):
        s.curve((cx - 30, 38), (cx - 12, 46), (cx + 12, 46), (cx + 30, 38))  # the yoke seam
        s.line((cx - 9, 24), (cx + 9, 24))  # the collar seen from the back
        s.line((cx - 11, 30), (cx - 9, 24))
        s.line((cx + 11, 30), (cx + 9, 24))
        if g == "loose":  # its back has the center tucks
            for k in (-2, 2):
                s.line((cx + k, 44), (cx + k, 54))
    elif d["neck"] != "turtle":
        nx = 16 if g == "tank" else 11
        s.curve((cx - nx, 30), (cx - nx + 2, 34), (cx + nx - 2, 34), (cx + nx, 30))


def svg(width, title, sketch):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{HEIGHT}" '
            f'viewBox="0 0 {width} {HEIGHT}">\n'
            f'  <title>{title}</title>\n'
            f'  <path fill="none" stroke="#222222" stroke-width="{STROKE}" stroke-linecap="round" '
            f'stroke-linejoin="round" d="{" ".join(sketch.paths)}"/>\n'
            f'</svg>\n')


def front(s, cx, d):
    shoulder, underarm = body(s, cx, d, False)
    sleeves(s, cx, d, shoulder, underarm)
    neck_front(s, cx, d)
    closures(s, cx, d)


def picture(code, option):
    d = details(code, option)
    s = Sketch()
    front(s, 60, d)
    shoulder, underarm = body(s, 180, d, True)
    sleeves(s, 180, d, shoulder, underarm)
    back_details(s, 180, d)
    title = f"{code} {option}: " + ", ".join(f"{k} {v}" for k, v in d.items())
    return svg(WIDTH, title, s)


def button_picture():
    """The fitted dress shirt with its placket and chest pocket, front only."""
    s = Sketch()
    front(s, 60, details(25, 4))
    return svg(WIDTH // 2, "Men's dress shirt", s)


def main():
    out = TOP / "data" / "pictures"
    for old in out.glob("sh*.svg"):
        old.unlink()
    for code, stems in shirt_blocks().items():
        for option, stem in enumerate(stems, 1):
            (out / f"{stem}.svg").write_text(picture(code, option))
    (out / "shirts.svg").write_text(button_picture())


if __name__ == "__main__":
    main()
