#!/usr/bin/env python3
"""Draws the pictures of how each measurement is taken into resources/bitmaps/:
one figure (front, back or seated side view) in grey with the tape's line in
red and its end points marked. The entry windows show them beside the field
that has the focus, and the help's measuring page shows them too."""
import os

RED = "#d01c1c"
FIGURE = "#5a5a5a"
SKIN = "#f3ede6"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "bitmaps")

# The left half of the standing figure's outline, from the neck down round
# the arm and the leg to the crotch; the right half is its mirror image.
LEFT = [(108, 58), (108, 70), (92, 75), (74, 82), (66, 98), (62, 130), (58, 165), (56, 196),
        (57, 214), (66, 214), (68, 196), (71, 160), (76, 130), (84, 116), (87, 140), (91, 170),
        (84, 190), (80, 206), (82, 240), (86, 306), (112, 306), (114, 250), (120, 240)]


def mirror(points):
    return [(240 - x, y) for x, y in reversed(points)]


def smooth(points, closed=False):
    """A path through the points (Catmull-Rom as cubic Bezier segments)."""
    p = points + points[:2] if closed else [points[0]] + points + [points[-1]]
    d = "M%.1f,%.1f" % p[1]
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (c1 + c2 + p2)
    return d + (" Z" if closed else "")


def standing(view):
    outline = LEFT + mirror(LEFT)
    parts = ['<ellipse cx="120" cy="36" rx="17" ry="21" fill="%s" stroke="%s" stroke-width="2"/>' % (SKIN, FIGURE),
             '<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
             % (smooth(outline, True), SKIN, FIGURE)]
    thin = 'fill="none" stroke="%s" stroke-width="1"' % FIGURE
    if view == "FRONT":
        parts += ['<path d="M108,70 Q120,84 132,70" %s/>' % thin,
                  '<path d="M90,130 Q102,142 114,130" %s/>' % thin,
                  '<path d="M126,130 Q138,142 150,130" %s/>' % thin,
                  '<circle cx="102" cy="132" r="1.5" fill="%s"/>' % FIGURE,
                  '<circle cx="138" cy="132" r="1.5" fill="%s"/>' % FIGURE]
    else:
        parts += ['<path d="M103,36 Q103,14 120,14 Q137,14 137,36 Q137,52 120,56 Q103,52 103,36 Z" fill="%s"/>' % FIGURE,
                  '<path d="M120,68 L120,168" %s stroke-dasharray="2,3"/>' % thin,
                  '<path d="M96,100 Q104,116 112,112" %s/>' % thin,
                  '<path d="M144,100 Q136,116 128,112" %s/>' % thin]
    parts.append('<path d="M120,240 L120,250" %s/>' % thin)
    # The waist string every waist measurement ends at.
    parts.append('<path d="M91,170 L149,170" fill="none" stroke="#3a7bd5" stroke-width="1.5" stroke-dasharray="4,3"/>')
    return parts


def seated():
    thin = 'fill="none" stroke="%s" stroke-width="1"' % FIGURE
    body = [(120, 58), (118, 70), (112, 110), (112, 170), (110, 214), (118, 230), (206, 230), (214, 224),
            (214, 300), (236, 300), (236, 306), (200, 306), (198, 236), (198, 212), (150, 210), (144, 190),
            (140, 170), (150, 118), (142, 82), (136, 70), (136, 58)]
    return ['<rect x="92" y="232" width="120" height="8" fill="#b08a5a"/>',
            '<path d="M98,240 L98,306 M204,240 L204,306 M96,232 L90,150" stroke="#b08a5a" stroke-width="5" fill="none"/>',
            '<ellipse cx="128" cy="36" rx="17" ry="21" fill="%s" stroke="%s" stroke-width="2"/>' % (SKIN, FIGURE),
            '<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            % (smooth(body, True), SKIN, FIGURE),
            '<path d="M124,84 Q118,130 128,168" %s/>' % thin,
            '<path d="M112,170 L142,170" fill="none" stroke="#3a7bd5" stroke-width="1.5" stroke-dasharray="4,3"/>']


def tape(points, curved=False):
    d = smooth(points) if curved else "M" + " L".join("%.1f,%.1f" % p for p in points)
    ends = "".join('<circle cx="%.1f" cy="%.1f" r="4.5" fill="%s" stroke="white" stroke-width="1.5"/>'
                   % (p + (RED,)) for p in (points[0], points[-1]))
    return ['<path d="%s" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, RED), ends]


def around(cx, cy, rx, ry):
    """A tape all the way round: the part behind the body dashed."""
    return ['<path d="M%g,%g A%g,%g 0 0 1 %g,%g" fill="none" stroke="%s" stroke-width="2" stroke-dasharray="3,3"/>'
            % (cx - rx, cy, rx, ry, cx + rx, cy, RED),
            '<path d="M%g,%g A%g,%g 0 0 0 %g,%g" fill="none" stroke="%s" stroke-width="3.5"/>'
            % (cx - rx, cy, rx, ry, cx + rx, cy, RED)]


def skirt():
    return ['<path d="M91,170 Q74,215 70,262 L170,262 Q166,215 149,170" fill="none" stroke="%s" '
            'stroke-width="1.5" stroke-dasharray="5,3"/>' % FIGURE]


PICTURES = {
    # front bodice
    "fbfulln": ("FRONT", tape([(108, 70), (102, 128), (101, 170)])),
    "fwacrsh": ("FRONT", tape([(74, 82), (120, 88), (166, 82)], True)),
    "cenfrlen": ("FRONT", tape([(120, 77), (120, 170)])),
    "fshslope": ("FRONT", tape([(120, 170), (74, 82)])),
    "shlen": ("FRONT", tape([(108, 70), (74, 82)])),
    "fbodywd": ("FRONT", tape([(84, 116), (156, 116)])),
    "ffullbw": ("FRONT", tape([(87, 132), (102, 135), (138, 135), (153, 132)], True)),
    "fwacrch": ("FRONT", tape([(80, 98), (160, 98)])),
    "sh2apex": ("FRONT", tape([(108, 70), (102, 132)])),
    "cen2apex": ("FRONT", tape([(120, 132), (102, 132)])),
    "fwaist": ("FRONT", tape([(91, 170), (149, 170)])),
    # back bodice
    "bfulllen": ("BACK", tape([(108, 70), (104, 112), (104, 170)])),
    "bwacrsh": ("BACK", tape([(74, 82), (120, 86), (166, 82)], True)),
    "cenbklen": ("BACK", tape([(120, 66), (120, 170)])),
    "neck": ("BACK", tape([(108, 66), (120, 72), (132, 66)], True)),
    "bshslope": ("BACK", tape([(120, 170), (166, 82)])),
    "bbodywth": ("BACK", tape([(85, 122), (155, 122)])),
    "wacrshbl": ("BACK", tape([(79, 104), (161, 104)])),
    "bwaist": ("BACK", tape([(91, 170), (149, 170)])),
    # sleeve: the tape on the figure's right arm
    "overarm": ("FRONT", tape([(74, 82), (64, 110), (59, 155), (56, 196)], True)),
    "underarm": ("FRONT", tape([(84, 116), (75, 140), (70, 170), (68, 196)], True)),
    "biceps": ("FRONT", around(72, 120, 13, 5)),
    "elbow": ("FRONT", around(66, 155, 10, 4)),
    "wrist": ("FRONT", around(62, 194, 8, 3.5)),
    # skirt and pants
    "sktfrtln": ("FRONT", skirt() + tape([(120, 170), (120, 262)])),
    "sktbklen": ("BACK", skirt() + tape([(120, 170), (120, 262)])),
    "hipcirc": ("FRONT", around(120, 206, 41, 7)),
    "bottomc": ("FRONT", skirt() + around(120, 262, 50, 7)),
    "crotchd": ("SIDE", tape([(126, 170), (126, 231)]), seated),
    "outseam": ("FRONT", tape([(90, 170), (81, 206), (81, 240), (84, 304)], True)),
    "shortsln": ("FRONT", tape([(90, 170), (81, 206), (81, 250)], True)),
}


def write(name, view, marks, figure=None):
    body = figure() if figure else standing(view)
    label = '<text x="6" y="16" font-family="sans-serif" font-size="12" fill="%s">%s</text>' % (FIGURE, view)
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 320" width="240" height="320">',
           '<rect width="240" height="320" fill="white"/>']
    svg += body + marks + [label, "</svg>"]
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write("\n".join(svg) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, figure in PICTURES.items():
        write(name, *figure)


if __name__ == "__main__":
    main()
