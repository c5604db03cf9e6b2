"""Buttons, panels, plates, badges and digit sheets in the one house style."""

from PIL import Image

from . import hamster
from .strings import pic
from .canvas import (CREAM, OUTLINE, RARITY_COLOURS, TEXT, WHITE, Canvas, darker, lighter, rgba, star_points)

# Button colours by role
PINK = (255, 140, 160)
ORANGE = (255, 170, 70)
GREEN = (120, 200, 110)
BLUE = (100, 170, 240)
PURPLE = (170, 130, 230)
GREY = (170, 170, 180)
YELLOW = (255, 215, 80)
LINE_GREEN = (6, 199, 85)
TWEET_BLUE = (29, 155, 240)


def button(w, h, label, colour, pressed=False, text_size=None, radius=None, icon=None, text_colour=WHITE):
    """A rounded pill with a light top; pressed sinks by a few pixels and darkens."""
    c = Canvas(w, h)
    col = rgba(colour)
    if pressed:
        col = darker(col, 0.18)
    ow = max(2, min(w, h) * 0.05)
    r = radius if radius is not None else min(w, h) * 0.3
    sink = max(2, h * 0.05)
    top = ow / 2 + (sink if pressed else 0)
    bottom = h - ow / 2 - (0 if pressed else sink)
    if not pressed:
        c.rrect(ow / 2, top + sink, w - ow / 2, h - ow / 2, r, fill=darker(col, 0.35), width=ow)
    c.rrect(ow / 2, top, w - ow / 2, bottom, r, fill=col, width=ow)
    c.rrect(ow * 2, top + ow * 1.2, w - ow * 2, top + (bottom - top) * 0.45, r * 0.7, fill=lighter(col, 0.35),
            outline=None)
    cy = (top + bottom) / 2
    if icon:
        icon(c, w / 2, cy, min(w, h) * 0.32)
    if label:
        size = text_size or int((bottom - top) * 0.42)
        c.text(w / 2, cy + (min(w, h) * 0.22 if icon else 0), label, size, fill=text_colour, stroke=max(1, size * 0.12),
               stroke_fill=darker(col, 0.45), max_width=w - ow * 6)
    return c.image()


def round_button(d, colour, pressed, icon, label=None):
    c = Canvas(d, d)
    col = darker(colour, 0.18) if pressed else rgba(colour)
    ow = max(2, d * 0.05)
    sink = d * 0.05
    cy = d / 2 + (sink / 2 if pressed else -sink / 2)
    if not pressed:
        c.circle(d / 2, d / 2 + sink / 2, d / 2 - ow / 2 - sink / 2, fill=darker(col, 0.35), width=ow)
    c.circle(d / 2, cy, d / 2 - ow / 2 - sink / 2, fill=col, width=ow)
    c.ellipse(d / 2, cy - d * 0.2, d * 0.28, d * 0.12, fill=lighter(col, 0.4), outline=None)
    icon(c, d / 2, cy - (d * 0.08 if label else 0), d * 0.28)
    if label:
        c.text(d / 2, cy + d * 0.25, label, d * 0.16, fill=WHITE, stroke=d * 0.02, stroke_fill=darker(col, 0.5),
               max_width=d * 0.8)
    return c.image()


def panel(w, h, title=None, colour=CREAM, header=(255, 190, 110), title_size=None):
    c = Canvas(w, h, ss=2)
    ow = 5
    c.rrect(ow, ow + 6, w - ow, h - ow, 28, fill=(0, 0, 0, 50), outline=None)
    c.rrect(ow, ow, w - ow, h - ow - 6, 28, fill=colour, width=ow)
    if title:
        c.rrect(ow * 4, ow * 4, w - ow * 4, ow * 4 + 64, 20, fill=header, width=ow * 0.8)
        c.text(w / 2, ow * 4 + 32, title, title_size or 34, fill=WHITE, stroke=3, stroke_fill=darker(header, 0.45),
               max_width=w - 80)
    return c


def plate(w, h, text, colour, text_colour=WHITE, size=None, style="bold", text_span=None, emblem=None):
    """A name plate: a rounded band with an outlined Japanese text.

    text_span (x0, x1) keeps the text inside part of the band, shrinking it to fit; emblem(c) draws
    a decoration on the band before the text."""
    c = Canvas(w, h)
    ow = max(2, h * 0.07)
    c.rrect(ow / 2, ow / 2, w - ow / 2, h - ow / 2, h * 0.4, fill=colour, width=ow)
    c.rrect(ow * 2, ow * 1.6, w - ow * 2, h * 0.45, h * 0.2, fill=lighter(colour, 0.3), outline=None)
    if emblem:
        emblem(c)
    x0, x1 = text_span or (h * 0.3, w - h * 0.3)
    size = size or int(h * 0.58)
    c.text((x0 + x1) / 2, h / 2 + h * 0.02, text, size, fill=text_colour, stroke=max(1, size * 0.1),
           stroke_fill=darker(colour, 0.5), max_width=x1 - x0, style=style)
    return c.image()


def rarity_badge(d, rarity):
    """A round rosette for the harvest: N, R, SR, SSR in the rarity's colour."""
    c = Canvas(d, d)
    col = RARITY_COLOURS[rarity]
    pts = star_points(d / 2, d / 2, d * 0.48, d * 0.42, 16, -90)
    c.polygon(pts, fill=lighter(col, 0.25), width=d * 0.025)
    c.circle(d / 2, d / 2, d * 0.36, fill=col, width=d * 0.025)
    c.circle(d / 2, d / 2, d * 0.3, fill=None, outline=WHITE, width=d * 0.015)
    c.text(d / 2, d / 2 - d * 0.02, rarity, d * (0.3 if len(rarity) < 3 else 0.24), fill=WHITE, style="black",
           stroke=d * 0.025, stroke_fill=darker(col, 0.5))
    c.text(d / 2, d / 2 + d * 0.2, pic("rarity." + rarity), d * 0.075, fill=WHITE, max_width=d * 0.5)
    return c.image()


def rarity_label(w, h, rarity):
    c = Canvas(w, h)
    col = RARITY_COLOURS[rarity]
    ow = max(2, h * 0.08)
    c.rrect(ow / 2, ow / 2, w - ow / 2, h - ow / 2, h * 0.3, fill=col, width=ow)
    c.text(w / 2, h / 2, rarity, h * 0.6, fill=WHITE, style="black", stroke=h * 0.07, stroke_fill=darker(col, 0.5))
    return c.image()


def album_board(d, rarity=None):
    c = Canvas(d, d)
    ow = d * 0.035
    if rarity:
        col = RARITY_COLOURS[rarity]
        c.rrect(ow, ow, d - ow, d - ow, d * 0.14, fill=col, width=ow)
        c.rrect(ow * 3.5, ow * 3.5, d - ow * 3.5, d - ow * 3.5, d * 0.1, fill=lighter(col, 0.75), outline=None)
        c.rrect(d * 0.62, d * 0.06, d - ow * 2, d * 0.24, d * 0.06, fill=col, outline=None)
        c.text(d * 0.8, d * 0.15, rarity, d * 0.12, fill=WHITE, style="black")
    else:
        col = (200, 200, 210)
        c.rrect(ow, ow, d - ow, d - ow, d * 0.14, fill=col, width=ow)
        c.rrect(ow * 3.5, ow * 3.5, d - ow * 3.5, d - ow * 3.5, d * 0.1, fill=(235, 235, 240), outline=None)
        c.text(d / 2, d / 2, "？", d * 0.5, fill=(160, 160, 175), style="black")
    return c.image()


def inset(draw, w, h, box):
    """A w x h picture whose drawing, draw(width, height), fills only box (x0, y0, x1, y1): the
    size on screen and the touch area stay those of the whole picture while what shows keeps
    clear of the neighbours."""
    x0, y0, x1, y1 = box
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.alpha_composite(draw(x1 - x0, y1 - y0), (x0, y0))
    return img


NUMBER_GLYPHS = "0123456789+- ,"


def number_sheet(cw, ch, fill, stroke, style="black", ink=1.0):
    """One row of 14 cells: 0 to 9, +, -, a blank and the thousands comma, each cw x ch. ink below
    1 draws smaller glyphs in the same cells, leaving a margin round each. The game shows only the
    middle half of the comma's cell, so the comma keeps inside it."""
    img = Image.new("RGBA", (cw * len(NUMBER_GLYPHS), ch), (0, 0, 0, 0))
    for i, g in enumerate(NUMBER_GLYPHS):
        if g == " ":
            continue
        c = Canvas(cw, ch)
        size = ch * 0.98 * ink
        room = cw / 2 if g == "," else cw
        c.text(cw / 2, ch / 2 + ch * 0.02, g, size, fill=fill, style=style, stroke=max(1.5, ch * 0.08 * ink),
               stroke_fill=stroke, max_width=room * ink - max(2, ch * 0.1))
        img.alpha_composite(c.image(), (i * cw, 0))
    return img


def coin(c, x, y, r):
    c.circle(x, y, r, fill=(255, 205, 60), width=max(2, r * 0.12))
    c.circle(x, y, r * 0.7, fill=None, outline=(230, 160, 30), width=max(1, r * 0.08))
    c.star(x, y, r * 0.45, r * 0.2, 5, -90, fill=(255, 245, 170), outline=None, width=0)


def point_box(c, x, y, w, h, caption=None):
    """A cream box with a coin: the frame behind a point balance."""
    c.rrect(x - w / 2, y - h / 2, x + w / 2, y + h / 2, h * 0.4, fill=(255, 252, 240), width=3)
    coin(c, x - w / 2 + h * 0.1, y, h * 0.42)
    if caption:
        c.text(x, y - h / 2 - 14, caption, 18, fill=TEXT, stroke=3, stroke_fill=WHITE)


# icons for buttons ------------------------------------------------------
def icon_house(c, x, y, s):
    c.polygon([(x - s, y), (x, y - s * .9), (x + s, y)], fill=(255, 120, 100), width=s * .1)
    c.rrect(x - s * .7, y - s * .05, x + s * .7, y + s * .8, s * .1, fill=(255, 250, 235), width=s * .1)
    c.rrect(x - s * .2, y + s * .25, x + s * .2, y + s * .8, s * .08, fill=(170, 110, 70), width=s * .08)


def icon_grow(c, x, y, s):
    hamster.draw_front(c, x, y + s * .1, s * .85, "golden", paws=True)
    c.polygon([(x + s * .55, y - s * .2), (x + s * .95, y - s * .75), (x + s * 1.1, y - s * .2)], fill=(120, 210, 110),
              width=s * .08)


def icon_star(c, x, y, s):
    c.star(x, y + s * .05, s, s * .48, 5, -90, fill=(255, 220, 80), width=s * .1)


def icon_apps(c, x, y, s):
    for i, (dx, dy) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        col = [(255, 130, 150), (110, 190, 250), (130, 210, 120), (255, 200, 80)][i]
        c.rrect(x + dx * s * .5 - s * .38, y + dy * s * .5 - s * .38, x + dx * s * .5 + s * .38, y + dy * s * .5 + s * .38,
                s * .12, fill=col, width=s * .08)


def icon_gear(c, x, y, s):
    pts = star_points(x, y, s, s * 0.75, 8, -90)
    c.polygon(pts, fill=(250, 250, 250), width=s * .12)
    c.circle(x, y, s * .35, fill=(150, 150, 160), width=s * .1)


def icon_question(c, x, y, s):
    c.circle(x, y, s * .95, fill=(255, 255, 255), width=s * .12)
    c.text(x, y + s * .05, "?", s * 1.4, fill=(80, 150, 230), style="black")


def icon_cross(c, x, y, s):
    for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
        c.line([(x + a[0] * s * .6, y + a[1] * s * .6), (x + b[0] * s * .6, y + b[1] * s * .6)], fill=OUTLINE,
               width=s * .5)
        c.line([(x + a[0] * s * .6, y + a[1] * s * .6), (x + b[0] * s * .6, y + b[1] * s * .6)], fill=WHITE,
               width=s * .3)


def icon_arrow(direction):
    def draw(c, x, y, s):
        d = 1 if direction == "right" else -1
        c.polygon([(x - d * s * .5, y - s * .9), (x + d * s * .7, y), (x - d * s * .5, y + s * .9)], fill=WHITE,
                  width=s * .15)
    return draw


def icon_book(c, x, y, s):
    c.rrect(x - s * .8, y - s * .8, x + s * .8, y + s * .8, s * .15, fill=(255, 150, 120), width=s * .1)
    c.rrect(x - s * .55, y - s * .55, x + s * .65, y + s * .55, s * .1, fill=(255, 250, 235), width=s * .06)
    c.text(x + s * .05, y, pic("icon.book"), s * .8, fill=(230, 110, 90), max_width=s * 1.1)


def icon_movie(c, x, y, s):
    c.rrect(x - s, y - s * .6, x + s * .45, y + s * .6, s * .15, fill=(255, 255, 255), width=s * .1)
    c.polygon([(x + s * .45, y - s * .1), (x + s, y - s * .45), (x + s, y + s * .45), (x + s * .45, y + s * .1)],
              fill=(255, 255, 255), width=s * .1)
    c.polygon([(x - s * .55, y - s * .3), (x - s * .05, y), (x - s * .55, y + s * .3)], fill=(255, 120, 120),
              outline=None, width=0)


def icon_bird(c, x, y, s):
    c.ellipse(x, y + s * .1, s * .7, s * .5, fill=(255, 255, 255), width=s * .08)
    c.circle(x + s * .55, y - s * .3, s * .3, fill=(255, 255, 255), width=s * .08)
    c.polygon([(x + s * .8, y - s * .35), (x + s * 1.1, y - s * .3), (x + s * .8, y - s * .2)], fill=(255, 200, 80),
              width=s * .05)
    c.circle(x + s * .6, y - s * .35, s * .06, fill=OUTLINE, outline=None)


def icon_chat(c, x, y, s):
    c.ellipse(x, y - s * .1, s, s * .7, fill=(255, 255, 255), width=s * .08)
    c.polygon([(x - s * .3, y + s * .45), (x - s * .5, y + s * .85), (x + s * .1, y + s * .55)], fill=(255, 255, 255),
              outline=None, width=0)
    c.text(x, y - s * .1, "LINE", s * .5, fill=LINE_GREEN, style="black")


def icon_speaker(c, x, y, s):
    c.polygon([(x - s * .8, y - s * .3), (x - s * .35, y - s * .3), (x + s * .15, y - s * .8), (x + s * .15, y + s * .8),
               (x - s * .35, y + s * .3), (x - s * .8, y + s * .3)], fill=WHITE, width=s * .1)


def icon_bell(c, x, y, s):
    c.polygon([(x - s * .7, y + s * .5), (x - s * .5, y - s * .3), (x, y - s * .75), (x + s * .5, y - s * .3),
               (x + s * .7, y + s * .5)], fill=(255, 230, 100), width=s * .1)
    c.circle(x, y + s * .65, s * .18, fill=(255, 230, 100), width=s * .08)


def toggle(w, h, on, icon):
    """An on/off switch; the pressed picture of a toggle shows the 'on' state."""
    c = Canvas(w, h)
    ow = h * 0.06
    col = (110, 200, 110) if on else (190, 190, 200)
    c.rrect(ow, ow, w - ow, h - ow, h / 2 - ow, fill=col, width=ow)
    knob_x = w - h / 2 if on else h / 2
    c.circle(knob_x, h / 2, h / 2 - ow * 2.2, fill=WHITE, width=ow)
    icon(c, knob_x, h / 2, h * 0.2)
    text_x = (w - h) / 2 + h * 0.1 if on else w - (w - h) / 2 - h * 0.1
    c.text(text_x, h / 2, "ON" if on else "OFF", h * 0.34, fill=WHITE, style="black", stroke=ow,
           stroke_fill=darker(col, 0.4))
    return c.image()
