"""Full-screen backgrounds. Pictures shown at scale 1.875 are made at 342 x 512; the others at
the 640 x 960 design size. Drawn at 2x and shrunk."""

import math
import random

from . import hamster, stars, ui
from .canvas import OUTLINE, TEXT, WHITE, Canvas, star_points
from .strings import pic


def _sky(c, w, h, top, bottom, seed, count=60, big=True):
    c.vgradient(0, 0, w, h, top, bottom)
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = rnd.random() * w, rnd.random() * h * 0.8
        r = rnd.choice([0.8, 1.0, 1.3, 1.8]) * w / 342
        c.circle(x, y, r, fill=(255, 255, 240, rnd.randint(120, 255)), outline=None)
    if big:
        for _ in range(6):
            x, y = rnd.random() * w, rnd.random() * h * 0.6
            s = (4 + rnd.random() * 4) * w / 342
            c.polygon(star_points(x, y, s, s * 0.3, 4, -90), fill=(255, 250, 200, 230), outline=None, width=0)


def _hill(c, w, h, y, amp, colour, seed, outline=True):
    rnd = random.Random(seed)
    pts = [(0, h)]
    phase = rnd.random() * math.tau
    for i in range(41):
        x = w * i / 40
        pts.append((x, y + math.sin(phase + i * 0.35) * amp + math.sin(i * 0.9) * amp * 0.3))
    pts.append((w, h))
    c.polygon(pts, fill=colour, outline=OUTLINE if outline else None, width=3 * w / 342 if outline else 0)


def back_game(w, h):
    """The home planet at night: sky, a curved green planet and little houses."""
    c = Canvas(w, h, ss=2)
    _sky(c, w, h, (40, 50, 110), (120, 110, 200), 1)
    c.circle(w * 0.8, h * 0.1, w * 0.08, fill=(255, 245, 200), width=2)
    c.ellipse(w / 2, h * 1.25, w * 1.1, h * 0.62, fill=(140, 210, 120), width=3)
    c.ellipse(w / 2, h * 1.27, w * 1.0, h * 0.56, fill=(160, 225, 135), outline=None)
    rnd = random.Random(3)
    for _ in range(30):
        x = rnd.random() * w
        y = h * (0.72 + rnd.random() * 0.26)
        c.circle(x, y, 2 + rnd.random() * 2, fill=rnd.choice([(255, 240, 120), (255, 170, 190), (255, 255, 255)]),
                 outline=None)
    for x, s in ((w * 0.12, 16), (w * 0.88, 14)):
        y = h * 0.78
        c.rrect(x - s, y - s * 0.6, x + s, y + s * 0.8, 3, fill=(255, 245, 225), width=2)
        c.polygon([(x - s * 1.3, y - s * 0.5), (x, y - s * 1.6), (x + s * 1.3, y - s * 0.5)], fill=(240, 120, 100), width=2)
        c.rrect(x - s * 0.3, y + s * 0.1, x + s * 0.3, y + s * 0.8, 2, fill=(200, 140, 90), width=1.5)
    return c.image().convert("RGB")


def back_harvest(w, h):
    """A warm picnic table under a sunburst; the top band frames the point and count."""
    c = Canvas(w, h, ss=2)
    c.vgradient(0, 0, w, h, (255, 236, 190), (255, 210, 160))
    for i in range(16):
        a0 = i * 360 / 16
        if i % 2 == 0:
            c.pieslice(w / 2, h * 0.5, h, a0, a0 + 360 / 32, fill=(255, 245, 215))
    c.rect(0, h * 0.78, w, h, fill=(250, 130, 120))
    for i in range(0, 12):
        for j in range(0, 4):
            if (i + j) % 2 == 0:
                c.rect(i * w / 11, h * 0.78 + j * h * 0.055, (i + 1) * w / 11, h * 0.78 + (j + 1) * h * 0.055,
                       fill=(255, 250, 245))
    c.line([(0, h * 0.78), (w, h * 0.78)], width=3)
    # top band: "one piece [point] pt   x [count]"
    c.rrect(6, 5, w - 6, 46, 14, fill=(255, 255, 250, 235), width=2.5)
    c.text(w * 0.16, 26, pic("harvest.each"), 11, fill=TEXT, max_width=w * 0.3 - 16)
    c.text(w * 0.5, 26, "pt", 12, fill=TEXT)
    c.text(w * 0.6, 26, "×", 14, fill=TEXT)
    c.text(w * 0.9, 26, pic("harvest.pieces"), 12, fill=TEXT)
    return c.image().convert("RGB")


def back_grow(w, h):
    """A cosy room with polka dots (the balance's frame is part of back_score.png)."""
    c = Canvas(w, h, ss=2)
    c.vgradient(0, 0, w, h, (200, 240, 200), (240, 255, 225))
    for j in range(12):
        for i in range(8):
            x = i * 90 + (45 if j % 2 else 0)
            y = j * 90 + 30
            c.circle(x, y, 10, fill=(255, 255, 255, 140), outline=None)
    return c.image().convert("RGB")


def back_star(w, h):
    """The observatory at night (shown at 1.875)."""
    c = Canvas(w, h, ss=2)
    _sky(c, w, h, (20, 25, 70), (70, 60, 140), 21, count=90)
    c.ellipse(w / 2, h * 1.12, w * 0.9, h * 0.3, fill=(90, 80, 140), width=3)
    c.ellipse(w / 2, h * 1.12, w * 0.7, h * 0.22, fill=(110, 100, 170), outline=None)
    return c.image()


def back_album(w, h):
    c = Canvas(w, h, ss=2)
    c.vgradient(0, 0, w, h, (255, 225, 230), (255, 245, 235))
    for j in range(11):
        for i in range(8):
            if (i + j) % 2 == 0:
                x, y = i * 90 + 20, j * 95 + 40
                c.star(x, y, 10, 4, 5, -90, fill=(255, 255, 255, 150), outline=None, width=0)
    # Frames the scrolling grid's window (design y 280..760) and leaves the bar on its right.
    c.rrect(60, 195, w - 60, 690, 30, fill=(255, 255, 255, 150), width=3)
    c.text(w / 2, 60, pic("album.title"), 40, fill=WHITE, stroke=6, stroke_fill=(220, 110, 130))
    return c.image().convert("RGB")


def back_neglect(w, h):
    """Evening field where the hamsters waited; top band with the balance frame."""
    c = Canvas(w, h, ss=2)
    c.vgradient(0, 0, w, h, (255, 190, 140), (255, 235, 190))
    _hill(c, w, h, h * 0.86, 12, (160, 210, 120), 5)
    c.circle(w * 0.82, h * 0.2, 50, fill=(255, 240, 170), width=3)
    c.rect(0, 0, w, 62, fill=(255, 250, 240, 230))
    c.line([(0, 62), (w, 62)], width=3)
    ui.coin(c, 50, 30, 20)
    for k, line in enumerate(pic("neglect.title")):
        c.text(w / 2, 120 + k * 48, line, 34, fill=WHITE, stroke=5, stroke_fill=(210, 120, 70), max_width=w - 60)
    c.rrect(40, 200, w - 40, 780, 26, fill=(255, 255, 255, 120), width=3)
    return c.image().convert("RGB")


def back_option(w, h):
    c = Canvas(w, h, ss=2)
    c.vgradient(0, 0, w, h, (210, 225, 255), (235, 240, 255))
    for j in range(12):
        for i in range(8):
            c.circle(i * 90 + (45 if j % 2 else 0), j * 90, 8, fill=(255, 255, 255, 150), outline=None)
    c.text(w / 2, 90, pic("option.title"), 44, fill=WHITE, stroke=6, stroke_fill=(100, 120, 200))
    c.rrect(30, 220, w - 30, 450, 26, fill=(255, 255, 255, 170), width=3)
    c.text(400, h - (h / 2 + 190), pic("option.sound"), 34, fill=TEXT, max_width=2 * (w - 50 - 400))
    c.text(400, h - (h / 2 + 90), pic("option.observer"), 34, fill=TEXT, max_width=2 * (w - 50 - 400))
    c.text(w / 2, h - (h / 2 - 100) + 100, pic("option.review"), 22, fill=TEXT, max_width=w - 60)
    return c.image().convert("RGB")


def back_starstory(w, h):
    """The launch pad of the laboratory."""
    c = Canvas(w, h, ss=2)
    _sky(c, w, h, (30, 30, 80), (110, 90, 170), 31, count=120)
    c.rect(0, h * 0.78, w, h, fill=(120, 120, 150))
    c.line([(0, h * 0.78), (w, h * 0.78)], width=4)
    c.polygon([(w / 2 - 150, h * 0.78), (w / 2 - 90, h * 0.6), (w / 2 + 90, h * 0.6), (w / 2 + 150, h * 0.78)],
              fill=(170, 170, 200), width=4)
    c.rect(w / 2 - 90, h * 0.6 - 10, w / 2 + 90, h * 0.6, fill=(230, 90, 90), outline=OUTLINE, width=3)
    for x in (w / 2 - 230, w / 2 + 230):
        c.rrect(x - 24, h * 0.45, x + 24, h * 0.78, 8, fill=(200, 200, 220), width=4)
        c.circle(x, h * 0.45, 16, fill=(255, 220, 90), width=3)
    c.text(w / 2, h * 0.9, pic("starstory.launch"), 34, fill=WHITE, stroke=5, stroke_fill=(80, 80, 130))
    return c.image().convert("RGB")


def back_starstory2(w, h):
    """Flying up through the evening clouds."""
    c = Canvas(w, h, ss=2)
    c.vgradient(0, 0, w, h, (60, 60, 150), (250, 170, 170))
    rnd = random.Random(41)
    for _ in range(40):
        c.circle(rnd.random() * w, rnd.random() * h * 0.5, 1.5 + rnd.random() * 2, fill=(255, 255, 240, 200), outline=None)
    for i in range(7):
        x = rnd.random() * w
        y = h * (0.35 + i * 0.1)
        for k in range(4):
            c.circle(x + (k - 1.5) * 45, y + (k % 2) * -18, 40, fill=(255, 255, 255, 200), outline=None)
    return c.image().convert("RGB")


def back_starstory3(w, h):
    """Deep space where the stars settle; used by the arrival, the ending and the staff roll."""
    c = Canvas(w, h, ss=2)
    _sky(c, w, h, (10, 12, 45), (60, 40, 110), 51, count=220)
    rnd = random.Random(52)
    for _ in range(5):
        n = rnd.randint(1, 30)
        cc = Canvas(80, 80)
        stars.draw_star(cc, n, 40, 40, 34, face=False)
        img = cc.image()
        img.putalpha(img.getchannel("A").point(lambda a: a * 110 // 255))
        c.paste(img, rnd.random() * (w - 80), rnd.random() * h * 0.9)
    c.ellipse(w * 0.2, h * 0.85, 90, 30, fill=(255, 255, 255, 25), outline=None)
    return c.image().convert("RGB")


def tutorial_page(n):
    def draw(w, h):
        c = Canvas(w, h, ss=2)
        c.vgradient(0, 0, w, h, (255, 246, 225), (255, 232, 205))
        c.rrect(20, 20, w - 20, h - 20, 30, fill=(255, 253, 245), width=5)
        c.text(w / 2 + 30, 75, pic("tutorial.title", n=n), 42, fill=WHITE, stroke=6, stroke_fill=(230, 130, 80))
        blocks = TUTORIAL[n - 1]
        y = 140
        for key, art in blocks:
            title, lines = pic(key), pic(key + ".text")
            c.rrect(45, y, w - 45, y + 36 + 34 * len(lines) + 20, 20, fill=(255, 240, 215), width=3)
            c.text(w / 2, y + 26, title, 28, fill=(220, 110, 60), max_width=w - 120)
            for i, line in enumerate(lines):
                c.text(w / 2 + 50, y + 68 + i * 34, line, 23, fill=TEXT, max_width=w - 220)
            art(c, 100, y + 40 + 17 * len(lines) + 10)
            y += 36 + 34 * len(lines) + 20 + 16
        c.text(w / 2, h - 55, pic("tutorial.more") if n == 1 else pic("tutorial.start"), 26, fill=(220, 110, 60))
        return c.image().convert("RGB")
    return draw


def _art_camera(c, x, y):
    c.rrect(x - 42, y - 34, x + 42, y + 34, 12, fill=(120, 190, 250), width=3)
    hamster.draw_hip(c, x, y + 6, 22, "golden")


def _art_food(c, x, y):
    from . import catalogue, food_icons
    food_icons.draw_food(c, catalogue.FOODS[4], x, y, 36)


def _art_grow(c, x, y):
    hamster.draw_front(c, x, y, 36, "djunga")


def _art_star(c, x, y):
    stars.draw_star(c, 1, x, y, 40)


def _art_fever(c, x, y):
    c.text(x, y, "FEVER", 26, fill=(255, 120, 60), style="black", stroke=3, stroke_fill=WHITE)


def _art_idle(c, x, y):
    c.text(x, y - 14, "Zzz", 26, fill=(120, 120, 200), style="black")
    hamster.draw_front(c, x, y + 20, 22, "roboro", blink=True)


def _art_album(c, x, y):
    ui_board = ui.album_board(64, "SR")
    c.paste(ui_board, x - 32, y - 32)


TUTORIAL = [
    [("tutorial.camera", _art_camera), ("tutorial.points", _art_food), ("tutorial.return", _art_camera),
     ("tutorial.album", _art_album)],
    [("tutorial.grow", _art_grow), ("tutorial.star", _art_star), ("tutorial.fever", _art_fever),
     ("tutorial.idle", _art_idle)],
]
