"""One small flat icon per food. Each recipe draws into a square of half-size s around (x, y)."""

import math
import random

from .canvas import OUTLINE, Canvas, darker, lighter, rgba
from .strings import pic

W = 0.06  # outline width as a share of s


def _w(s):
    return max(2, s * W)


def sweetpotato(c, x, y, s, col):
    w = _w(s)
    c.polygon([(x - s * .9, y + s * .1), (x - s * .5, y - s * .45), (x + s * .3, y - s * .5), (x + s * .9, y - s * .1),
               (x + s * .6, y + s * .4), (x - s * .2, y + s * .5)], fill=col, width=w)
    c.ellipse(x + s * .05, y + s * .1, s * .35, s * .2, fill=(255, 220, 120), width=w * .7)
    for dx in (-.5, .35):
        c.line([(x + s * dx, y - s * .25), (x + s * (dx + .12), y - s * .18)], fill=darker(col), width=w * .6)


def radish(c, x, y, s, col):
    w = _w(s)
    for a in (-30, 0, 30):
        ra = math.radians(a - 90)
        c.ellipse(x + math.cos(ra) * s * .6, y - s * .55 + math.sin(ra) * s * .25, s * .14, s * .3, fill=(100, 180, 80),
                  width=w * .7)
    c.ellipse(x, y + s * .2, s * .75, s * .7, fill=col, width=w)
    c.ellipse(x - s * .25, y + s * .05, s * .15, s * .1, fill=(255, 255, 255), outline=None)


def watermelon(c, x, y, s, col):
    w = _w(s)
    c.pieslice(x, y - s * .35, s * .95, 0, 180, fill=(60, 150, 60), outline=OUTLINE, width=w)
    c.pieslice(x, y - s * .35, s * .8, 0, 180, fill=(250, 250, 230))
    c.pieslice(x, y - s * .35, s * .72, 0, 180, fill=(240, 70, 80))
    for i in range(5):
        a = math.radians(25 + i * 32)
        c.ellipse(x + math.cos(a) * s * .45, y - s * .35 + math.sin(a) * s * .4, s * .05, s * .08, fill=(40, 30, 30),
                  outline=None)


def bread(c, x, y, s, col):
    w = _w(s)
    c.rrect(x - s * .75, y - s * .35, x + s * .75, y + s * .75, s * .12, fill=col, width=w)
    c.circle(x - s * .42, y - s * .35, s * .38, fill=col, width=w)
    c.circle(x + s * .42, y - s * .35, s * .38, fill=col, width=w)
    c.rect(x - s * .6, y - s * .45, x + s * .6, y + s * .05, fill=col)
    c.rrect(x - s * .55, y - s * .3, x + s * .55, y + s * .6, s * .1, fill=(255, 245, 220), outline=None)


def apple(c, x, y, s, col):
    w = _w(s)
    c.line([(x, y - s * .55), (x + s * .1, y - s * .9)], fill=(120, 80, 40), width=w * 1.3)
    c.ellipse(x + s * .3, y - s * .75, s * .25, s * .12, fill=(90, 170, 70), width=w * .7)
    c.circle(x - s * .3, y + s * .1, s * .6, fill=col, width=w)
    c.circle(x + s * .3, y + s * .1, s * .6, fill=col, width=w)
    c.ellipse(x, y + s * .15, s * .55, s * .55, fill=col, outline=None)
    c.ellipse(x - s * .4, y - s * .15, s * .12, s * .18, fill=lighter(col, .6), outline=None)


def bento(c, x, y, s, col):
    w = _w(s)
    c.rrect(x - s * .9, y - s * .6, x + s * .9, y + s * .7, s * .15, fill=(60, 60, 70), width=w)
    c.rrect(x - s * .78, y - s * .48, x + s * .05, y + s * .58, s * .08, fill=(255, 255, 250), width=w * .5)
    c.circle(x - s * .37, y + s * .05, s * .1, fill=(220, 60, 70), outline=None)
    for i, (dx, dy) in enumerate([(.35, -.2), (.6, .05), (.35, .3), (.62, .38)]):
        c.circle(x + s * dx, y + s * dy, s * .22, fill=col, width=w * .6)
    c.ellipse(x + s * .45, y - s * .4, s * .25, s * .08, fill=(100, 190, 80), outline=None)


def icecream(c, x, y, s, col):
    w = _w(s)
    c.polygon([(x - s * .4, y), (x + s * .4, y), (x, y + s * .95)], fill=(220, 160, 80), width=w)
    for i in range(3):
        c.line([(x - s * .3 + i * s * .2, y + s * .05), (x + s * .05 + i * s * .05, y + s * .5)], fill=darker((220, 160, 80)),
               width=w * .5)
    c.ellipse(x, y - s * .1, s * .5, s * .25, fill=col, width=w)
    c.ellipse(x, y - s * .4, s * .38, s * .22, fill=col, width=w)
    c.ellipse(x + s * .05, y - s * .68, s * .22, s * .18, fill=col, width=w)


def steamedbun(c, x, y, s, col):
    w = _w(s)
    c.ellipse(x, y + s * .15, s * .85, s * .6, fill=col, width=w)
    c.ellipse(x, y - s * .2, s * .55, s * .45, fill=col, outline=None)
    c.arc(x, y - s * .05, s * .85, s * .75, 200, 340, fill=OUTLINE, width=w)
    for i in range(5):
        a = math.radians(-90 + (i - 2) * 28)
        c.line([(x, y - s * .45), (x + math.cos(a) * s * .35, y - s * .2 + math.sin(a) * s * .2 + s * .3)],
               fill=darker(col, .2), width=w * .5)
    for dx in (-.35, .35):
        c.arc(x + s * dx, y - s * .8, s * .1, s * .15, 100, 260, fill=(200, 200, 210), width=w * .6)


def dango(c, x, y, s, col):
    w = _w(s)
    c.line([(x - s * .8, y + s * .8), (x + s * .8, y - s * .8)], fill=(210, 170, 110), width=w * 1.4)
    for i in range(3):
        t = -.45 + i * .45
        c.circle(x + s * t, y - s * t, s * .32, fill=(250, 240, 220), width=w)
        c.ellipse(x + s * t, y - s * t - s * .08, s * .3, s * .2, fill=rgba(col, 230), outline=None)


def okonomiyaki(c, x, y, s, col):
    w = _w(s)
    c.ellipse(x, y + s * .15, s * .9, s * .55, fill=(230, 180, 90), width=w)
    c.ellipse(x, y + s * .05, s * .8, s * .42, fill=col, outline=None)
    for i in range(4):
        c.line([(x - s * .6 + i * s * .35, y - s * .25), (x - s * .45 + i * s * .35, y + s * .35)], fill=(255, 245, 200),
               width=w * .7)
    for dx, dy in [(-.3, -.1), (.2, .1), (.5, -.1), (-.05, .25)]:
        c.circle(x + s * dx, y + s * dy, s * .07, fill=(90, 170, 70), outline=None)


def takoyaki(c, x, y, s, col):
    w = _w(s)
    c.polygon([(x - s * .95, y + s * .2), (x + s * .95, y + s * .2), (x + s * .7, y + s * .8), (x - s * .7, y + s * .8)],
              fill=(240, 220, 180), width=w)
    for dx, dy in [(-.5, .05), (0, .0), (.5, .05), (-.25, -.45), (.25, -.45)]:
        c.circle(x + s * dx, y + s * dy, s * .3, fill=col, width=w * .8)
        c.ellipse(x + s * dx, y + s * dy - s * .1, s * .22, s * .12, fill=(110, 60, 30), outline=None)
        c.circle(x + s * dx + s * .08, y + s * dy - s * .12, s * .04, fill=(90, 170, 70), outline=None)


def _donut(c, x, y, s, ring, top, sprinkles):
    w = _w(s)
    c.circle(x, y, s * .85, fill=ring, width=w)
    c.circle(x, y - s * .05, s * .72, fill=top, outline=None)
    c.circle(x, y, s * .28, fill=(255, 255, 255, 0), width=w)
    c.circle(x, y, s * .28 - w / 2, fill=(250, 250, 250), outline=None)
    rnd = random.Random(int(x * 7 + y))
    for i in range(sprinkles):
        a = rnd.random() * math.tau
        d = s * (.42 + rnd.random() * .2)
        px, py = x + math.cos(a) * d, y + math.sin(a) * d
        c.line([(px, py), (px + s * .1, py + s * .04)], fill=rnd.choice([(255, 120, 150), (120, 200, 255), (255, 240, 120)]),
               width=w * .7)


def chocodonut(c, x, y, s, col):
    _donut(c, x, y, s, (225, 170, 100), col, 8)


def andagi(c, x, y, s, col):
    w = _w(s)
    for dx, dy, r in [(-.45, .25, .42), (.45, .25, .42), (0, -.3, .45)]:
        c.circle(x + s * dx, y + s * dy, s * r, fill=col, width=w)
        c.arc(x + s * dx, y + s * dy, s * r * .6, s * r * .6, 200, 320, fill=lighter(col, .5), width=w)


def fries(c, x, y, s, col):
    w = _w(s)
    rnd = random.Random(5)
    for i in range(7):
        a = -60 + i * 18 + rnd.random() * 6
        ra = math.radians(a - 90)
        c.line([(x, y + s * .4), (x + math.cos(ra) * s * .85, y + s * .4 + math.sin(ra) * s * .95)], fill=OUTLINE,
               width=w * 3)
        c.line([(x, y + s * .4), (x + math.cos(ra) * s * .85, y + s * .4 + math.sin(ra) * s * .95)], fill=col,
               width=w * 1.8)
    c.polygon([(x - s * .55, y), (x + s * .55, y), (x + s * .4, y + s * .9), (x - s * .4, y + s * .9)], fill=(240, 90, 80),
              width=w)
    c.text(x, y + s * .45, pic("icon.fries"), s * .45, fill=(255, 255, 255), max_width=s * 0.7)


def pizza(c, x, y, s, col):
    w = _w(s)
    c.polygon([(x - s * .85, y - s * .55), (x + s * .85, y - s * .55), (x, y + s * .9)], fill=col, width=w)
    c.rrect(x - s * .95, y - s * .8, x + s * .95, y - s * .45, s * .15, fill=(210, 150, 70), width=w)
    for dx, dy in [(-.35, -.2), (.3, -.15), (0, .25)]:
        c.circle(x + s * dx, y + s * dy, s * .14, fill=(220, 60, 60), width=w * .6)
    c.circle(x + s * .15, y + s * .5, s * .06, fill=(90, 170, 70), outline=None)


def corn(c, x, y, s, col):
    w = _w(s)
    c.ellipse(x, y, s * .42, s * .85, fill=col, width=w)
    for j in range(-3, 4):
        for i in (-1, 0, 1):
            c.circle(x + i * s * .22, y + j * s * .22, s * .08, fill=lighter(col, .4), outline=None)
    c.polygon([(x - s * .1, y + s * .9), (x - s * .75, y - s * .1), (x - s * .3, y + s * .2)], fill=(110, 180, 80),
              width=w * .8)
    c.polygon([(x + s * .1, y + s * .9), (x + s * .75, y - s * .1), (x + s * .3, y + s * .2)], fill=(110, 180, 80),
              width=w * .8)


def candy(c, x, y, s, col):
    w = _w(s)
    c.polygon([(x - s * .45, y), (x - s * .95, y - s * .4), (x - s * .95, y + s * .4)], fill=lighter(col, .3), width=w)
    c.polygon([(x + s * .45, y), (x + s * .95, y - s * .4), (x + s * .95, y + s * .4)], fill=lighter(col, .3), width=w)
    c.circle(x, y, s * .5, fill=col, width=w)
    c.ellipse(x - s * .15, y - s * .18, s * .15, s * .1, fill=(255, 255, 255, 200), outline=None)


def ramen(c, x, y, s, col):
    w = _w(s)
    c.pieslice(x, y - s * .1, s * .9, 0, 180, fill=(230, 70, 60), outline=OUTLINE, width=w)
    c.ellipse(x, y - s * .1, s * .9, s * .25, fill=col, width=w)
    for i in range(5):
        c.arc(x - s * .5 + i * s * .25, y - s * .1, s * .12, s * .08, 180, 360, fill=(250, 220, 120), width=w * .7)
    c.circle(x + s * .45, y - s * .18, s * .16, fill=(255, 250, 240), width=w * .6)
    c.circle(x + s * .45, y - s * .18, s * .07, fill=(250, 190, 60), outline=None)
    c.line([(x - s * .2, y - s * .9), (x + s * .8, y - s * .3)], fill=(200, 150, 90), width=w * 1.2)
    for i in range(3):
        c.line([(x - s * .8 + i * s * .16, y + s * .5), (x - s * .6 + i * s * .16, y + s * .2)], fill=(255, 255, 255),
               width=w * .6)


def baguette(c, x, y, s, col):
    w = _w(s)
    c.polygon([(x - s * .95, y + s * .5), (x - s * .7, y + s * .8), (x + s * .95, y - s * .5), (x + s * .7, y - s * .8)],
              fill=col, width=w)
    for i in range(4):
        t = -.5 + i * .33
        c.line([(x + s * t - s * .12, y - s * t - s * .02), (x + s * t + s * .05, y - s * t - s * .2)],
               fill=lighter(col, .5), width=w * 1.1)


def kintaro(c, x, y, s, col):
    w = _w(s)
    c.circle(x, y, s * .85, fill=(250, 250, 250), width=w)
    c.circle(x, y, s * .7, fill=(255, 200, 200), outline=None)
    c.circle(x, y, s * .55, fill=(250, 240, 220), outline=None)
    c.rect(x - s * .45, y - s * .62, x + s * .45, y - s * .2, fill=(30, 30, 30))
    for dx in (-.22, .22):
        c.circle(x + s * dx, y - s * .05, s * .08, fill=(30, 30, 30), outline=None)
    c.arc(x, y + s * .2, s * .2, s * .12, 20, 160, fill=(220, 60, 70), width=w)
    c.ellipse(x, y - s * .28, s * .16, s * .08, fill=(250, 240, 220), outline=None)


def cherry(c, x, y, s, col):
    w = _w(s)
    c.line([(x - s * .4, y + s * .25), (x + s * .05, y - s * .8)], fill=(100, 150, 60), width=w)
    c.line([(x + s * .45, y + s * .25), (x + s * .05, y - s * .8)], fill=(100, 150, 60), width=w)
    c.ellipse(x + s * .3, y - s * .75, s * .25, s * .1, fill=(100, 180, 80), width=w * .6)
    for dx in (-.4, .45):
        c.circle(x + s * dx, y + s * .45, s * .38, fill=col, width=w)
        c.circle(x + s * dx - s * .13, y + s * .32, s * .08, fill=(255, 255, 255, 220), outline=None)


def natto(c, x, y, s, col):
    w = _w(s)
    c.rrect(x - s * .85, y - s * .35, x + s * .85, y + s * .75, s * .15, fill=(240, 230, 200), width=w)
    c.ellipse(x, y - s * .3, s * .8, s * .3, fill=(250, 245, 225), width=w)
    for dx, dy in [(-.45, -.3), (-.15, -.35), (.15, -.25), (.45, -.3), (-.3, -.18), (.3, -.4), (0, -.2)]:
        c.ellipse(x + s * dx, y + s * dy, s * .13, s * .1, fill=col, width=w * .4)
    for i in range(3):
        c.arc(x - s * .3 + i * s * .3, y - s * .7, s * .15, s * .35, 200, 340, fill=(250, 250, 240), width=w * .5)
    c.rect(x - s * .85, y + s * .15, x + s * .85, y + s * .35, fill=(200, 60, 60))


def gyudon(c, x, y, s, col):
    w = _w(s)
    c.pieslice(x, y - s * .1, s * .9, 0, 180, fill=(240, 130, 60), outline=OUTLINE, width=w)
    c.ellipse(x, y - s * .15, s * .88, s * .3, fill=(255, 252, 245), width=w)
    for dx in (-.45, 0, .45):
        c.ellipse(x + s * dx, y - s * .25, s * .3, s * .14, fill=col, width=w * .5)
    c.ellipse(x + s * .25, y - s * .35, s * .12, s * .07, fill=(255, 190, 200), outline=None)
    c.circle(x - s * .15, y - s * .4, s * .06, fill=(100, 190, 80), outline=None)


def udon(c, x, y, s, col):
    w = _w(s)
    c.pieslice(x, y - s * .1, s * .9, 0, 180, fill=(70, 80, 120), outline=OUTLINE, width=w)
    c.ellipse(x, y - s * .1, s * .9, s * .25, fill=(220, 180, 120), width=w)
    for i in range(4):
        c.arc(x - s * .45 + i * s * .3, y - s * .12, s * .16, s * .1, 180, 360, fill=col, width=w * 1.5)
    c.ellipse(x - s * .4, y - s * .2, s * .15, s * .07, fill=(255, 230, 200), width=w * .4)
    c.circle(x + s * .4, y - s * .2, s * .07, fill=(100, 190, 80), outline=None)


def castella(c, x, y, s, col):
    w = _w(s)
    c.polygon([(x - s * .9, y - s * .2), (x + s * .5, y - s * .2), (x + s * .9, y - s * .45), (x - s * .5, y - s * .45)],
              fill=(140, 80, 40), width=w)
    c.polygon([(x + s * .5, y - s * .2), (x + s * .9, y - s * .45), (x + s * .9, y + s * .4), (x + s * .5, y + s * .65)],
              fill=darker(col, .1), width=w)
    c.rect(x - s * .9, y - s * .2, x + s * .5, y + s * .65, fill=col, outline=OUTLINE, width=w)
    c.rect(x - s * .9 + w, y + s * .5, x + s * .5 - w, y + s * .65 - w, fill=(140, 80, 40))


def churro(c, x, y, s, col):
    w = _w(s)
    for i in range(-1, 2):
        c.line([(x - s * .8 + i * s * .1, y + s * .7), (x + s * .75 + i * s * .1, y - s * .75)], fill=OUTLINE,
               width=s * .16 + w * 2)
    for i in range(-1, 2):
        c.line([(x - s * .8 + i * s * .1, y + s * .7), (x + s * .75 + i * s * .1, y - s * .75)], fill=col if i else lighter(col, .2),
               width=s * .16)
    for t in (-.4, 0, .4):
        c.circle(x + s * t, y - s * t, s * .04, fill=(255, 255, 255), outline=None)


def yatsuhashi(c, x, y, s, col):
    w = _w(s)
    c.polygon([(x - s * .85, y + s * .55), (x + s * .85, y + s * .55), (x, y - s * .6)], fill=(170, 90, 110), width=w)
    c.polygon([(x - s * .85, y + s * .55), (x + s * .85, y + s * .55), (x + s * .1, y - s * .75)], fill=col, width=w)
    c.polygon([(x - s * .5, y + s * .55), (x + s * .6, y + s * .55), (x + s * .05, y - s * .3)], fill=lighter(col, .4),
              outline=None, width=0)


def ikageso(c, x, y, s, col):
    w = _w(s)
    for i in range(6):
        dx = -.6 + i * .24
        c.line([(x + s * dx * .6, y - s * .2), (x + s * dx, y + s * .5), (x + s * dx * 1.2, y + s * .85)], fill=OUTLINE,
               width=s * .13 + w * 2)
        c.line([(x + s * dx * .6, y - s * .2), (x + s * dx, y + s * .5), (x + s * dx * 1.2, y + s * .85)], fill=col,
               width=s * .13)
    c.ellipse(x, y - s * .35, s * .45, s * .35, fill=col, width=w)
    c.line([(x, y - s * .95), (x, y + s * .1)], fill=(150, 110, 80), width=w * 1.2)


def crabclaw(c, x, y, s, col):
    w = _w(s)
    c.line([(x + s * .7, y + s * .8), (x + s * .1, y + s * .15)], fill=(250, 240, 230), width=s * .3 + w * 2)
    c.line([(x + s * .7, y + s * .8), (x + s * .1, y + s * .15)], fill=(250, 240, 230), width=s * .3)
    c.polygon([(x - s * .2, y + s * .4), (x - s * .85, y - s * .2), (x - s * .55, y - s * .85), (x, y - s * .55),
               (x + s * .3, y + s * .05)], fill=col, width=w)
    c.polygon([(x - s * .55, y - s * .85), (x - s * .25, y - s * .95), (x - s * .1, y - s * .6)], fill=lighter(col, .2),
              width=w)


def acorn(c, x, y, s, col):
    w = _w(s)
    c.ellipse(x, y + s * .2, s * .55, s * .65, fill=col, width=w)
    c.ellipse(x - s * .2, y + s * .1, s * .1, s * .25, fill=lighter(col, .4), outline=None)
    c.pieslice(x, y - s * .15, s * .65, 180, 360, fill=(150, 110, 70), outline=OUTLINE, width=w)
    c.rect(x - s * .65, y - s * .2, x + s * .65, y - s * .1, fill=(150, 110, 70))
    c.line([(x, y - s * .75), (x + s * .15, y - s * .95)], fill=(110, 70, 40), width=w * 1.3)
    for i in range(4):
        c.line([(x - s * .45 + i * s * .3, y - s * .5), (x - s * .3 + i * s * .3, y - s * .2)], fill=darker((150, 110, 70)),
               width=w * .5)


def strawberry(c, x, y, s, col):
    w = _w(s)
    c.polygon([(x - s * .75, y - s * .35), (x + s * .75, y - s * .35), (x + s * .55, y + s * .3), (x, y + s * .9),
               (x - s * .55, y + s * .3)], fill=col, width=w)
    c.ellipse(x, y - s * .3, s * .75, s * .25, fill=col, outline=None)
    for dx, dy in [(-.4, -.1), (0, -.05), (.4, -.1), (-.2, .25), (.2, .25), (0, .55)]:
        c.ellipse(x + s * dx, y + s * dy, s * .04, s * .07, fill=(255, 240, 150), outline=None)
    c.star(x, y - s * .5, s * .45, s * .18, 5, -90, fill=(90, 170, 70), width=w * .7)
    c.text(x, y - s * .05, pic("icon.crown"), s * .28, fill=(255, 240, 150), max_width=s * 0.6)


def flyingfish(c, x, y, s, col):
    w = _w(s)
    c.polygon([(x - s * .1, y - s * .1), (x - s * .6, y - s * .8), (x + s * .3, y - s * .2)], fill=lighter(col, .3), width=w)
    c.ellipse(x, y + s * .1, s * .75, s * .3, fill=col, width=w)
    c.polygon([(x + s * .65, y + s * .1), (x + s * .98, y - s * .25), (x + s * .98, y + s * .45)], fill=col, width=w)
    c.ellipse(x, y + s * .22, s * .6, s * .12, fill=(230, 235, 245), outline=None)
    c.circle(x - s * .45, y + s * .02, s * .08, fill=(255, 255, 255), width=w * .5)
    c.circle(x - s * .45, y + s * .02, s * .035, fill=(30, 30, 30), outline=None)
    c.line([(x - s * .9, y + s * .75), (x + s * .9, y + s * .75)], fill=(190, 140, 90), width=w * 1.4)
    c.line([(x - s * .7, y + s * .1), (x - s * .9, y + s * .75)], fill=(190, 140, 90), width=w)


def gyutan(c, x, y, s, col):
    w = _w(s)
    c.ellipse(x, y + s * .2, s * .95, s * .55, fill=(250, 250, 245), width=w)
    for i, dx in enumerate((-.45, 0, .45)):
        c.ellipse(x + s * dx, y - s * .05 - (i % 2) * s * .1, s * .32, s * .25, fill=col, width=w * .6)
        c.line([(x + s * dx - s * .15, y - s * .05), (x + s * dx + s * .15, y - s * .12)], fill=darker(col), width=w * .5)
    c.ellipse(x + s * .65, y + s * .35, s * .18, s * .12, fill=(255, 230, 120), width=w * .4)
    c.line([(x - s * .7, y + s * .45), (x - s * .5, y + s * .35)], fill=(90, 170, 70), width=w)


def doteyaki(c, x, y, s, col):
    w = _w(s)
    c.rrect(x - s * .9, y + s * .1, x + s * .9, y + s * .8, s * .1, fill=(90, 90, 100), width=w)
    for dx in (-.45, 0, .45):
        c.line([(x + s * dx, y + s * .5), (x + s * dx, y - s * .9)], fill=(220, 190, 140), width=w * 1.2)
        for j in range(3):
            c.circle(x + s * dx, y - s * .55 + j * s * .28, s * .17, fill=col, width=w * .6)
    c.ellipse(x, y + s * .3, s * .8, s * .15, fill=(110, 60, 30), outline=None)


RECIPES = {f.__name__: f for f in [
    sweetpotato, radish, watermelon, bread, apple, bento, icecream, steamedbun, dango, okonomiyaki, takoyaki,
    chocodonut, andagi, fries, pizza, corn, candy, ramen, baguette, kintaro, cherry, natto, gyudon, udon, castella,
    churro, yatsuhashi, ikageso, crabclaw, acorn, strawberry, flyingfish, gyutan, doteyaki,
]}


def draw_food(c: Canvas, food, x, y, s):
    RECIPES[food.icon](c, x, y, s, rgba(food.colour))


def food_picture(food, size):
    c = Canvas(size, size)
    draw_food(c, food, size / 2, size / 2, size * 0.45)
    return c.image()
