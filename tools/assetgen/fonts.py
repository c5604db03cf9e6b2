"""The two font names the game asks for, linked to M+ FONTS (package fonts-mplus, SIL OFL 1.1),
and a check that they cover every text the game draws with them."""

import os
import struct

# Texts drawn with a TrueType font: the home screen's hint messages and its initial text, the
# waiting-food badge (numbers up to 99 and "99+").
GAME_TEXTS = [
    "ハムレベルを上げるといいことが...",
    "一日に何回かFEVERTIMEがあるぞ。",
    "星打ち上げで、カメラ解放があるかも。",
    "ハムちゃんは名産品を食べるぞ。",
    "カメラが解放でハムちゃんも増えるぞ。",
    "テキスト",
    "0123456789+",
]


def link_font(source, path):
    """Makes path a symbolic link to the package's font file (replacing an old link)."""
    if not os.path.exists(source):
        raise SystemExit("font %s is missing: install the Debian package fonts-mplus" % source)
    if os.path.lexists(path):
        os.unlink(path)
    os.symlink(source, path)


def cmap_codepoints(path):
    """Unicode code points mapped by the font's cmap (formats 4 and 12)."""
    with open(path, "rb") as f:
        data = f.read()
    num_tables = struct.unpack(">H", data[4:6])[0]
    cmap_off = None
    for i in range(num_tables):
        tag, _, off, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        if tag == b"cmap":
            cmap_off = off
    if cmap_off is None:
        raise ValueError("no cmap in " + path)
    points = set()
    n = struct.unpack(">H", data[cmap_off + 2:cmap_off + 4])[0]
    for i in range(n):
        pid, eid, sub = struct.unpack(">HHI", data[cmap_off + 4 + 8 * i:cmap_off + 12 + 8 * i])
        base = cmap_off + sub
        fmt = struct.unpack(">H", data[base:base + 2])[0]
        if fmt == 4:
            segx2 = struct.unpack(">H", data[base + 6:base + 8])[0]
            ends = struct.unpack(">%dH" % (segx2 // 2), data[base + 14:base + 14 + segx2])
            starts = struct.unpack(">%dH" % (segx2 // 2), data[base + 16 + segx2:base + 16 + 2 * segx2])
            for s, e in zip(starts, ends):
                if s != 0xFFFF:
                    points.update(range(s, e + 1))
        elif fmt == 12:
            groups = struct.unpack(">I", data[base + 12:base + 16])[0]
            for g in range(groups):
                s, e, _ = struct.unpack(">III", data[base + 16 + 12 * g:base + 28 + 12 * g])
                points.update(range(s, e + 1))
    return points


def missing_glyphs(path, texts=GAME_TEXTS):
    points = cmap_codepoints(path)
    return sorted({ch for t in texts for ch in t if ord(ch) not in points})
