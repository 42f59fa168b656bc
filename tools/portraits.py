"""Draws the people: the layers that portraits are stacked from, and the finished pictures of named persons.

Everything is on a canvas of 100 by 100. All heads share one skull, from x 29 to 71 and down to y 46, so that
any hair fits any head; they differ in jaw and skin.
"""

import random
from dataclasses import dataclass

INK = "#241a17"

JAWS = {
    "oval": "C71 61 61 72 50 72C39 72 29 61 29 46",
    "square": "C71 55 70 62 66 66C62 71 57 72 50 72C43 72 38 71 34 66C30 62 29 55 29 46",
    "round": "C73 60 64 71 50 71C36 71 27 60 29 46",
    "long": "C71 62 61 75 50 75C39 75 29 62 29 46",
    "heart": "C70 58 59 72 50 72C41 72 30 58 29 46",
    "small": "C72 58 62 68 50 68C38 68 28 58 29 46",
}

# The outline of the hair; long styles frame the face and fall over the shoulders.
HAIR = {
    "crop": "M28 45C25 24 36 15 50 15S75 24 72 45L69 44C69 36 67 31 64 29Q50 32 36 29C33 31 31 36 31 44Z",
    "parted": "M28 46C23 24 34 13 50 13C67 12 77 25 72 46L69 44C68 37 65 32 61 27C54 34 42 35 33 34L31 44Z",
    "quiff": "M28 45C25 31 28 22 33 19C36 9 54 7 67 13C74 18 75 32 72 45L69 43L67 29Q50 25 34 30L31 43Z",
    "buzz": "M28.5 42C28 25 38 17 50 17S72 25 71.5 42L68 37L66 28Q50 25 34 28L32 37Z",
    "receding": "M28 48C26 37 28 29 35 24C34 31 33 38 31.5 47ZM72 48C74 37 72 29 65 24C66 31 67 38 68.5 47Z",
    "curls": "M28 46a7 7 0 0 1-3-12a8 8 0 0 1 5-13a9 9 0 0 1 13-7a10 10 0 0 1 14 0a9 9 0 0 1 13 7a8 8 0 0 1 5 13"
    "a7 7 0 0 1-3 12L68 34Q66 29 60 29H40Q34 29 32 34Z",
    "fringe": "M27 47C22 24 35 14 50 14S78 24 73 47L68 35L60 36L57 31L53 36L42 35L39 31L36 36L32 36Z",
    "bob": "M24 66C19 38 27 13 50 13S81 38 76 66Q72 71 64 68C69 58 69 46 67 35Q50 36 39 29C31 38 30 54 36 68"
    "Q28 71 24 66Z",
    "long": "M22 86C21 50 20 13 50 13S79 50 78 86Q70 88 62 82C66 70 70 56 68 42C62 38 54 32 50 25C46 32 38 38 32 42"
    "C30 56 34 70 38 82Q30 88 22 86Z",
    "bun": "M28 47C24 29 31 19 41 16a9.5 9.5 0 1 1 18 0C69 19 76 29 72 47L69 44C67 34 60 29 50 27C40 29 33 34 31 44Z",
    "ponytail": "M28 47C23 25 35 14 50 14C60 14 68 18 71 26C84 27 85 48 80 70C75 64 76 52 72 47L69 44"
    "C67 37 64 32 60 28C52 35 40 37 32 38L31 45Z",
    "halo": "M32 60C18 57 16 42 20 31C23 15 37 8 50 8S77 15 80 31C84 42 82 57 68 60C71 48 69 36 63 31Q50 26 37 31"
    "C31 36 29 48 32 60Z",
    "pigtails": "M28 48C27 58 22 66 16 66C14 52 18 40 27 35C28 21 38 15 50 15S72 21 73 35C82 40 86 52 84 66"
    "C78 66 73 58 72 48L68 37Q56 35 50 27Q44 35 32 37Z",
}
MEN_HAIR = ("crop", "parted", "quiff", "buzz", "receding", "curls", "fringe")
WOMEN_HAIR = ("bob", "long", "bun", "ponytail", "halo", "curls")

BLACK, DARK, BROWN, AUBURN, BLOND = "#1d1a1c", "#3b2a20", "#6b4529", "#9a4a26", "#d2a857"
GREY, WHITE = "#a9adb3", "#e3e4e6"

LIGHT_SKINS = ("#ffe3cf", "#ffd2b0", "#f2bf94", "#ffdcc8", "#dfa877")
DARK_SKINS = ("#b57c52", "#96613d", "#7a4c31")
CLOTHES = ("#77869a", "#8d7aa8", "#a8886b", "#5f8f96", "#a87486", "#7d9470")
BACKDROPS = ("#34465c", "#3d3f5c", "#30504f", "#52424a", "#4b4a3c", "#2f4a63")

BEARDS = (
    "M41 60Q45 55.5 50 57.5Q55 55.5 59 60Q54 60.5 50 59.5Q46 60.5 41 60Z",
    "M41 63Q41 56 50 57Q59 56 59 63C59 71 56 76 50 76S41 71 41 63ZM44 62Q50 69 56 62Q50 58.5 44 62Z",
    "M29 47L32 48C34 57 39 59 43 57.5Q50 55.5 57 57.5C61 59 66 57 68 48L71 47C73 66 63 78 50 78S27 66 29 47Z"
    "M43.5 62Q50 69 56.5 62Q50 58.5 43.5 62Z",
)

# Eye distance from the middle, brow tilt, nose, mouth.
FEATURES = (
    (8.5, 0, "M50 48l-2 6h3.5", "M44.5 62Q50 65.5 55.5 62"),
    (9.5, -1, "M47 54q3 2 6 0", "M45 62.5Q50 63.5 55 62.5"),
    (8, 1, "M50.5 47l2 7.5h-3.5", "M44 61.5Q50 67 56 61.5"),
    (9, 0.5, "M47.5 54.5q2.5 1.2 5 0", "M45.5 63Q51 64.5 55.5 61.5"),
    (8.5, -0.5, "M49 48q-3 7 2 7", "M45.5 62.5Q50 64.5 54.5 62.5"),
)

SHOULDERS = "M12 100C12 87 22 82 39 78Q50 89 61 78C78 82 88 87 88 100Z"


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" fill-opacity="{opacity}" fill-rule="evenodd"/>'


def line(path, colour, width, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def oval(x, y, across, down, colour):
    return f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" fill="{colour}"/>'


def svg(*shapes):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{"".join(shapes)}</svg>'.encode()


def head(jaw, skin):
    neck = "M41 60V76L36 80V92H64V80L59 76V60Z"
    return (
        fill(neck, skin) + fill(neck, INK, 0.14)
        + oval(28.5, 48, 3.5, 5, skin) + oval(71.5, 48, 3.5, 5, skin)
        + fill(f"M29 46C28 27 38 18 50 18S72 27 71 46{JAWS[jaw]}Z", skin)
    )


def face(number, woman, old):
    gap, tilt, nose, mouth = FEATURES[number]
    shapes = line(nose, INK, 1.3, 0.35) + line(mouth, "#8f3540" if woman else "#5e2b27", 2.1 if woman else 1.6)
    for side in (-1, 1):
        x = 50 + side * gap
        shapes += oval(x, 46, 2.1, 2.5, INK) + oval(x + 0.7, 45.1, 0.6, 0.6, "#fff")
        brow = f"M{x - side * 3.2} {40.5 + tilt / 2}Q{x} 38.5 {x + side * 3.8} {40.5 - tilt}"
        shapes += line(brow, INK, 1.2 if woman else 1.8, 0.45 if old else 0.8)
        if old:
            shapes += line(f"M{x - 2.5} 50.5q2.5 1.3 5 0M{50 + side * 7} 56q{side * 2.5} 3 {side * 2} 6", INK, 0.9, 0.25)
    return shapes


def glasses(rounding):
    lenses = "".join(
        f'<rect x="{x}" y="41" width="13" height="10.5" rx="{rounding}" fill="#fff" fill-opacity="0.12" '
        f'stroke="{INK}" stroke-width="1.4"/>'
        for x in (34.5, 52.5)
    )
    return lenses + line("M47.5 45h5M34.5 45l-5-1M65.5 45l5-1", INK, 1.4)


def uniform(colour, trim):
    collar = "M39 77L50 86L43 92L33 80ZM61 77L50 86L57 92L67 80Z"
    return fill(SHOULDERS, colour) + trim + fill(collar, colour) + fill(collar, INK, 0.28)


# What a service wears, by hat number. Only the army covers its head, so that crews stay easy to tell apart.
UNIFORMS = {
    1: uniform("#4c9aff", fill("M67 89h8v5q0 3-4 4.5q-4-1.5-4-4.5Z", "#ffd980")),
    2: uniform("#3ddc97", line("M71 90v7M67.5 93.5h7", "#fff", 2.4)),
    3: uniform("#ff6b4a", fill("M14.5 92h71l2 4h-75Z", "#ffe9a8")),
    4: uniform("#b5b86a", "") + fill("M28 32C22 18 40 10 56 11C72 12 80 22 77 32L71 33Q50 25 28 32Z", "#6d7240"),
}


@dataclass
class Kind:
    """The parts of one folder, in the order of their numbers."""

    heads: tuple
    hair: tuple
    woman: bool = False
    old: bool = False
    beard: str = ""


MIXED_SKINS = (LIGHT_SKINS[0], DARK_SKINS[1], LIGHT_SKINS[4])
KINDS = {
    "": Kind(
        tuple(zip(("oval", "square", "round", "long", "heart"), LIGHT_SKINS)),
        (("crop", DARK), ("parted", BLOND), ("quiff", BLACK), ("fringe", AUBURN), ("receding", BROWN)),
        beard="#4d3524",
    ),
    "WhiteW/": Kind(
        tuple(zip(("heart", "oval", "round", "oval"), LIGHT_SKINS[:3] + LIGHT_SKINS[4:])),
        (("bob", BLACK), ("long", BLOND), ("bun", BROWN), ("ponytail", AUBURN)),
        woman=True,
    ),
    "AfAmM/": Kind(
        tuple(zip(("oval", "square", "long"), DARK_SKINS)),
        (("buzz", BLACK), ("curls", BLACK), ("crop", "#55504f")),
        beard=BLACK,
    ),
    "AfAmW/": Kind(
        tuple(zip(("heart", "oval", "round"), DARK_SKINS)),
        (("halo", BLACK), ("bun", BLACK), ("long", DARK)),
        woman=True,
    ),
    "OldM/": Kind(
        tuple(zip(("long", "square", "round"), MIXED_SKINS)),
        (("receding", WHITE), ("parted", GREY), ("crop", WHITE)),
        old=True,
    ),
    "OldW/": Kind(
        tuple(zip(("oval", "round", "heart"), MIXED_SKINS)),
        (("bun", GREY), ("curls", WHITE), ("bob", GREY)),
        woman=True,
        old=True,
    ),
    "ChildrenM/": Kind(
        tuple(("small", skin) for skin in MIXED_SKINS), (("fringe", BROWN), ("curls", BLACK), ("parted", DARK))
    ),
    "ChildrenW/": Kind(
        tuple(("small", skin) for skin in MIXED_SKINS), (("pigtails", DARK), ("ponytail", BLACK), ("bob", AUBURN))
    ),
}


def layers():
    """Yields each layer's resource path and picture."""
    for index, (folder, kind) in enumerate(KINDS.items()):
        root = f"Faces/{folder}"
        yield f"{root}Neck", svg(fill(SHOULDERS, CLOTHES[index % len(CLOTHES)]))
        for number, ((jaw, skin), (style, colour)) in enumerate(zip(kind.heads, kind.hair)):
            yield f"{root}Head_{number + 1}", svg(head(jaw, skin))
            yield f"{root}Face_{number + 1}", svg(face(number, kind.woman, kind.old))
            yield f"{root}Hair_{number + 1}", svg(fill(HAIR[style], colour))
        for number, beard in enumerate(BEARDS if kind.beard else (), 1):
            yield f"{root}Beard_{number}", svg(fill(beard, kind.beard))
        for number, rounding in enumerate((5, 2), 1):
            yield f"{root}Glasses_{number}", svg(glasses(rounding))
    for number, clothes in UNIFORMS.items():
        yield f"Faces/Hat_{number}", svg(clothes)


def photo(name, sex):
    """A finished picture, the same for the same name, with more variety than the layers have."""
    draw = random.Random(name)
    woman = sex == "W"
    skin = draw.choice(LIGHT_SKINS + DARK_SKINS)
    colour = draw.choice((BLACK, BLACK, DARK, GREY) if skin in DARK_SKINS else (BLACK, DARK, BROWN, AUBURN, BLOND, GREY))
    jaw = draw.choice(("oval", "round", "heart") if woman else ("oval", "square", "round", "long"))
    return svg(
        f'<rect width="100" height="100" rx="18" fill="{draw.choice(BACKDROPS)}"/>',
        head(jaw, skin),
        fill(SHOULDERS, draw.choice(CLOTHES)),
        face(draw.randrange(len(FEATURES)), woman, old=colour == GREY),
        fill(HAIR[draw.choice(WOMEN_HAIR if woman else MEN_HAIR)], colour),
        fill(draw.choice(BEARDS), colour) if not woman and draw.random() < 0.45 else "",
        glasses(draw.choice((5, 2))) if draw.random() < 0.3 else "",
    )
