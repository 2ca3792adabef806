#!/usr/bin/env python3
"""Writes data/names.txt: for each style code of the blouse and shirt views,
the picture stem of every style option the view can compute, then
"StyleNames" and a title for each option, then "End".

Option numbers follow the views' rules; where two choices give the same
number, the title describes the first. Stems are "bl" (blouse view) or "sh"
(shirt view), the code and the option, two digits each.
"""
import pathlib

BLOUSE_NECKS = {
    1: ["Jewel neckline", "V neckline", "Sweetheart neckline"],
    2: ["Jewel neckline", "V neckline", "Bias collar", "Band collar"],
    3: ["Jewel neckline", "Boat neckline", "Square neckline", "Drop round neckline"],
    5: ["Convertible collar", "Drop convertible collar", "Open convertible collar", "V neck"],
}
BLOUSE_NECKS[4] = BLOUSE_NECKS[3]
BLOUSE_NECKS[6] = BLOUSE_NECKS[5]
POCKETS = ["no pocket", "chest pocket", "lower patch pockets", "lower welt pockets"]
CLOSURES = ["no closure", "placket", "tear drop", "zipper"]
BOTTOMS = ["plain bottom", "shirttail bottom", "side slits", "drop tail bottom"]


def options(pairs):
    """{option: title}, the first title kept where options coincide."""
    table = {}
    for option, title in pairs:
        table.setdefault(option, title)
    return dict(sorted(table.items()))


def group1():
    stylings = ["waist dart", "underarm dart", "shoulder dart", "waist tucks", "princess line"]
    return options(((n - 1) * 5 + s, f"{BLOUSE_NECKS[1][n - 1]}, {stylings[s - 1]}")
                   for n in range(1, 4) for s in range(1, 6))


def group2():
    tucks = ["one shoulder tuck", "two shoulder tucks", "one neck tuck", "two neck tucks"]
    pairs = []
    for placket in (0, 1):
        for s in range(1, 5):
            pairs.append((s + 4 * placket, f"Jewel neckline, {tucks[s - 1]}"
                          + (", placket" if placket else "")))
    for n, offset, stylings in ((2, 8, 2), (3, 10, 4), (4, 14, 4)):
        for s in range(1, stylings + 1):
            pairs.append((s + offset, f"{BLOUSE_NECKS[2][n - 1]}, {tucks[s - 1]}"))
    return options(pairs)


def tunic():
    pairs = []
    for pocket in range(4):
        for placket in (0, 1):
            pairs.append((1 + placket + 2 * pocket, f"Jewel neckline, "
                          + ("placket, " if placket else "") + POCKETS[pocket]))
    for n in range(2, 5):
        for pocket in range(4):
            pairs.append((4 * n + pocket + 1, f"{BLOUSE_NECKS[3][n - 1]}, {POCKETS[pocket]}"))
    return options(pairs)


def dress_shirt(stylings):
    return options(((n - 1) * 2 + s, f"{BLOUSE_NECKS[5][n - 1]}, {stylings[s - 1]}")
                   for n in range(1, 5) for s in range(1, 3))


def pullover():
    return options((2 * c + p + 1, f"Convertible collar, {CLOSURES[c]}, {POCKETS[p]}")
                   for c in range(4) for p in range(2))


def mens_fitted():
    necks, sleeves = ["convertible collar", "round collar"], ["long sleeve", "short sleeve"]
    # The round collar takes no placket: its numbers would be another style's.
    return options((2 * c + p + 4 * n + 6 * s + 1,
                    f"Fitted shirt, {sleeves[s]}, {necks[n]}, {CLOSURES[c]}, {POCKETS[p]}")
                   for s in range(2) for n in range(2) for c in range(2 - n) for p in range(2))


def mens_loose():
    necks, sleeves = ["convertible collar", "round collar"], ["long sleeve", "short sleeve"]
    return options((2 * n + p + 4 * s + 1, f"Loose shirt, {sleeves[s]}, {necks[n]}, {POCKETS[p]}")
                   for s in range(2) for n in range(2) for p in range(2))


def tshirt(crew):
    front = ["plain front", "chest pocket", "V-line", "V-line, chest pocket",
             "placket", "placket, chest pocket"]
    if crew:
        titles = [f"Crew neck, short sleeve, {f}" for f in front]
        titles += [f"Crew neck, ribbed sleeve, {f}" for f in front]
    else:
        titles = [f"Round collar, {f}" for f in front]
        titles += ["Convertible collar, plain front", "Convertible collar, chest pocket",
                   "Convertible collar, placket", "Convertible collar, placket, chest pocket",
                   "V neck"]
    return {i + 1: t for i, t in enumerate(titles)}


def turtleneck():
    pairs = []
    for zipper in (0, 1):
        for styling, option in ((0, 1), (3, 2), (2, 3)):
            bottom = {0: "plain bottom", 2: "ribbed bottom", 3: "drop tail bottom"}[styling]
            pairs.append((option + 3 * zipper, "Turtle neck, " + bottom
                          + (", zipper" if zipper else "")))
    return options(pairs)


def tank():
    return options((2 * s + p + 1, f"Tank top, {BOTTOMS[s]}, {POCKETS[p]}")
                   for s in range(4) for p in range(2))


def blocks():
    for code in range(1, 5):
        yield code, "bl", group1()
    for code in (5, 6):
        yield code, "bl", group2()
    for code in range(7, 13):
        yield code, "bl", tunic()
    for code in range(13, 17):
        yield code, "bl", dress_shirt(["armhole princess", "shoulder princess"])
    for code in range(17, 21):
        yield code, "bl", dress_shirt(["one waist tuck", "two waist tucks"])
    for code in range(21, 25):
        yield code, "bl", pullover()
    yield 25, "sh", mens_fitted()
    for code in range(26, 34):
        yield code, "sh", tshirt(crew=code % 2 == 1)
    yield 34, "sh", turtleneck()
    yield 36, "sh", mens_loose()
    yield 37, "sh", tank()


def main():
    lines = ["Quillmark style names: code, pictures, StyleNames, titles, End"]
    for code, prefix, table in blocks():
        assert list(table) == list(range(1, len(table) + 1)), (code, list(table))
        lines.append(str(code))
        lines += [f"{prefix}{code:02d}{option:02d}" for option in table]
        lines.append("StyleNames")
        lines += table.values()
        lines.append("End")
    for line in lines:
        assert len(line) < 79, line
    out = pathlib.Path(__file__).resolve().parent.parent / "data" / "names.txt"
    out.write_bytes("".join(line + "\r\n" for line in lines).encode("ascii"))


if __name__ == "__main__":
    main()
