"""Every picture that is not a background: cameras, bars, eyecatches, panels, labels, effects,
the ending and staff-roll pictures and the logo."""

import math
import random

from PIL import Image, ImageChops

from . import catalogue, food_icons, hamster, stars, ui
from .strings import pic
from .canvas import (CREAM, OUTLINE, RARITY_COLOURS, TEXT, WHITE, Canvas, darker, lighter, mix, radial_glow, rays,
                     rgba, star_points)

KIND_COLOURS = {k: hamster.KIND_STYLE[k]["body"] for k in catalogue.KINDS}

# live cameras --------------------------------------------------------------
CAMERA_SCENES = [
    ((150, 210, 255), (150, 215, 120)),  # 0 meadow
    ((255, 200, 150), (240, 220, 160)),  # 1 desert at dusk
    ((120, 200, 230), (90, 170, 220)),  # 2 seaside
    ((200, 180, 255), (240, 240, 255)),  # 3 snowfield
    ((255, 220, 230), (250, 180, 200)),  # 4 blossom
    ((100, 110, 180), (120, 110, 90)),  # 5 night cave
]


# Cameras 0..5 use the picture stems 0, 1, 2, 5, 4, 3: the label names the camera, not the stem.
CAMERA_NUMBER = {0: 1, 1: 2, 2: 3, 5: 4, 4: 5, 3: 6}


def camera_window(d, stem, state):
    """A little monitor; state 'off' shows the live view, 'dis' a dimmed waiting view,
    'close' a locked shutter."""
    c = Canvas(d, d)
    ow = d * 0.03
    sky, ground = CAMERA_SCENES[stem]
    c.rrect(ow, ow, d - ow, d - ow, d * 0.12, fill=(255, 250, 240), width=ow)
    x0, y0, x1, y1 = d * 0.09, d * 0.09, d * 0.91, d * 0.83
    if state == "close":
        c.rrect(x0, y0, x1, y1, d * 0.06, fill=(120, 120, 135), width=ow * 0.7)
        for i in range(1, 6):
            y = y0 + (y1 - y0) * i / 6
            c.line([(x0 + ow, y), (x1 - ow, y)], fill=(95, 95, 110), width=ow * 0.8)
        cx, cy = d / 2, (y0 + y1) / 2
        c.arc(cx, cy - d * 0.08, d * 0.09, d * 0.1, 180, 360, fill=OUTLINE, width=d * 0.04)
        c.rrect(cx - d * 0.13, cy - d * 0.08, cx + d * 0.13, cy + d * 0.12, d * 0.03, fill=(255, 210, 80), width=ow)
        c.circle(cx, cy + d * 0.01, d * 0.025, fill=OUTLINE, outline=None)
    else:
        c.rrect(x0, y0, x1, y1, d * 0.06, fill=sky, width=ow * 0.7)
        c.rect(x0 + ow, (y0 + y1) * 0.62, x1 - ow, y1 - ow, fill=ground)
        rnd = random.Random(stem)
        for _ in range(4):
            c.circle(x0 + rnd.random() * (x1 - x0), y0 + (y1 - y0) * (0.1 + rnd.random() * 0.3), d * 0.015,
                     fill=(255, 255, 255, 200), outline=None)
        if state == "dis":
            c.rrect(x0, y0, x1, y1, d * 0.06, fill=(40, 40, 60, 150), outline=None)
            c.text(d / 2, (y0 + y1) / 2, pic("camera.wait"), d * 0.13, fill=WHITE, stroke=d * 0.015, stroke_fill=(40, 40, 60))
    # the camera's number (the order in which cameras open) and a red "live" lamp
    c.text(d * 0.3, d * 0.895, "CAM %d" % CAMERA_NUMBER[stem], d * 0.085, fill=TEXT, style="black")
    lamp = (240, 70, 70) if state == "off" else (150, 150, 150)
    c.circle(d * 0.78, d * 0.91, d * 0.035, fill=lamp, width=ow * 0.6)
    return c.image()


def hamster_hip(kind):
    def draw(w, h):
        c = Canvas(w, h)
        hamster.draw_hip(c, w / 2, h / 2 + h * 0.04, w * 0.4, kind)
        return c.image()
    return draw


# common bar -------------------------------------------------------------------
COMMON_BAR = {
    "game": (ui.ORANGE, ui.icon_house),
    "grow": (ui.GREEN, ui.icon_grow),
    "star": (ui.PURPLE, ui.icon_star),
    "moreapps": (ui.BLUE, ui.icon_apps),
}


def commonbar_button(word, pressed):
    col, icon = COMMON_BAR[word]

    def draw(w, h):
        label = pic("commonbar." + word)
        c = Canvas(w, h)
        colour = darker(col, 0.18) if pressed else rgba(col)
        ow = w * 0.035
        sink = h * 0.04
        top = ow + (sink if pressed else 0)
        if not pressed:
            c.rrect(ow, ow + sink, w - ow, h - ow, w * 0.22, fill=darker(colour, 0.35), width=ow)
        c.rrect(ow, top, w - ow, h - ow - (0 if pressed else sink), w * 0.22, fill=colour, width=ow)
        c.ellipse(w / 2, top + h * 0.16, w * 0.36, h * 0.1, fill=lighter(colour, 0.4), outline=None)
        icon(c, w / 2, top + h * 0.38, w * 0.2)
        c.text(w / 2, top + h * 0.74, label, h * 0.17, fill=WHITE, stroke=h * 0.025, stroke_fill=darker(colour, 0.5),
               max_width=w * 0.85)
        return c.image()
    return draw


def neglect_badge(w, h):
    c = Canvas(w, h)
    c.rrect(2, 2, w - 2, h - 2, h / 2 - 2, fill=WHITE, outline=(230, 60, 60), width=3)
    return c.image()


# grow ---------------------------------------------------------------------------
def chara_grow(kind, none=False):
    def draw(w, h):
        c = Canvas(w, h)
        hamster.draw_front(c, w / 2, h / 2 + h * 0.04, w * 0.4, kind)
        img = c.image()
        if none:
            img = hamster.silhouette(img)
            c2 = Canvas(w, h)
            c2.paste(img, 0, 0)
            c2.text(w / 2, h / 2 + h * 0.08, "？", w * 0.28, fill=(200, 200, 220), style="black")
            img = c2.image()
        return img
    return draw


def profile_plate(kind):
    def draw(w, h):
        c = Canvas(w, h)
        col = KIND_COLOURS.get(kind, (170, 170, 185))
        ow = 2.5
        c.rrect(ow, ow, w - ow, h - ow, 14, fill=(255, 252, 244), width=ow)
        c.rrect(ow * 3, ow * 3, w - ow * 3, h * 0.52, 10, fill=col, outline=None)
        name = pic("kind." + kind) if kind else pic("profile.unknown.name")
        c.text(w / 2, h * 0.3, name, 17, fill=WHITE, stroke=2.5, stroke_fill=darker(col, 0.45), max_width=w - 20)
        c.text(w / 2, h * 0.74, pic("profile." + kind) if kind else pic("profile.unknown.text"), 14, fill=TEXT, max_width=w - 20)
        return c.image()
    return draw


# The grow and star screens' lower left, in screen points: the level bar's frame is centred at
# (205, 370), the level number at (45, 360) (two digits of 30 points), the remaining experience
# starts at (190, 300), the balance is centred at (550, 405) (up to nine digits of 20 points, so
# from x 460 to the screen's right edge), the level-up button is centred at (550, 330) and the
# star screen's name plate at (320, 410). The card and the bar's frame end at y 384, under the
# name plate, and clear the common bar (its top at 236).
CARD_TOP = 384


def timebar_back(colour, caption_key):
    """Frame of a level bar, centred at (205, 370) on screen; the slot the front picture fills
    at (+30, -32). The frame starts right of the level number and ends under the star's name."""
    def draw(w, h):
        c = Canvas(w, h)
        top = 370 + h / 2 - CARD_TOP + 1
        c.rrect(30, top, w - 2, h - 2, 16, fill=(255, 252, 244, 235), width=3)
        sx, sy, sw, sh = w / 2 + 30, h / 2 + 32, 224, 28
        c.text(sx, (top + sy - sh / 2) / 2 + 1, pic(caption_key), 17, fill=TEXT, max_width=sw)
        c.rrect(sx - sw / 2, sy - sh / 2, sx + sw / 2, sy + sh / 2, sh / 2, fill=(90, 80, 80), width=3)
        return c.image()
    return draw


def timebar_front(colour):
    def draw(w, h):
        c = Canvas(w, h)
        c.rrect(1, 1, w - 1, h - 1, h / 2 - 1, fill=colour, outline=None)
        c.rrect(4, 3, w - 4, h * 0.45, h * 0.2, fill=lighter(colour, 0.45), outline=None)
        return c.image()
    return draw


# Centred at (205, 300), so from x -235 to 645 and y 149 to 451 on screen: room for the level
# card and for the balance's frame, which runs off the right edge.
BACK_SCORE_SIZE = (880, 302)


def back_score(w, h):
    """The level card behind the level bar and the balance's frame with its coin and caption
    (drawn here and not in the background, so that a screen that shows the background without
    the balance shows no empty frame)."""
    c = Canvas(w, h)

    def at(sx, sy):
        return sx + 440 - 205, h / 2 + 300 - sy

    x0, y0 = at(5, CARD_TOP)
    x1, y1 = at(398, 242)
    c.rrect(x0, y0, x1, y1, 24, fill=(255, 250, 235, 200), width=3)
    c.text(*at(42, 318), "Lv", 22, fill=TEXT, style="black")
    # Just left of the remaining experience.
    c.text(*at(160, 298), pic("score.next"), 20, fill=TEXT, max_width=56)
    bx0, by0 = at(420, 424)
    bx1, by1 = at(652, 386)
    c.rrect(bx0, by0, bx1, by1, 15, fill=(255, 252, 240), width=3)
    ui.coin(c, *at(440, 405), 14)
    c.text(*at(536, 438), pic("score.balance"), 17, fill=TEXT, stroke=3, stroke_fill=WHITE)
    return c.image()


def back_starname(w, h):
    """The star's name plate, centred at (320, 410): between the level card below it and the
    balance's coin on its right."""
    c = Canvas(w, h)
    c.rrect(58, 10, w - 58, h - 10, (h - 20) / 2, fill=(60, 50, 120, 220), outline=(255, 230, 150), width=3)
    return c.image()


# effects -------------------------------------------------------------------------
def shine_rays(colour, count):
    def draw(w, h):
        c = Canvas(w, h, ss=2)
        rays(c, w / 2, h / 2, w * 0.08, w * 0.5, count, rgba(colour, 150))
        img = c.image()
        glow = radial_glow(w, h, (255, 255, 230), 200, 2.0)
        glow.alpha_composite(img)
        return glow
    return draw


def effect_shine(w, h):
    """Four 70 x 70 sparkles: gold, pink, blue and white, falling on rare catches."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cols = [(255, 220, 80), (255, 150, 190), (130, 200, 255), (255, 255, 255)]
    for i in range(4):
        c = Canvas(70, 70)
        pts = 4 if i % 2 == 0 else 5
        c.polygon(star_points(35, 35, 31, 10, pts, -90), fill=cols[i], outline=darker(cols[i], 0.3), width=2)
        c.circle(35, 35, 6, fill=WHITE, outline=None)
        img.alpha_composite(c.image(), ((i % 2) * 70, (i // 2) * 70))
    return img


def sparkle(colour, points=4, core=True):
    def draw(w, h):
        glow = radial_glow(w, h, colour, 160, 2.2)
        c = Canvas(w, h)
        c.polygon(star_points(w / 2, h / 2, w * 0.48, w * 0.12, points, -90), fill=lighter(colour, 0.5), outline=None,
                  width=0)
        if core:
            c.circle(w / 2, h / 2, w * 0.1, fill=WHITE, outline=None)
        glow.alpha_composite(c.image())
        return glow
    return draw


def fireline(w, h):
    """The launch trail: a flame tapering from the pad (left end) to the star (right end)."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    px = img.load()
    for x in range(w):
        t = x / (w - 1)
        half = (h / 2 - 2) * (0.35 + 0.65 * t)
        for y in range(h):
            d = abs(y - (h - 1) / 2) / max(1, half)
            if d < 1:
                core = max(0.0, 1 - d * 1.6)
                r = 255
                g = int(150 + 105 * core)
                b = int(60 + 180 * core)
                a = int(255 * (1 - d ** 2) * (0.45 + 0.55 * t))
                px[x, y] = (r, g, b, a)
    return img


def light_beam(side):
    def draw(w, h):
        c = Canvas(w, h, ss=2)
        x0 = 0 if side == "left" else w
        col = (255, 240, 160, 70) if side == "left" else (180, 220, 255, 70)
        for k, spread in enumerate((0.55, 0.35)):
            d = 1 if side == "left" else -1
            c.polygon([(x0, h), (x0 + d * w * 0.15, h), (x0 + d * w * (0.55 + spread), 0), (x0 + d * w * (0.55 - spread * 0.6), 0)],
                      fill=col, outline=None, width=0)
        return c.image()
    return draw


# The home screen's information band (balance, message, countdown) covers the top 136 points;
# the garlands keep below it. In picture pixels (the pictures are shown at 1.875).
ILLUMINATION_TOP = 150 / 1.875


def illumination(variant):
    """Garlands of coloured bulbs along the screen edges below the information band; the two
    pictures swap lit bulbs."""
    def draw(w, h):
        c = Canvas(w, h, ss=2)
        cols = [(255, 90, 90), (255, 220, 80), (110, 210, 120), (110, 170, 255), (230, 120, 230)]
        top = ILLUMINATION_TOP
        n = 0
        for edge in range(4):
            count = 9 if edge % 2 == 0 else 12
            for i in range(count):
                t = (i + 0.5) / count
                if edge == 0:
                    x, y = t * w, top + math.sin(t * math.pi * 4) * 3
                elif edge == 2:
                    x, y = t * w, h - 14 - math.sin(t * math.pi * 4) * 6
                elif edge == 1:
                    x, y = w - 12, top + t * (h - top)
                else:
                    x, y = 12, top + t * (h - top)
                lit = (n + variant) % 2 == 0
                col = cols[n % len(cols)]
                if lit:
                    c.circle(x, y, 11, fill=rgba(col, 90), outline=None)
                    c.circle(x, y, 6, fill=lighter(col, 0.3), outline=OUTLINE, width=1.2)
                else:
                    c.circle(x, y, 5, fill=rgba(darker(col, 0.4), 200), outline=OUTLINE, width=1.2)
                n += 1
        return c.image()
    return draw


# The album's food panel shows the bubbles 220 points left and right of its centre, where the
# panel's frame is 292 points away: the bubble keeps 62 points either side of its centre.
SOUND_BUBBLE_HALF = 62


def effect_sound(food):
    """A speech bubble with the food's sound word and a small picture of the food."""
    def draw(w, h):
        c = Canvas(w, h)
        col = RARITY_COLOURS[food.rarity]
        word = pic("sound." + food.key)
        half = SOUND_BUBBLE_HALF - 2
        pts = []
        for i in range(24):
            a = i / 24 * math.tau
            r = 1.0 if i % 2 == 0 else 0.9
            pts.append((w / 2 + math.cos(a) * half * r, h / 2 - 4 + math.sin(a) * (h / 2 - 12) * r))
        c.polygon(pts, fill=(255, 255, 255, 240), outline=col, width=3.5)
        c.polygon([(w * 0.38, h - 20), (w * 0.32, h - 3), (w * 0.48, h - 16)], fill=(255, 255, 255, 240), outline=None)
        c.text(w / 2 + 11, h / 2 - 4, word, 26, fill=darker(col, 0.3), style="pop", stroke=3, stroke_fill=WHITE,
               max_width=half * 2 - 44)
        food_icons.draw_food(c, food, w / 2 - half + 20, h / 2 - 4, 13)
        return c.image()
    return draw


# eyecatches and panels ----------------------------------------------------------
def eyecatch_fever_back(w, h):
    """The fever banner: a pink card with a sunburst; the logo goes at (0, 300) from its centre
    and the dancing hamster at (0, 100)."""
    c = Canvas(w, h, ss=2)
    c.rrect(10, 60, w - 10, h - 60, 60, fill=(255, 120, 150), outline=None)
    burst = Canvas(w, h, ss=2)
    rays(burst, w / 2, h / 2, 60, w, 20, (255, 200, 120, 150))
    mask = Canvas(w, h, ss=2)
    mask.rrect(10, 60, w - 10, h - 60, 60, fill=WHITE, outline=None)
    clipped = burst.img.copy()
    clipped.putalpha(ImageChops.multiply(burst.img.getchannel("A"), mask.img.getchannel("A")))
    c.img.alpha_composite(clipped)
    c.rrect(10, 60, w - 10, h - 60, 60, fill=None, outline=OUTLINE, width=5)
    c.text(w / 2, h - 130, pic("fever.banner"), 36, fill=WHITE, stroke=5, stroke_fill=(200, 60, 90),
           max_width=w - 60)
    return c.image()


def logo_fever(w, h):
    c = Canvas(w, h)
    c.text(w / 2, h * 0.42, "FEVER TIME!!", h * 0.5, fill=(255, 230, 80), style="black", stroke=h * 0.05,
           stroke_fill=(220, 50, 80), max_width=w - 16)
    c.text(w / 2, h * 0.84, pic("fever.logo"), h * 0.2, fill=WHITE, stroke=h * 0.03, stroke_fill=(220, 50, 80),
           max_width=w - 16)
    return c.image()


def chara_fever(pose):
    def draw(w, h):
        return hamster.dance_picture(w, "golden", pose)
    return draw


def eyecatch_levelup(w, h):
    """Level-up banner; the level number is drawn by the game at (280, 180) from the bottom left."""
    c = Canvas(w, h)
    c.rrect(6, 30, w - 6, h - 6, 40, fill=(255, 250, 230), width=5)
    c.rrect(30, 6, w - 30, 90, 30, fill=(255, 150, 80), width=5)
    c.text(w / 2, 48, pic("levelup.title"), 48, fill=WHITE, stroke=6, stroke_fill=(200, 80, 30))
    c.text(165, h - 180, "Lv.", 40, fill=TEXT, style="black")
    c.text(w / 2, h - 62, pic("levelup.cheer"), 30, fill=(230, 110, 60), max_width=w - 60)
    for x in (60, w - 60):
        c.star(x, h - 180, 26, 11, 5, -90, fill=(255, 220, 80), width=3)
    return c.image()


def eyecatch_camera(w, h):
    """Camera-open banner: the place picture goes to (200, 190) and the bonus lower down."""
    c = Canvas(w, h)
    c.rrect(6, 30, w - 6, h - 6, 40, fill=(235, 248, 255), width=5)
    c.rrect(30, 6, w - 30, 86, 30, fill=(90, 170, 240), width=5)
    c.text(w / 2, 46, pic("camera.open.title"), 44, fill=WHITE, stroke=6, stroke_fill=(40, 90, 170))
    c.text(420, h - 190, pic("camera.open.place"), 26, fill=TEXT, max_width=2 * (w - 20 - 420))
    # On the line of the bonus number, which story 3 centres 27 points below the picture's centre.
    c.text(120, h / 2 + 27, pic("camera.open.bonus"), 24, fill=(40, 120, 200), max_width=180)
    c.text(470, h / 2 + 27, pic("camera.open.points"), 22, fill=TEXT, max_width=2 * (w - 20 - 470))
    return c.image()


def label_cameraopen(k):
    def draw(w, h):
        return ui.plate(w, h, pic("camera.open.plate", n=k), (90, 170, 240), size=26)
    return draw


def eyecatch_star3_success(w, h):
    c = Canvas(w, h)
    c.rrect(6, 30, w - 6, h - 6, 40, fill=(255, 250, 225), width=5)
    c.rrect(30, 6, w - 30, 86, 30, fill=(250, 190, 60), width=5)
    c.text(w / 2, 46, pic("star3.title"), 42, fill=WHITE, stroke=6, stroke_fill=(190, 110, 20))
    c.text(w / 2, 120, pic("star3.bonus"), 26, fill=(200, 120, 30), max_width=w - 60)
    c.text(440, h - 123, pic("star3.points"), 24, fill=TEXT, max_width=2 * (w - 20 - 440))
    return c.image()


def panel_star3_success(w, h):
    c = ui.panel(w, h, pic("star3.panel.title"), header=(250, 180, 60))
    stars.draw_star(c, 30, w / 2, h * 0.5, 70)
    for i in range(6):
        a = math.radians(i * 60 - 90)
        c.star(w / 2 + math.cos(a) * 115, h * 0.5 + math.sin(a) * 100, 14, 6, 4, -90, fill=(255, 230, 100), width=2)
    c.text(w / 2, h - 70, pic("star3.panel.tap"), 30, fill=(230, 120, 40), max_width=w - 60)
    return c.image()


def panel_neglect_close(w, h):
    c = ui.panel(w, h, pic("neglect.panel.title"), header=(250, 160, 90))
    for k, line in enumerate(pic("neglect.panel.text")):
        c.text(w / 2, 130 + k * 40, line, 28, fill=TEXT, max_width=w - 60)
    return c.image()


def back_game_admovie(w, h):
    c = ui.panel(w, h, pic("admovie.title"), header=(255, 130, 150))
    for k, line in enumerate(pic("admovie.text")):
        c.text(w / 2, 150 + k * 45, line, 30, fill=TEXT, max_width=w - 60)
    cy = h / 2 + 135
    c.rrect(40, cy - 40, w - 40, cy + 40, 20, fill=(255, 240, 210), width=3)
    ui.coin(c, 80, cy, 24)
    c.text(w / 2 + 2, cy, "+", 40, fill=(230, 110, 60), style="black", anchor="rm")
    c.text(w - 80, cy, "pt", 26, fill=TEXT)
    hamster.draw_front(c, w / 2, 310, 62, "golden", arms_up=1)
    return c.image()


def back_review(w, h):
    c = ui.panel(w, h, pic("review.title"), header=(120, 190, 110))
    for k, line in enumerate(pic("review.text")):
        c.text(w / 2, 140 + k * 40, line, 28, fill=TEXT, max_width=w - 60)
    c.text(w / 2, 230, pic("review.gift"), 22, fill=(220, 110, 60), max_width=w - 60)
    for i, x in enumerate((w / 2 - 100, w / 2 - 50, w / 2, w / 2 + 50, w / 2 + 100)):
        c.star(x, 290, 22, 10, 5, -90, fill=(255, 215, 80), width=2.5)
    return c.image()


def back_album_panel(w, h):
    """Food view panel; the point label starts at (87, 32) and the count at (350, 32) from the
    top left, each in a field with its unit right after it (three digits of 28 points for the
    point, four for the count); the rarity label sits at (100, 80) and the food picture at the
    centre."""
    c = Canvas(w, h, ss=2)
    c.rrect(5, 5, w - 5, h - 5, 34, fill=(255, 252, 244), width=5)
    c.rrect(16, 10, w - 16, 54, 18, fill=(255, 236, 200), width=3)
    ui.coin(c, 60, 32, 16)
    c.rrect(81, 13, 87 + 3 * 28 + 6, 51, 12, fill=(255, 250, 240), outline=None)
    c.text(87 + 3 * 28 + 24, 33, "pt", 24, fill=TEXT)
    c.text(340, 33, pic("album.panel.count"), 20, fill=TEXT, anchor="rm")
    c.rrect(344, 13, 350 + 4 * 28 + 6, 51, 12, fill=(255, 250, 240), outline=None)
    c.text(350 + 4 * 28 + 22, 33, pic("album.panel.pieces"), 24, fill=TEXT)
    c.rrect(40, h / 2 - 230, w - 40, h / 2 + 230, 30, fill=(255, 245, 225), outline=None)
    return c.image()


def label_credit(w, h):
    c = Canvas(w, h)
    c.rrect(2, 2, w - 2, h - 2, h / 2 - 2, fill=(255, 255, 255, 230), outline=(230, 130, 90), width=3)
    c.text(w / 2, h / 2, pic("album.credit"), 22, fill=TEXT, max_width=w - 30)
    return c.image()


def norapiapps(w, h):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, fill=(255, 180, 90))
    c.line([(0, h - 2), (w, h - 2)], width=4)
    c.text(w / 2 - 20, h / 2, pic("norapiapps.title"), 30, fill=WHITE, stroke=4, stroke_fill=(200, 110, 40),
           max_width=w - 120)
    return c.image()


# ending and staff roll ----------------------------------------------------------

def label_ending(i):
    def draw(w, h):
        c = Canvas(w, h)
        c.rrect(4, 4, w - 4, h - 4, 30, fill=(255, 253, 245, 235), outline=(250, 200, 110), width=4)
        # The last page ends with the closing word, drawn larger and warmer.
        lines = [(line, False) for line in pic("ending.%d" % (i + 1))]
        if i == ENDING_PAGES - 1:
            lines.append((pic("ending.end"), True))
        top = h / 2 - (len(lines) - 1) * 22
        for k, (line, end) in enumerate(lines):
            c.text(w / 2, top + k * 44, line, 32 if end else 28, fill=(230, 110, 60) if end else TEXT, max_width=w - 40)
        return c.image()
    return draw


ENDING_PAGES = 7
ENDING_KINDS = ["golden", "djunga", "roboro", "canbel", "black"]


def ham_ending(i):
    def draw(w, h):
        c = Canvas(w, h)
        hamster.draw_front(c, w / 2, h / 2 + h * 0.05, w * 0.38, ENDING_KINDS[i], arms_up=(1 if i % 2 else -1))
        return c.image()
    return draw


# The credits name the team and the open-source parts the game is built on, with their licences.
STAFF_PAGES = 3



def label_staffroll(i):
    def draw(w, h):
        c = Canvas(w, h)
        title, lines = pic("staff.%d.title" % (i + 1)), pic("staff.%d" % (i + 1))
        c.text(w / 2, 50, title, 40, fill=(255, 230, 120), stroke=5, stroke_fill=(120, 80, 30), max_width=w - 20)
        # Up to five lines share the space below the title.
        step = min(56, (h - 140) / max(len(lines) - 1, 1))
        size = 28 if len(lines) <= 4 else 24
        for k, line in enumerate(lines):
            c.text(w / 2, 120 + k * step, line, size, fill=WHITE, stroke=4, stroke_fill=(60, 50, 100),
                   max_width=w - 20)
        return c.image()
    return draw


def anime_staffroll(n):
    def draw(w, h):
        return hamster.dance_picture(w, "djunga", (n - 1) % 3)
    return draw


def logo(w, h):
    c = Canvas(w, h)
    c.rrect(4, 4, w - 4, h - 4, 50, fill=(255, 246, 225), width=5)
    hamster.draw_front(c, 110, h / 2 + 8, 70, "golden")
    c.text(w / 2 + 70, h / 2 - 28, pic("logo.title"), 64, fill=(240, 130, 60), style="black", stroke=6, stroke_fill=WHITE)
    c.text(w / 2 + 70, h / 2 + 48, "hamcam games", 28, fill=TEXT)
    return c.image()


def page_dot(on):
    def draw(w, h):
        c = Canvas(w, h)
        if on:
            c.star(w / 2, h / 2 + 0.5, w * 0.5, w * 0.22, 5, -90, fill=(255, 220, 80), width=1.5)
        else:
            c.circle(w / 2, h / 2, w * 0.3, fill=(255, 255, 255, 150), width=1.5)
        return c.image()
    return draw


def fever_band(w, h):
    """Countdown band: the minutes end at x + 68 and the seconds at x + 148 from the centre."""
    c = Canvas(w, h)
    c.rrect(2, 2, w - 2, h - 2, h / 2 - 2, fill=(255, 90, 120, 235), width=3)
    c.text(w / 2 - 100, h / 2, pic("fever.band"), 24, fill=WHITE, style="black", stroke=3, stroke_fill=(180, 40, 70))
    c.text(w / 2 + 80, h / 2, ":", 28, fill=WHITE, style="black")
    return c.image()


def back_info(w, h):
    """The information band at the top of the home screen: balance row and message row."""
    c = Canvas(w, h)
    c.rrect(4, 3, w - 4, h - 3, 20, fill=(255, 250, 235, 235), width=3)
    c.rrect(20, 10, 430, 50, 18, fill=(255, 255, 255), width=2.5)
    ui.coin(c, 48, 30, 18)
    c.rrect(20, 62, w - 120, 110, 18, fill=(255, 240, 215), outline=None)
    hamster.draw_front(c, w - 60, 86, 26, "djunga")
    return c.image()


def back_neglect_content(w, h):
    """List entry: food picture at (-150, 0) from the centre, name at (50, 30), point from
    (-40, -35) to the right, count ending at (110, -35)."""
    c = Canvas(w, h)
    c.rrect(3, 3, w - 3, h - 3, 24, fill=(255, 252, 240), width=3)
    c.rrect(70, 22, 170, h - 22, 20, fill=(255, 235, 205), outline=None)
    c.text(300, h / 2 + 35, "pt", 18, fill=TEXT)
    c.text(320, h / 2 + 35, "×", 18, fill=TEXT)
    c.text(396, h / 2 + 35, pic("list.pieces"), 18, fill=TEXT)
    return c.image()


def scroll_knob(colour):
    def draw(w, h):
        c = Canvas(w, h)
        c.rrect(2, 2, w - 2, h - 2, w / 2 - 2, fill=colour, width=2.5)
        for k in (-1, 0, 1):
            c.line([(w * 0.3, h / 2 + k * 7), (w * 0.7, h / 2 + k * 7)], fill=darker(colour, 0.35), width=2)
        return c.image()
    return draw


def food_with_hamster(food):
    """The catch: the hamster holding its food in both paws."""
    def draw(w, h):
        c = Canvas(w, h)
        hamster.draw_front(c, w / 2, h * 0.46, w * 0.36, food.kind, paws=False)
        food_icons.draw_food(c, food, w / 2, h * 0.66, w * 0.24)
        for sx in (-1, 1):
            c.ellipse(w / 2 + sx * w * 0.2, h * 0.62, w * 0.045, w * 0.04, fill=hamster.PINK, width=2)
        return c.image()
    return draw


def food_name_plate(food):
    def draw(w, h):
        return ui.plate(w, h, pic("food." + food.key), RARITY_COLOURS[food.rarity], size=24)
    return draw


# The harvest screen draws the kind plate at scale 1.875 centred on x 320 (so from x 95), with the
# rarity badge, a 160-point rosette at scale 1 centred on x 107, over its left end: the badge reaches
# x 187, which is plate pixel 49. The name keeps right of that with a margin, and the covered end
# carries a small hamster face, which is what the plate shows there where no badge is in front
# (the album's kind label).
KIND_PLATE_SCALE = 1.875
KIND_PLATE_LEFT = 320 - 240 * KIND_PLATE_SCALE / 2
BADGE_RIGHT = 107 + 160 / 2
KIND_PLATE_TEXT_LEFT = (BADGE_RIGHT - KIND_PLATE_LEFT) / KIND_PLATE_SCALE + 5


def _kind_face_emblem(kind):
    def draw(c):
        cx, cy, r = c.h * 0.55, c.h / 2, c.h * 0.37
        c.circle(cx, cy, r, fill=CREAM, width=max(1.5, c.h * 0.05))
        hamster.draw_front(c, cx, cy + r * 0.04, r * 0.7, kind, paws=False)
    return draw


def kind_name_plate(kind):
    def draw(w, h):
        return ui.plate(w, h, pic("kind." + kind), darker(KIND_COLOURS[kind], 0.05), size=18,
                        text_span=(KIND_PLATE_TEXT_LEFT, w - h * 0.3), emblem=_kind_face_emblem(kind))
    return draw


def star_picture(n):
    """The star on a glow of its colour: a new star is drawn at 0.109375 (14 points), where the
    glow keeps a solid core that outshines the sky's sparkles whatever the star's shape."""
    def draw(w, h):
        glow = radial_glow(w, h, mix((255, 250, 215), stars.star_colour(n), 0.25), 255, 0.6)
        c = Canvas(w, h)
        stars.draw_star(c, n, w / 2, h / 2, w * 0.42)
        glow.alpha_composite(c.image())
        return glow
    return draw


def star_name(n):
    """A star's name on its plate (back_starname), within the plate's 184 points."""
    def draw(w, h):
        c = Canvas(w, h)
        c.text(w / 2, h / 2, pic("star.%d.name" % n), 24, fill=(255, 245, 200), stroke=3, stroke_fill=(60, 40, 110),
               max_width=160)
        return c.image()
    return draw


def star_profile(n):
    def draw(w, h):
        c = Canvas(w, h)
        col = stars.star_colour(n)
        c.rrect(2, 2, w - 2, h - 2, 16, fill=(255, 252, 244, 245), outline=col, width=3.5)
        icon = Canvas(72, 72)  # own layer: some shapes cut holes
        stars.draw_star(icon, n, 36, 36, 32)
        c.paste(icon, 8, h / 2 - 36)
        name, text = pic("star.%d.name" % n), pic("star.%d.profile" % n)
        c.text(165, 32, "No.%d %s" % (n, name), 18, fill=darker(col, 0.45), max_width=w - 100)
        c.text(165, 68, text, 14, fill=TEXT, max_width=w - 100, wrap_height=40)
        return c.image()
    return draw
