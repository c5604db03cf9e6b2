"""Cuts the game's fonts down to the characters the game can draw, for the page's bundle only
(the fonts are most of its size): printable ASCII, kana, CJK and full-width punctuation, and every
other character of the texts the game reads at run time (assets/data) or holds in its sources.
Glyph outlines, hinting, metrics and layout tables of the kept characters are unchanged.
    /usr/bin/python3 subset-fonts.py OUT_DIR --texts FILE_OR_DIR... --fonts FONT..."""

import os
import sys

from fontTools import subset

TEXT_SUFFIXES = (".json", ".cpp", ".h", ".mm", ".java")
# Blocks kept whole: a text built at run time (a number, a name) draws from these.
BLOCKS = [(0x20, 0x7E), (0xA0, 0xFF), (0x3000, 0x30FF), (0xFF00, 0xFFEF)]


def text_files(paths):
    for path in paths:
        if os.path.isdir(path):
            for folder, dirs, files in os.walk(path):
                dirs.sort()
                for name in sorted(files):
                    if name.endswith(TEXT_SUFFIXES):
                        yield os.path.join(folder, name)
        else:
            yield path


def main(argv):
    out = argv[1]
    texts = argv[argv.index("--texts") + 1:argv.index("--fonts")]
    fonts = argv[argv.index("--fonts") + 1:]
    points = set()
    for lo, hi in BLOCKS:
        points.update(range(lo, hi + 1))
    for path in text_files(texts):
        with open(path, encoding="utf-8", errors="ignore") as f:
            points.update(ord(c) for c in f.read() if ord(c) >= 0x80)
    os.makedirs(out, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    options.prune_unicode_ranges = False
    options.recalc_timestamp = False
    for path in fonts:
        font = subset.load_font(path, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=sorted(points))
        subsetter.subset(font)
        subset.save_font(font, os.path.join(out, os.path.basename(path)), options)


if __name__ == "__main__":
    main(sys.argv)
