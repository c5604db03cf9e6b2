"""Packs frames into one texture and writes the property list that names them."""

from xml.sax.saxutils import escape

from PIL import Image

PADDING = 2
MAX_WIDTH = 2048


def pack(sizes):
    """Shelf packing, tallest first; returns the positions (in input order) and the sheet size."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], i))
    positions = [None] * len(sizes)
    x = y = shelf_h = width = 0
    for i in order:
        w, h = sizes[i]
        if x > 0 and x + w > MAX_WIDTH:
            y += shelf_h + PADDING
            x = shelf_h = 0
        positions[i] = (x, y)
        x += w + PADDING
        shelf_h = max(shelf_h, h)
        width = max(width, x - PADDING)
    return positions, (width, y + shelf_h)


def build_sheet(frames):
    """frames: list of (name, picture). Returns the texture and the frame rectangles."""
    sizes = [img.size for _, img in frames]
    positions, size = pack(sizes)
    texture = Image.new("RGBA", size, (0, 0, 0, 0))
    rects = []
    for (name, img), (x, y) in zip(frames, positions):
        texture.alpha_composite(img, (x, y))
        rects.append((name, x, y, img.width, img.height))
    return texture, rects


def plist_text(texture_file, size, rects):
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "<dict>",
        "    <key>frames</key>",
        "    <dict>",
    ]
    for name, x, y, w, h in rects:
        out += [
            "        <key>%s</key>" % escape(name),
            "        <dict>",
            "            <key>frame</key>",
            "            <string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
            "            <key>offset</key>",
            "            <string>{0,0}</string>",
            "            <key>rotated</key>",
            "            <false/>",
            "            <key>sourceColorRect</key>",
            "            <string>{{0,0},{%d,%d}}</string>" % (w, h),
            "            <key>sourceSize</key>",
            "            <string>{%d,%d}</string>" % (w, h),
            "        </dict>",
        ]
    out += [
        "    </dict>",
        "    <key>metadata</key>",
        "    <dict>",
        "        <key>format</key>",
        "        <integer>2</integer>",
        "        <key>realTextureFileName</key>",
        "        <string>%s</string>" % escape(texture_file),
        "        <key>size</key>",
        "        <string>{%d,%d}</string>" % size,
        "        <key>textureFileName</key>",
        "        <string>%s</string>" % escape(texture_file),
        "    </dict>",
        "</dict>",
        "</plist>",
        "",
    ]
    return "\n".join(out)
