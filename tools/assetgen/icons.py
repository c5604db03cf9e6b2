"""The application icon: the golden hamster looking out of a live-camera window, drawn with the
game's own hamster at each size the desktop's icon theme asks for (a small size is drawn, not
shrunk, so its outlines stay crisp)."""

import os

from . import hamster, pngs
from .canvas import Canvas, lighter

SIZES = (48, 128, 256, 512)
# The camera window's frame and the sky behind the hamster, as on the home screen.
FRAME = (120, 84, 60)
SKY = (150, 206, 240)
GRASS = (126, 196, 96)


def icon(size):
    c = Canvas(size, size)
    m = size * 0.04
    r = size * 0.2
    c.rrect(m, m, size - m, size - m, r, fill=FRAME, outline=None)
    inset = size * 0.1
    c.rrect(inset, inset, size - inset, size - inset, r * 0.6, fill=SKY, outline=None)
    c.rrect(inset, size * 0.66, size - inset, size - inset, r * 0.6, fill=GRASS, outline=None)
    c.ellipse(size * 0.3, size * 0.24, size * 0.1, size * 0.05, fill=lighter(SKY, 0.6), outline=None)
    hamster.draw_front(c, size / 2, size * 0.56, size * 0.27, "golden")
    # the camera's recording light
    c.circle(size * 0.8, size * 0.2, size * 0.045, fill=(236, 64, 64), outline=None)
    return c.image()


def write_icons(folder):
    """Writes icon_<size>.png for every size into folder; returns the file names."""
    os.makedirs(folder, exist_ok=True)
    names = []
    for size in SIZES:
        name = "icon_%d.png" % size
        pngs.save(icon(size), os.path.join(folder, name))
        names.append(name)
    return names
