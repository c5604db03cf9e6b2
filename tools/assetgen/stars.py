"""The 30 stars: each its own shape and hue, a name and a one-line profile."""

import colorsys
import math

from .canvas import OUTLINE, Canvas, darker, lighter

# (name, profile) for stars 1..30
STARS = [
    ("はじまりぼし", "さいしょに うまれた ほし。"),
    ("ひまわりぼし", "ひまわりの たねの かたち。"),
    ("ほっぺぼし", "ほっぺ ぶくろみたいに まんまる。"),
    ("わたげぼし", "ふわふわ そらを ただよう。"),
    ("しっぽぼし", "ちいさな しっぽが じまん。"),
    ("どんぐりぼし", "あきに いちばん かがやく。"),
    ("ミルクぼし", "ほんのり あまい かおり。"),
    ("いちごぼし", "あかくて つぶつぶ。"),
    ("ゆきぼし", "つめたくて きらきら。"),
    ("さくらぼし", "はるに ひらく はなの ほし。"),
    ("にじいろぼし", "ひかりで いろが かわる。"),
    ("ねむりぼし", "みていると ねむくなる。"),
    ("おひさまぼし", "ぽかぽか あたたかい。"),
    ("つきみぼし", "まんげつの よるに みえる。"),
    ("かざぐるまぼし", "くるくる まわって ひかる。"),
    ("ハニーぼし", "はちみつ いろの ひかり。"),
    ("クローバーぼし", "みつけると しあわせに。"),
    ("こもれびぼし", "もりの なかで またたく。"),
    ("ほたるぼし", "なつの よるの ともしび。"),
    ("ラムネぼし", "しゅわしゅわ はじける。"),
    ("もみじぼし", "あかく そまった ほし。"),
    ("オーロラぼし", "きたの そらで ゆれる。"),
    ("まんまるぼし", "どこから みても まんまる。"),
    ("すやすやぼし", "ハムスターの ねいきで ひかる。"),
    ("ぽかぽかぼし", "ひなたぼっこが すき。"),
    ("きらきらぼし", "いつも うたを うたう。"),
    ("ふわふわぼし", "くもの うえで ひとやすみ。"),
    ("ながれぼし", "ねがいを ひとつ かなえる。"),
    ("ほしくずぼし", "ちいさな ほしの あつまり。"),
    ("ハムスターぼし", "みんなで そだてた さいごの ほし。"),
]

SHAPES = ["star5", "planet", "star4", "heart", "flower", "moon", "star6", "diamond", "ringed", "sparkle"]


def star_colour(n):
    """Hues spread by the golden angle so that neighbours never look alike."""
    h = ((n - 1) * 0.381966) % 1.0
    r, g, b = colorsys.hsv_to_rgb(h, 0.55, 0.98)
    return (int(r * 255), int(g * 255), int(b * 255), 255)


def star_shape(n):
    return SHAPES[(n - 1) % len(SHAPES)]


def draw_star(c: Canvas, n, cx, cy, r, face=True):
    col = star_colour(n)
    shape = star_shape(n)
    w = max(2, r * 0.06)
    if shape == "star5":
        c.star(cx, cy, r, r * 0.5, 5, -90, fill=col, width=w)
    elif shape == "star4":
        c.star(cx, cy, r, r * 0.42, 4, -90, fill=col, width=w)
    elif shape == "star6":
        c.star(cx, cy, r, r * 0.6, 6, -90, fill=col, width=w)
    elif shape == "sparkle":
        c.star(cx, cy, r, r * 0.28, 8, -90, fill=col, width=w)
    elif shape == "planet":
        c.circle(cx, cy, r * 0.85, fill=col, width=w)
        c.ellipse(cx - r * 0.3, cy + r * 0.3, r * 0.25, r * 0.15, fill=darker(col, 0.15), outline=None)
        c.ellipse(cx + r * 0.45, cy - r * 0.15, r * 0.15, r * 0.1, fill=darker(col, 0.15), outline=None)
    elif shape == "ringed":
        c.ellipse(cx, cy, r, r * 0.3, fill=None, outline=OUTLINE, width=w * 3)
        c.ellipse(cx, cy, r, r * 0.3, fill=None, outline=lighter(col, 0.4), width=w * 1.5)
        c.circle(cx, cy, r * 0.62, fill=col, width=w)
        c.arc(cx, cy, r, r * 0.3, 0, 180, fill=OUTLINE, width=w * 3)
        c.arc(cx, cy, r, r * 0.3, 0, 180, fill=lighter(col, 0.4), width=w * 1.5)
    elif shape == "heart":
        pts = []
        for i in range(60):
            t = i / 60 * math.tau
            x = 16 * math.sin(t) ** 3
            y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
            pts.append((cx + x / 17 * r, cy - y / 17 * r))
        c.polygon(pts, fill=col, width=w)
    elif shape == "flower":
        for i in range(5):
            a = math.radians(-90 + i * 72)
            c.circle(cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5, r * 0.45, fill=col, width=w)
        c.circle(cx, cy, r * 0.5, fill=lighter(col, 0.3), outline=None)
    elif shape == "moon":
        c.circle(cx, cy, r * 0.85, fill=col, width=w)
        c.erase_circle(cx + r * 0.45, cy - r * 0.3, r * 0.6)
        c.arc(cx + r * 0.45, cy - r * 0.3, r * 0.6 + w / 2, r * 0.6 + w / 2, 95, 225, fill=OUTLINE, width=w)
    elif shape == "diamond":
        c.polygon([(cx, cy - r), (cx + r * 0.75, cy), (cx, cy + r), (cx - r * 0.75, cy)], fill=col, width=w)
        c.polygon([(cx, cy - r * 0.6), (cx + r * 0.4, cy), (cx, cy + r * 0.6), (cx - r * 0.4, cy)], fill=lighter(col, 0.35),
                  outline=None, width=0)
    if face:
        fx = cx - (r * 0.4 if shape == "moon" else 0)
        fy = cy + (r * 0.1 if shape in ("heart", "star5") else r * 0.2 if shape == "moon" else 0)
        for sx in (-1, 1):
            c.circle(fx + sx * r * 0.2, fy - r * 0.05, r * 0.07, fill=OUTLINE, outline=None)
            c.ellipse(fx + sx * r * 0.34, fy + r * 0.1, r * 0.1, r * 0.06, fill=(255, 130, 150, 140), outline=None)
        c.arc(fx, fy + r * 0.05, r * 0.12, r * 0.1, 20, 160, fill=OUTLINE, width=w * 0.7)
    # a glint of light on the upper left
    c.ellipse(cx - r * 0.45, cy - r * 0.45, r * 0.08, r * 0.05, fill=(255, 255, 255, 200), outline=None)
