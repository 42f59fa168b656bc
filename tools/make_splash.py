"""Draws the splash film, content/art/SplashScreen.mp4, which is committed so that building needs no encoder.

Run it by hand after changing it. It needs the packages ffmpeg, librsvg2-bin and fonts-inter.
"""

import math
import subprocess
from pathlib import Path

TARGET = Path(__file__).resolve().parent.parent / "content/art/SplashScreen.mp4"
SECONDS = 2
FRAME_RATE = 30
SIDE = 720  # square, so that one film serves both orientations
SERVICES = ("#4c9aff", "#3ddc97", "#ff6b4a")
ATTENTION = "#ffc145"
PIN = "M0 0C-16-24-38-46-38-72a38 38 0 0 1 76 0C38-46 16-24 0 0z"


def ease(time, start, end):
    """From 0 at `start` to 1 at `end`, slowing down."""
    return 1 - (1 - min(max((time - start) / (end - start), 0), 1)) ** 3


def incident(time):
    """A pin drops and rings twice."""
    for start in (0.25, 0.55):
        spread = ease(time, start, start + 1)
        yield f'<circle r="{150 * spread}" fill="none" stroke="{ATTENTION}" stroke-width="3" opacity="{1 - spread}"/>'
    drop = ease(time, 0, 0.35)
    yield f'<g transform="translate(0 {60 * drop})" opacity="{drop}"><path d="{PIN}" fill="{ATTENTION}"/>'
    yield '<circle cy="-72" r="14"/></g>'


def services(time):
    """Three units come in from three sides and line up under the name."""
    for index, colour in enumerate(SERVICES):
        arrival = ease(time, 0.3 + 0.1 * index, 0.9 + 0.1 * index)
        heading = math.radians(160 - 70 * index)
        width = 14 + 58 * ease(time, 0.95, 1.25)
        height = 14 - 7 * ease(time, 0.95, 1.25)
        x = 72 * (index - 1) + 260 * (1 - arrival) * math.cos(heading) - width / 2
        y = 200 + 260 * (1 - arrival) * math.sin(heading) - height / 2
        yield (
            f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{height - 7}" fill="{colour}" '
            f'opacity="{arrival}"/>'
        )


def frame(time):
    name = (
        f'<text y="{182 - 14 * ease(time, 0.4, 1)}" text-anchor="middle" font-family="Inter" font-weight="800" '
        f'font-size="88" fill="#e8eef5" opacity="{ease(time, 0.4, 1)}">DOSPELIN</text>'
    )
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIDE}" height="{SIDE}">'
        f'<rect width="{SIDE}" height="{SIDE}"/>'
        f'<g transform="translate({SIDE / 2} 280)" opacity="{1 - ease(time, 1.75, SECONDS)}">'
        f'{"".join((*incident(time), name, *services(time)))}</g></svg>'
    )


def main():
    pictures = b"".join(
        subprocess.run(["rsvg-convert"], input=frame(n / FRAME_RATE).encode(), stdout=subprocess.PIPE, check=True).stdout
        for n in range(SECONDS * FRAME_RATE)
    )
    encode = (
        f"ffmpeg -y -loglevel error -f image2pipe -framerate {FRAME_RATE} -i - -c:v libx264 -profile:v baseline "
        "-vf scale=out_color_matrix=bt709 -colorspace bt709 -color_primaries bt709 -color_trc bt709 "
        "-pix_fmt yuv420p -crf 22 -movflags +faststart -fflags +bitexact"
    )
    subprocess.run([*encode.split(), TARGET], input=pictures, check=True)


if __name__ == "__main__":
    main()
