"""The five hamster kinds, each with its own colours and markings, seen from the front, from
behind (the camera pictures) and dancing."""

from PIL import Image

from .canvas import OUTLINE, Canvas, lighter, rgba

PINK = (250, 170, 175, 255)
BLUSH = (255, 140, 150, 110)
EYE = (50, 34, 30, 255)

KIND_STYLE = {
    # body, belly, stripe (or None), ears inner, extra marking
    "golden": dict(body=(244, 172, 78), belly=(255, 246, 228), stripe=None, ear=(236, 140, 120), mark=None),
    "djunga": dict(body=(168, 172, 188), belly=(252, 252, 255), stripe=(84, 84, 100), ear=(230, 160, 170), mark=None),
    "roboro": dict(body=(228, 196, 140), belly=(255, 252, 244), stripe=None, ear=(236, 170, 150), mark="brows"),
    "canbel": dict(body=(196, 150, 108), belly=(246, 234, 214), stripe=(112, 80, 60), ear=(150, 100, 90), mark=None),
    "black": dict(body=(206, 128, 64), belly=(48, 40, 40), stripe=None, ear=(230, 150, 140), mark="cheeks"),
}

# Camera kind order, used by the "hamster_hip" pictures (1 = djunga ... 5 = black).
CAMERA_ORDER = ["djunga", "golden", "roboro", "canbel", "black"]


def draw_front(c: Canvas, cx, cy, r, kind, paws=True, arms_up=0, blink=False, mouth_open=False):
    """A round hamster facing the viewer; arms_up -1/0/1 raises the left, no or the right paw."""
    st = KIND_STYLE[kind]
    body = rgba(st["body"])
    w = max(2, r * 0.05)
    # ears behind the head
    for sx in (-1, 1):
        ex, ey = cx + sx * 0.6 * r, cy - 0.74 * r
        c.circle(ex, ey, 0.27 * r, fill=body, width=w)
        c.circle(ex, ey + 0.02 * r, 0.15 * r, fill=st["ear"], outline=None)
    # raised arms are drawn behind the body
    for sx in (-1, 1):
        if arms_up == sx or arms_up == 2:
            ax, ay = cx + sx * 0.92 * r, cy - 0.45 * r
            c.ellipse(ax, ay, 0.16 * r, 0.24 * r, fill=body, width=w)
            c.circle(ax, ay - 0.2 * r, 0.1 * r, fill=PINK, width=w * 0.7)
    # feet
    for sx in (-1, 1):
        c.ellipse(cx + sx * 0.42 * r, cy + 0.9 * r, 0.2 * r, 0.12 * r, fill=PINK, width=w)
    c.ellipse(cx, cy, r, 0.94 * r, fill=body, width=w)
    # belly
    if kind == "black":
        # black belly below an orange face, white patches on the cheeks
        c.ellipse(cx, cy + 0.52 * r, 0.6 * r, 0.38 * r, fill=st["belly"], outline=None)
        for sx in (-1, 1):
            c.ellipse(cx + sx * 0.62 * r, cy + 0.14 * r, 0.17 * r, 0.13 * r, fill=(255, 255, 255), outline=None)
    else:
        c.ellipse(cx, cy + 0.34 * r, 0.64 * r, 0.54 * r, fill=st["belly"], outline=None)
    if st["stripe"]:
        c.line([(cx, cy - 0.93 * r), (cx, cy - 0.6 * r)], fill=st["stripe"], width=0.09 * r)
    if st["mark"] == "brows":
        for sx in (-1, 1):
            c.ellipse(cx + sx * 0.33 * r, cy - 0.42 * r, 0.14 * r, 0.07 * r, fill=(255, 255, 255), outline=None)
    # face
    for sx in (-1, 1):
        ex, ey = cx + sx * 0.33 * r, cy - 0.2 * r
        if blink:
            c.arc(ex, ey, 0.1 * r, 0.07 * r, 200, 340, fill=EYE, width=w)
        else:
            c.circle(ex, ey, 0.1 * r, fill=EYE, outline=None)
            c.circle(ex + 0.035 * r, ey - 0.04 * r, 0.035 * r, fill=(255, 255, 255), outline=None)
        c.ellipse(cx + sx * 0.56 * r, cy + 0.0 * r, 0.13 * r, 0.08 * r, fill=BLUSH, outline=None)
    c.ellipse(cx, cy - 0.04 * r, 0.07 * r, 0.05 * r, fill=(236, 110, 120), outline=None)
    if mouth_open:
        c.ellipse(cx, cy + 0.09 * r, 0.08 * r, 0.07 * r, fill=(200, 80, 90), width=w * 0.6)
    else:
        c.arc(cx - 0.07 * r, cy + 0.03 * r, 0.07 * r, 0.06 * r, 20, 160, fill=OUTLINE, width=w * 0.7)
        c.arc(cx + 0.07 * r, cy + 0.03 * r, 0.07 * r, 0.06 * r, 20, 160, fill=OUTLINE, width=w * 0.7)
    if paws:
        for sx in (-1, 1):
            if arms_up not in (sx, 2):
                c.ellipse(cx + sx * 0.24 * r, cy + 0.3 * r, 0.11 * r, 0.09 * r, fill=PINK, width=w * 0.7)


def draw_hip(c: Canvas, cx, cy, r, kind):
    """The hamster seen from behind: ears, a round back with its markings, a tiny tail."""
    st = KIND_STYLE[kind]
    body = rgba(st["body"])
    w = max(2, r * 0.06)
    for sx in (-1, 1):
        c.circle(cx + sx * 0.58 * r, cy - 0.72 * r, 0.26 * r, fill=body, width=w)
    for sx in (-1, 1):
        c.ellipse(cx + sx * 0.45 * r, cy + 0.88 * r, 0.2 * r, 0.12 * r, fill=PINK, width=w)
    c.ellipse(cx, cy, r, 0.95 * r, fill=body, width=w)
    if kind == "black":
        for sx in (-1, 1):
            c.ellipse(cx + sx * 0.86 * r, cy + 0.35 * r, 0.12 * r, 0.4 * r, fill=st["belly"], outline=None)
    if st["stripe"]:
        c.line([(cx, cy - 0.9 * r), (cx, cy + 0.55 * r)], fill=st["stripe"], width=0.12 * r)
    if kind == "roboro":
        c.ellipse(cx, cy + 0.55 * r, 0.5 * r, 0.3 * r, fill=lighter(body, 0.5), outline=None)
    if kind == "golden":
        c.ellipse(cx, cy - 0.35 * r, 0.45 * r, 0.3 * r, fill=lighter(body, 0.25), outline=None)
    c.circle(cx, cy + 0.72 * r, 0.12 * r, fill=lighter(body, 0.4), width=w * 0.8)


def silhouette(img: Image.Image, colour=(86, 88, 112)) -> Image.Image:
    """Same outline, one flat colour: the look of a kind not yet met."""
    flat = Image.new("RGBA", img.size, rgba(colour))
    flat.putalpha(img.getchannel("A"))
    return flat


def rotated(img: Image.Image, degrees: float) -> Image.Image:
    return img.rotate(degrees, resample=Image.BICUBIC, center=(img.width / 2, img.height * 0.7))


def front_picture(size, kind, **kw):
    c = Canvas(size, size)
    r = size * 0.4
    draw_front(c, size / 2, size / 2 + size * 0.04, r, kind, **kw)
    return c.image()


def dance_picture(size, kind, pose):
    """Pose 0, 1, 2: paws up to the left, to the right, both; the body leans with them."""
    arms = {0: -1, 1: 1, 2: 2}[pose]
    c = Canvas(size, size)
    draw_front(c, size / 2, size / 2 + size * 0.08, size * 0.34, kind, arms_up=arms, mouth_open=pose == 2,
               blink=pose == 1)
    lean = {0: 8, 1: -8, 2: 0}[pose]
    return rotated(c.image(), lean)

