"""Drawing helpers shared by every picture: one outline colour, one set of fonts, soft
supersampled shapes. Coordinates are pixels of the finished picture, y pointing down."""

import math
import os

from PIL import Image, ImageDraw, ImageFont

MPLUS_DIR = "/usr/share/fonts/opentype/mplus"
FONT_FILES = {
    "bold": "Mplus1-Bold.otf",
    "black": "Mplus1-Black.otf",
    "pop": "Mplus2-ExtraBold.otf",
    "regular": "Mplus1-Medium.otf",
}

OUTLINE = (84, 56, 42, 255)  # warm dark brown, the outline of everything
TEXT = (84, 56, 42, 255)
WHITE = (255, 255, 255, 255)
CREAM = (255, 248, 232, 255)
SHADOW = (0, 0, 0, 60)

# Rarity colours used on boards, badges and labels.
RARITY_COLOURS = {
    "N": (120, 190, 110, 255),  # green
    "R": (80, 150, 230, 255),  # blue
    "SR": (190, 110, 230, 255),  # purple
    "SSR": (245, 180, 40, 255),  # gold
}
RARITY_WORDS = {"N": "normal", "R": "rare", "SR": "sr", "SSR": "ssr"}

_font_cache = {}


def font_path(style: str) -> str:
    return os.path.join(MPLUS_DIR, FONT_FILES[style])


def font(size: int, style: str = "bold") -> ImageFont.FreeTypeFont:
    size = max(1, int(round(size)))
    key = (style, size)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(font_path(style), size)
    return _font_cache[key]


def rgba(c, a=None):
    c = tuple(c)
    if len(c) == 3:
        c = c + (255,)
    if a is not None:
        c = c[:3] + (a,)
    return c


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.3):
    return mix(c, (0, 0, 0, rgba(c)[3]), t)


class Canvas:
    """An RGBA picture drawn at `ss` times its size and shrunk at the end, for smooth edges."""

    def __init__(self, w, h, ss=4, background=(0, 0, 0, 0)):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new("RGBA", (w * ss, h * ss), rgba(background))
        self.draw = ImageDraw.Draw(self.img)

    def s(self, v):
        return v * self.ss

    def pts(self, points):
        return [(x * self.ss, y * self.ss) for x, y in points]

    def box(self, x0, y0, x1, y1):
        return [x0 * self.ss, y0 * self.ss, x1 * self.ss, y1 * self.ss]

    def translucent(self, fill):
        return fill is not None and rgba(fill)[3] < 255

    def blend(self, fn):
        """Runs a drawing call on a clear layer and composites it, so alpha fills mix."""
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        saved = self.draw
        self.draw = ImageDraw.Draw(layer)
        try:
            fn()
        finally:
            self.draw = saved
        self.img.alpha_composite(layer)

    # shapes -------------------------------------------------------------
    def ellipse(self, cx, cy, rx, ry, fill=None, outline=OUTLINE, width=3):
        if self.translucent(fill) and not getattr(self, "_blending", False):
            self._blending = True
            try:
                self.blend(lambda: self.ellipse(cx, cy, rx, ry, fill, outline, width))
            finally:
                self._blending = False
            return
        self.draw.ellipse(
            self.box(cx - rx, cy - ry, cx + rx, cy + ry),
            fill=rgba(fill) if fill else None,
            outline=rgba(outline) if outline and width else None,
            width=int(width * self.ss) if outline else 0,
        )

    def circle(self, cx, cy, r, fill=None, outline=OUTLINE, width=3):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def erase_circle(self, cx, cy, r):
        """Cuts a hole: the pixels inside become fully transparent."""
        self.draw.ellipse(self.box(cx - r, cy - r, cx + r, cy + r), fill=(0, 0, 0, 0))

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=OUTLINE, width=3):
        if self.translucent(fill) and not getattr(self, "_blending", False):
            self._blending = True
            try:
                self.blend(lambda: self.rrect(x0, y0, x1, y1, r, fill, outline, width))
            finally:
                self._blending = False
            return
        self.draw.rounded_rectangle(
            self.box(x0, y0, x1, y1),
            radius=r * self.ss,
            fill=rgba(fill) if fill else None,
            outline=rgba(outline) if outline and width else None,
            width=int(width * self.ss) if outline else 0,
        )

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.draw.rectangle(
            self.box(x0, y0, x1, y1),
            fill=rgba(fill) if fill else None,
            outline=rgba(outline) if outline else None,
            width=int(width * self.ss),
        )

    def polygon(self, points, fill=None, outline=OUTLINE, width=3):
        if self.translucent(fill) and not getattr(self, "_blending", False):
            self._blending = True
            try:
                self.blend(lambda: self.polygon(points, fill, outline, width))
            finally:
                self._blending = False
            return
        p = self.pts(points)
        if fill:
            self.draw.polygon(p, fill=rgba(fill))
        if outline and width:
            self.draw.line(p + [p[0]], fill=rgba(outline), width=int(width * self.ss), joint="curve")
            for x, y in p:
                r = width * self.ss / 2
                self.draw.ellipse([x - r, y - r, x + r, y + r], fill=rgba(outline))

    def line(self, points, fill=OUTLINE, width=3, round_ends=True):
        p = self.pts(points)
        self.draw.line(p, fill=rgba(fill), width=int(width * self.ss), joint="curve")
        if round_ends:
            r = width * self.ss / 2
            for x, y in (p[0], p[-1]):
                self.draw.ellipse([x - r, y - r, x + r, y + r], fill=rgba(fill))

    def arc(self, cx, cy, rx, ry, start, end, fill=OUTLINE, width=3):
        self.draw.arc(self.box(cx - rx, cy - ry, cx + rx, cy + ry), start, end, fill=rgba(fill),
                      width=int(width * self.ss))

    def pieslice(self, cx, cy, r, start, end, fill, outline=None, width=0):
        self.draw.pieslice(self.box(cx - r, cy - r, cx + r, cy + r), start, end, fill=rgba(fill),
                           outline=rgba(outline) if outline else None, width=int(width * self.ss))

    def star(self, cx, cy, r_out, r_in, points=5, rotation=-90, fill=None, outline=OUTLINE, width=3):
        self.polygon(star_points(cx, cy, r_out, r_in, points, rotation), fill, outline, width)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        top, bottom = rgba(top), rgba(bottom)
        ys, ye = int(y0 * self.ss), int(y1 * self.ss)
        for y in range(ys, ye):
            t = (y - ys) / max(1, ye - ys - 1)
            self.draw.line([(x0 * self.ss, y), (x1 * self.ss - 1, y)], fill=mix(top, bottom, t))

    # text ---------------------------------------------------------------
    def text(self, cx, cy, text, size, fill=TEXT, style="bold", stroke=0, stroke_fill=WHITE,
             max_width=None, anchor="mm", wrap_height=None):
        """Draws text centred on (cx, cy), shrunk to max_width when given. With wrap_height, a
        text that would shrink below 4/5 of its size is broken at a space into two lines that share
        that height instead, each as large as both allow. An empty text draws nothing."""
        if not text:
            return size
        check_glyphs(text, style)
        # Latin letters carry less side bearing than kana: a translation keeps a little clear of
        # its frame's ends, where the Japanese glyphs' own margins do that.
        frame = max_width
        if max_width and not _drawing_japanese():
            max_width *= 0.92
        fitted = fit_size(text, size, style, max_width)
        # Only a translation wraps: the Japanese pictures stay as they ship, shrunk to fit.
        if wrap_height and fitted < size * 0.8 and " " in text.strip() and not _drawing_japanese():
            first, second = _split_in_two(text, style)
            line = min(fit_size(first, size, style, max_width), fit_size(second, size, style, max_width),
                       int(wrap_height / 2 / 1.1))
            for k, part in enumerate((first, second)):
                self.text(cx, cy + (k - 0.5) * line * 1.1, part, line, fill, style, stroke * line / size,
                          stroke_fill, frame, anchor)
            return line
        size = fitted
        f = font(int(size * self.ss), style)
        at = (cx * self.ss, cy * self.ss)
        stroke_width = int(stroke * self.ss)
        self._check_inside(at, text, f, anchor, stroke_width)
        self.draw.text(at, text, font=f, fill=rgba(fill), anchor=anchor, stroke_width=stroke_width,
                       stroke_fill=rgba(stroke_fill))
        return size

    def _check_inside(self, at, text, f, anchor, stroke_width):
        """Refuses a translated text that runs out of its picture (the Japanese pictures are kept
        as they are, a few of them let a stroke touch the edge)."""
        if _drawing_japanese():
            return
        x0, y0, x1, y1 = self.draw.textbbox(at, text, font=f, anchor=anchor, stroke_width=stroke_width)
        slack = self.ss
        if x0 < -slack or y0 < -slack or x1 > self.w * self.ss + slack or y1 > self.h * self.ss + slack:
            raise ValueError("text %r runs out of its %dx%d picture (%.0f, %.0f to %.0f, %.0f)" % (
                text, self.w, self.h, x0 / self.ss, y0 / self.ss, x1 / self.ss, y1 / self.ss))

    def paste(self, other, x, y):
        """Pastes another Canvas or picture (finished size) with its top left at (x, y)."""
        pic = other.image() if isinstance(other, Canvas) else other
        big = pic.resize((pic.width * self.ss, pic.height * self.ss), Image.LANCZOS)
        self.img.alpha_composite(big, (int(x * self.ss), int(y * self.ss)))

    def image(self) -> Image.Image:
        if self.ss == 1:
            return self.img.copy()
        return self.img.resize((self.w, self.h), Image.LANCZOS)


_cmaps = {}


def _drawing_japanese():
    from . import strings

    return strings.picture_language() == "ja"


def check_glyphs(text, style):
    """Refuses text the font cannot draw, so that no picture shows an empty box."""
    from .fonts import cmap_codepoints

    if style not in _cmaps:
        _cmaps[style] = cmap_codepoints(font_path(style))
    missing = sorted({ch for ch in text if ord(ch) not in _cmaps[style] and not ch.isspace()})
    if missing:
        raise ValueError("font %s has no glyph for %r in %r" % (FONT_FILES[style], "".join(missing), text))


def _split_in_two(text, style):
    """The text broken at the space that makes its wider half the narrowest."""
    words = text.split(" ")
    f = font(100, style)
    best = None
    for k in range(1, len(words)):
        first, second = " ".join(words[:k]), " ".join(words[k:])
        wider = max(f.getlength(first), f.getlength(second))
        if best is None or wider < best[0]:
            best = (wider, first, second)
    return best[1], best[2]


def fit_size(text, size, style="bold", max_width=None):
    if not max_width:
        return size
    while size > 6:
        f = font(size * 4, style)
        l, t, r, b = f.getbbox(text)
        if (r - l) / 4 <= max_width:
            break
        size -= 1
    return size


def star_points(cx, cy, r_out, r_in, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rays(c, cx, cy, r_in, r_out, count, colour, width_deg=None, rotation=0):
    """Sun-ray wedges around a centre."""
    width_deg = width_deg or 180 / count
    for i in range(count):
        a = math.radians(rotation + i * 360 / count)
        da = math.radians(width_deg / 2)
        p = [
            (cx + r_in * math.cos(a - da / 3), cy + r_in * math.sin(a - da / 3)),
            (cx + r_out * math.cos(a - da), cy + r_out * math.sin(a - da)),
            (cx + r_out * math.cos(a + da), cy + r_out * math.sin(a + da)),
            (cx + r_in * math.cos(a + da / 3), cy + r_in * math.sin(a + da / 3)),
        ]
        c.polygon(p, fill=colour, outline=None, width=0)


def radial_glow(w, h, colour, inner_alpha=255, power=1.6):
    """A picture with a soft round glow fading to transparent at the edge."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    px = img.load()
    cx, cy = (w - 1) / 2, (h - 1) / 2
    r = min(cx, cy)
    col = rgba(colour)
    for y in range(h):
        for x in range(w):
            d = math.hypot(x - cx, y - cy) / r
            if d < 1:
                a = int(inner_alpha * (1 - d) ** power)
                px[x, y] = col[:3] + (a,)
    return img


def new_rgb(w, h, colour):
    return Image.new("RGB", (w, h), tuple(colour[:3]))
