#!/usr/bin/env python3
"""Draws data/pictures/bl*.svg, the blouse and top view's style pictures: a
flat front sketch of the garment with the chosen sleeve, styling, neckline
or collar, closure and pocket, one for each picture stem that the view's
buttons can reach ("bl", the style index and the option index, two digits
each, as data/names.txt names them). The pictures' titles are the style
titles of data/names.txt. Also draws data/pictures/blouses.svg, the main
window's button picture for the view.

Usage: tools/make-blouse-pictures.py
"""
import importlib.util
import pathlib

TOP = pathlib.Path(__file__).resolve().parent.parent
_spec = importlib.util.spec_from_file_location("style_pictures", TOP / "tools" / "make-style-pictures.py")
style_pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(style_pictures)
SIZE, STROKE = style_pictures.SIZE, style_pictures.STROKE

SEMI_FITTED, LOOSE_BLOUSE, LOOSE_TUNIC, SEMI_FITTED_TUNIC, FITTED_SHIRT, LOOSE_SHIRT, PULLOVER = range(1, 8)
OFFSETS = {1: 0, 2: 4, 3: 6, 4: 9, 5: 12, 6: 16, 7: 20}
SLEEVES = {1: 4, 2: 2, 3: 3, 4: 3, 5: 4, 6: 4, 7: 3}
# What each sleeve button of a garment means.
SLEEVE_KINDS = {
    1: ["long", "short", "cap", "none"],
    2: ["long", "short"],
    3: ["long", "short", "none"],
    4: ["long", "short", "none"],
    5: ["cuffed", "long", "short", "none"],
    6: ["bishop", "long", "short", "none"],
    7: ["long", "short", "none"],
}
NECKLINES = {
    1: ["jewel", "v", "sweetheart"],
    2: ["jewel", "v", "bias", "band"],
    3: ["jewel", "boat", "square", "drop"],
    4: ["jewel", "boat", "square", "drop"],
    5: ["conv", "dropconv", "openconv", "vshirt"],
    6: ["conv", "dropconv", "openconv", "vshirt"],
    7: ["conv"],
}
STYLINGS = {
    1: ["waistdart", "underarmdart", "shoulderdart", "waisttucks", "princess"],
    2: ["shouldertuck1", "shouldertuck2", "necktuck1", "necktuck2"],
    5: ["armholeprincess", "shoulderprincess"],
    6: ["waisttuck1", "waisttuck2"],
}


def combinations():
    """(stem, choices) for every set of choices the view's buttons reach."""
    for group in range(1, 8):
        for sleeve in range(1, SLEEVES[group] + 1):
            code = sleeve + OFFSETS[group]
            for neckline in range(1, len(NECKLINES[group]) + 1):
                for styling in range(1, len(STYLINGS.get(group, [None])) + 1):
                    if group == LOOSE_BLOUSE and neckline == 2 and styling > 2:
                        continue  # the V neckline hides the neck tucks
                    placket = group in (2, 3, 4) and neckline == 1
                    closures = range(4) if group == PULLOVER else (0, 1) if placket else (0,)
                    pockets = range(4) if group in (3, 4) else range(2) if group == PULLOVER else (0,)
                    for closure in closures:
                        for pocket in pockets:
                            option = option_index(group, styling, neckline, closure, pocket)
                            yield f"bl{code:02d}{option:02d}", dict(
                                group=group, sleeve=SLEEVE_KINDS[group][sleeve - 1],
                                neckline=NECKLINES[group][neckline - 1],
                                styling=STYLINGS[group][styling - 1] if group in STYLINGS else None,
                                closure=closure, pocket=pocket)


def option_index(group, styling, neckline, closure, pocket):
    if group == SEMI_FITTED:
        return (neckline - 1) * 5 + styling
    if group == LOOSE_BLOUSE:
        return styling + [0, 8, 10, 14][neckline - 1] + (4 if closure == 1 else 0)
    if group in (LOOSE_TUNIC, SEMI_FITTED_TUNIC):
        if neckline == 1:
            return (2 if closure == 1 else 1) + 2 * pocket
        return 4 * neckline + pocket + 1
    if group in (FITTED_SHIRT, LOOSE_SHIRT):
        return (neckline - 1) * 2 + styling
    return 2 * closure + pocket + 1


def titles():
    """The style titles of data/names.txt by picture stem."""
    lines = (TOP / "data" / "names.txt").read_text().splitlines()[1:]
    table, i = {}, 0
    while i < len(lines):
        end = lines.index("End", i)
        block = lines[i + 1:end]
        split = block.index("StyleNames")
        table.update(zip(block[:split], block[split + 1:]))
        i = end + 1
    return table


class Sketch:
    """Paths in garment units: x from the center front (negative: the
    wearer's right, drawn on the left), y downward. Mirrored parts are drawn
    on both sides."""

    def __init__(self):
        self.solid, self.fine, self.dashed, self.dots = [], [], [], []

    @staticmethod
    def _path(points, mirror):
        sign = -1 if mirror else 1
        out = []
        for p in points:
            if isinstance(p, str):
                out.append(p)
            else:
                out.append(f"{80 + sign * p[0]:.1f},{p[1]:.1f}")
        return " ".join(out)

    def add(self, d, both=True, kind="solid"):
        target = getattr(self, kind)
        target.append(self._path(d, False))
        if both:
            target.append(self._path(d, True))

    def button(self, y, x=0.0):
        self.dots.append((80 + x, y))

    def svg(self, title):
        def group(paths, extra):
            if not paths:
                return ""
            return (f'  <path fill="none" stroke="#222222" stroke-linecap="round" stroke-linejoin="round" '
                    f'{extra} d="{" ".join(paths)}"/>\n')
        buttons = "".join(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="1.3" fill="none" stroke="#222222" '
                          f'stroke-width="{STROKE * 0.6:.2f}"/>\n' for x, y in self.dots)
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                f'viewBox="0 0 {SIZE} {SIZE}">\n'
                f'  <title>{title}</title>\n'
                + group(self.solid, f'stroke-width="{STROKE}"')
                + group(self.fine, f'stroke-width="{STROKE * 0.6:.2f}"')
                + group(self.dashed, f'stroke-width="{STROKE * 0.6:.2f}" stroke-dasharray="2 1.5"')
                + buttons + '</svg>\n')


# The body of each garment: half widths at the waist, the hip and the hem, the
# hem's height at the side and at the center front, side slits.
BODIES = {
    SEMI_FITTED: dict(waist=27, hip=32, hem_side=108, hem_center=108),
    LOOSE_BLOUSE: dict(waist=34, hip=36, hem_side=106, hem_center=106),
    LOOSE_TUNIC: dict(waist=35, hip=38, hem_side=142, hem_center=142, slits=True),
    SEMI_FITTED_TUNIC: dict(waist=28, hip=35, hem_side=142, hem_center=142),
    FITTED_SHIRT: dict(waist=27, hip=32, hem_side=108, hem_center=120),
    LOOSE_SHIRT: dict(waist=34, hip=36, hem_side=110, hem_center=122),
    PULLOVER: dict(waist=27, hip=31, hem_side=110, hem_center=110),
}
NECK_X, NECK_Y = 11, 18
SHOULDER_Y, UNDERARM = 24, (32, 52)
WAIST_Y, HIP_Y = 76, 100


def neck_depth(neckline):
    """The neckline's depth at the center front and its half width."""
    return {"jewel": (28, NECK_X), "v": (44, NECK_X), "sweetheart": (34, 13), "boat": (23, 19),
            "square": (36, 13), "drop": (40, 14), "bias": (28, NECK_X), "band": (27, NECK_X),
            "conv": (30, NECK_X), "dropconv": (38, NECK_X), "openconv": (50, NECK_X),
            "vshirt": (44, NECK_X)}[neckline]


def draw_body(s, c):
    body = BODIES[c["group"]]
    sleeveless = c["sleeve"] == "none"
    tip = 30 if sleeveless else 34
    _, neck_x = neck_depth(c["neckline"])
    hem = body["hem_side"]
    # Shoulder, side seam and half the hem, on both sides.
    s.add(["M", (-neck_x, NECK_Y), "L", (-tip, SHOULDER_Y)])
    if sleeveless:
        s.add(["M", (-tip, SHOULDER_Y), "C", (-tip + 1, 36), (-UNDERARM[0] + 6, 48), (-UNDERARM[0], UNDERARM[1])])
    else:
        s.add(["M", (-tip, SHOULDER_Y), "C", (-tip + 2, 36), (-UNDERARM[0] + 1, 46), (-UNDERARM[0], UNDERARM[1])],
              kind="fine")
    side_end = hem - 12 if body.get("slits") else hem
    s.add(["M", (-UNDERARM[0], UNDERARM[1]), "C", (-body["waist"], 64), (-body["waist"], WAIST_Y),
           (-body["waist"], WAIST_Y), "C", (-body["waist"], 88), (-body["hip"], HIP_Y - 6), (-body["hip"], HIP_Y),
           "L", (-body["hip"] - (hem - HIP_Y) * 0.08, hem)])
    if body.get("slits"):
        slit_x = -body["hip"] - (side_end - HIP_Y) * 0.08
        s.add(["M", (slit_x, side_end), "L", (slit_x + 3, side_end)], kind="fine")
    corner = (-body["hip"] - (hem - HIP_Y) * 0.08, hem)
    if body["hem_center"] == hem:
        s.add(["M", corner, "L", (0, hem)])
    else:  # the shirttail
        s.add(["M", corner, "C", (corner[0] + 10, hem + 2), (-14, body["hem_center"]), (0, body["hem_center"])])


def draw_sleeve(s, c):
    kind = c["sleeve"]
    tip, (ux, uy) = (-34, SHOULDER_Y), (-UNDERARM[0], UNDERARM[1])
    if kind in ("long", "cuffed"):
        s.add(["M", tip, "L", (-52, 102), "L", (-42, 104), "L", (ux, uy)])
        if kind == "cuffed":
            s.add(["M", (-51, 95), "L", (-41, 97)], kind="fine")
            s.button(100, -44)
            s.button(100, 44)
    elif kind == "bishop":
        s.add(["M", tip, "C", (-50, 50), (-62, 80), (-53, 94), "L", (-52, 102), "L", (-42, 104),
               "L", (-42, 96), "C", (-44, 80), (-36, 64), (ux, uy)])
        s.add(["M", (-53, 94), "L", (-42, 96)], kind="fine")
        for x in (-51, -48, -45):
            s.add(["M", (x, 90), "l", "0.6,4"], kind="fine")
    elif kind == "short":
        s.add(["M", tip, "L", (-45, 50), "L", (-37, 56), "L", (ux, uy)])
    elif kind == "cap":
        s.add(["M", tip, "C", (-39, 28), (-40, 34), (-38, 38)])


def draw_neckline(s, c):
    n = c["neckline"]
    depth, x = neck_depth(n)
    if n in ("jewel", "bias", "band", "boat", "drop"):
        s.add(["M", (-x, NECK_Y), "C", (-x + 1, depth - 2), (-x * 0.45, depth), (0, depth)])
    elif n in ("v", "vshirt"):
        s.add(["M", (-x, NECK_Y), "L", (0, depth)])
    elif n == "sweetheart":
        s.add(["M", (-x, NECK_Y), "C", (-x, 30), (-9, depth + 2), (-5, depth + 2), "C", (-2, depth + 2),
               (-1, depth - 2), (0, depth - 3)])
    elif n == "square":
        s.add(["M", (-x, NECK_Y), "L", (-x, depth), "L", (0, depth)])
    if n == "bias":  # a soft collar lying round the neck, its ends meeting at the front
        s.add(["M", (-x - 1, NECK_Y - 1), "C", (-x - 5, 30), (-8, 38), (-1, 35), "L", (0, depth)])
    elif n == "band":  # a stand, open at the center front
        s.add(["M", (-x, NECK_Y), "L", (-x + 0.5, NECK_Y - 6), "C", (-x + 1, depth - 8), (-5, depth - 6),
               (-1, depth - 6), "L", (-1, depth)])
    elif n in ("conv", "dropconv"):
        # The collar's points over the closed front, the stand behind the neck.
        s.add(["M", (-x, NECK_Y), "C", (-x + 1, depth - 4), (-4, depth - 1), (0, depth)])
        s.add(["M", (-x - 1, NECK_Y - 2), "L", (-x - 4, depth - 4), "L", (-4, depth + 8), "L", (0, depth)])
        s.add(["M", (-x - 1, NECK_Y - 2), "C", (-6, NECK_Y - 5), (6, NECK_Y - 5), (x + 1, NECK_Y - 2)], both=False)
    elif n == "openconv":
        # Lapels turned back to the first button, the collar above them.
        s.add(["M", (-x, NECK_Y), "L", (-x - 7, 32), "L", (-x - 1, 36), "L", (0, depth)])
        s.add(["M", (-x - 1, NECK_Y - 2), "L", (-x - 6, 28), "L", (-x - 2, 31)])
        s.add(["M", (-x - 1, NECK_Y - 2), "C", (-6, NECK_Y - 5), (6, NECK_Y - 5), (x + 1, NECK_Y - 2)], both=False)


def draw_styling(s, c):
    st, body = c["styling"], BODIES[c["group"]]
    hem = body["hem_side"]
    if st == "waistdart":
        s.add(["M", (-14, 58), "L", (-16, WAIST_Y), "L", (-14, 94), "L", (-12, WAIST_Y), "Z"], kind="fine")
    elif st == "underarmdart":
        s.add(["M", (-29.5, 57), "L", (-17, 60), "L", (-29, 62)], kind="fine")
    elif st == "shoulderdart":
        s.add(["M", (-20, 21), "L", (-16, 50), "L", (-24, 22.5)], kind="fine")
    elif st == "waisttucks":
        for x in (-9, -13, -17):
            s.add(["M", (x, 68), "L", (x, 86)], kind="fine")
    elif st == "princess":
        s.add(["M", (-31, 38), "C", (-20, 42), (-14, 52), (-15, 70), "C", (-16, 86), (-19, 96), (-20, hem)],
              kind="fine")
    elif st in ("shouldertuck1", "shouldertuck2"):
        xs = (-19,) if st.endswith("1") else (-17, -22)
        for x in xs:
            s.add(["M", (x, 21), "L", (x + 1, 36)], kind="fine")
    elif st in ("necktuck1", "necktuck2"):
        xs = (-5,) if st.endswith("1") else (-4, -7)
        for x in xs:
            s.add(["M", (x, 27.5), "L", (x, 40)], kind="fine")
    elif st == "armholeprincess":
        s.add(["M", (-31, 40), "C", (-20, 44), (-14, 54), (-15, 72), "C", (-16, 88), (-18, 98), (-19, hem + 2)],
              kind="fine")
    elif st == "shoulderprincess":
        s.add(["M", (-22, 21), "C", (-18, 40), (-14, 52), (-15, 72), "C", (-16, 88), (-18, 98), (-19, hem + 2)],
              kind="fine")
    elif st in ("waisttuck1", "waisttuck2"):
        xs = (-16,) if st.endswith("1") else (-13, -19)
        for x in xs:
            s.add(["M", (x, 68), "L", (x, 86)], kind="fine")


def draw_front_closure(s, c):
    group, depth = c["group"], neck_depth(c["neckline"])[0]
    if group in (FITTED_SHIRT, LOOSE_SHIRT):
        hem = BODIES[group]["hem_center"]
        s.add(["M", (3, depth + (8 if c["neckline"] in ("conv", "dropconv") else 0)), "L", (3, hem)], both=False,
              kind="fine")
        top = depth + (10 if c["neckline"] in ("conv", "dropconv") else 3)
        for i in range(6):
            y = top + i * (hem - 6 - top) / 5
            s.button(y)
    elif c["closure"] == 1:  # the placket
        top = depth if group != PULLOVER else depth + 8
        s.add(["M", (-3, top), "L", (-3, top + 24), "L", (3, top + 24), "L", (3, top)], both=False, kind="fine")
        for i in range(3):
            s.button(top + 5 + i * 7)
    elif c["closure"] == 2:  # the tear drop opening at the back, seen through
        s.add(["M", (0, 32), "C", (-4, 38), (-4, 46), (0, 48), "C", (4, 46), (4, 38), (0, 32)], both=False,
              kind="dashed")
    elif c["closure"] == 3:  # the zipper
        top = depth + 8
        s.add(["M", (-1.5, top), "L", (-1.5, top + 30), "L", (1.5, top + 30), "L", (1.5, top)], both=False,
              kind="fine")
        s.add(["M", (-2, top + 1), "L", (2, top + 1), "L", (2, top + 5), "L", (-2, top + 5), "Z"], both=False,
              kind="fine")


def draw_pockets(s, c):
    pocket, hem = c["pocket"], BODIES[c["group"]]["hem_side"]
    if pocket == 1:  # on the wearer's left chest
        s.add(["M", (8, 44), "L", (8, 56), "C", (11, 58), (16, 58), (19, 56), "L", (19, 44), "Z"], both=False,
              kind="fine")
    elif pocket == 2:
        y = hem - 42
        s.add(["M", (-8, y), "L", (-8, y + 18), "L", (-23, y + 18), "L", (-23, y), "Z"], kind="fine")
    elif pocket == 3:
        y = hem - 38
        s.add(["M", (-9, y), "L", (-23, y), "L", (-23, y + 3), "L", (-9, y + 3), "Z"], kind="fine")


def sketch(c):
    s = Sketch()
    draw_body(s, c)
    draw_sleeve(s, c)
    draw_neckline(s, c)
    if c["styling"]:
        draw_styling(s, c)
    draw_front_closure(s, c)
    draw_pockets(s, c)
    return s


def main():
    out = TOP / "data" / "pictures"
    names = titles()
    seen = set()
    for stem, choices in combinations():
        assert stem not in seen, stem
        seen.add(stem)
        (out / f"{stem}.svg").write_text(sketch(choices).svg(names[stem]))
    # The main window's button for the view: a short-sleeved blouse with a
    # sweetheart neckline and waist darts.
    button = dict(group=SEMI_FITTED, sleeve="short", neckline="sweetheart", styling="waistdart",
                  closure=0, pocket=0)
    (out / "blouses.svg").write_text(sketch(button).svg("Blouses and tops"))


if __name__ == "__main__":
    main()
