"""Writes PNG files as small as a lossless recompressor makes them (zopflipng, Debian package
zopfli: exact palette or grey where the colours allow, the best filters, zopfli deflate), and
checks that the written file decodes to exactly the pixels drawn."""

import os
import shutil
import subprocess

from PIL import Image

ZOPFLIPNG = "zopflipng"
# More iterations shrink the files by well under 1 % for several times the time.
ITERATIONS = 5


def save(img, path):
    """Saves img at path as PNG; costs about a second per megapixel on one core."""
    tool = shutil.which(ZOPFLIPNG)
    if tool is None:
        raise SystemExit("zopflipng is missing: run scripts/install-deps.sh --assets")
    plain = path + ".plain.png"
    img.save(plain, "PNG")
    try:
        # -y overwrites; without --lossy_* options every pixel is kept, transparent ones too.
        subprocess.run([tool, "-y", "--iterations=%d" % ITERATIONS, plain, path], check=True,
                       stdout=subprocess.DEVNULL)
    finally:
        os.unlink(plain)
    drawn = img.convert("RGBA")
    with Image.open(path) as written:
        if written.size != drawn.size or written.convert("RGBA").tobytes() != drawn.tobytes():
            raise SystemExit("%s: the recompressed file does not decode to the drawn pixels" % path)
