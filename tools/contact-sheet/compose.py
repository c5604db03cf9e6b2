"""Composes screenshots into one labelled contact sheet.

    /usr/bin/python3 compose.py OUT.png COLUMNS SCALE LABEL=FILE ...

Each tile is the screenshot shrunk by SCALE with its label in a band above it, in the order
given; a missing screenshot leaves a grey tile saying so. Needs python3-pil, as the asset
generator does."""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"
BAND = 30
GAP = 8


def main(argv):
    out, columns, scale = argv[1], int(argv[2]), float(argv[3])
    tiles = [a.split("=", 1) for a in argv[4:]]
    if not tiles:
        raise SystemExit("compose.py: no tiles")
    tw, th = int(640 * scale), int(960 * scale)
    rows = (len(tiles) + columns - 1) // columns
    sheet = Image.new("RGB", (GAP + columns * (tw + GAP), GAP + rows * (th + BAND + GAP)), (40, 40, 48))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT, 17) if os.path.exists(FONT) else ImageFont.load_default()
    for i, (label, path) in enumerate(tiles):
        x = GAP + (i % columns) * (tw + GAP)
        y = GAP + (i // columns) * (th + BAND + GAP)
        draw.text((x + 4, y + BAND / 2), "%d  %s" % (i + 1, label), font=font, fill=(255, 255, 255), anchor="lm")
        if os.path.exists(path):
            shot = Image.open(path).convert("RGB").resize((tw, th), Image.LANCZOS)
            sheet.paste(shot, (x, y + BAND))
        else:
            draw.rectangle([x, y + BAND, x + tw - 1, y + BAND + th - 1], fill=(90, 90, 100))
            draw.text((x + tw / 2, y + BAND + th / 2), "no screenshot", font=font, fill=(255, 200, 200), anchor="mm")
    sheet.save(out, "PNG", optimize=True)


if __name__ == "__main__":
    main(sys.argv)
