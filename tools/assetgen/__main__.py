"""Builds every asset file from the manifest: python3 -m assetgen [ASSET_DIR]."""

import json
import multiprocessing
import os
import sys

from . import audio, data_files, fonts, icons, manifest, pngs, sheets, strings

_M = None


def _manifest():
    global _M
    if _M is None:
        _M = manifest.build()
    return _M


def _draw_picture(index, root):
    p = _manifest().pictures[index]
    img = p.draw(p.w, p.h)
    if img.size != (p.w, p.h):
        raise SystemExit("%s: drawn %s, manifest says %dx%d" % (p.file, img.size, p.w, p.h))
    path = os.path.join(root, p.folder, p.file)
    if p.file.endswith(".jpg"):
        img.convert("RGB").save(path, "JPEG", quality=88, optimize=True)
    else:
        pngs.save(img, path)
    return p.file


def _draw_sheet(index, root):
    s = _manifest().sheets[index]
    frames = []
    for f in s.frames:
        img = f.draw(f.w, f.h)
        if img.size != (f.w, f.h):
            raise SystemExit("%s/%s: drawn %s, manifest says %dx%d" % (s.name, f.name, img.size, f.w, f.h))
        frames.append((f.name, img))
    texture, rects = sheets.build_sheet(frames)
    pngs.save(texture, os.path.join(root, s.folder, s.name + ".png"))
    with open(os.path.join(root, s.folder, s.name + ".plist"), "w", encoding="utf-8") as out:
        out.write(sheets.plist_text(s.name + ".png", texture.size, rects))
    return s.name, texture.size


def _make_sound(index, root):
    s = _manifest().sounds[index]
    seconds = audio.make(s.file[:-4], os.path.join(root, "sounds", s.file))
    return s.file, seconds


def _job(args):
    kind, index, root = args
    try:
        return {"picture": _draw_picture, "sheet": _draw_sheet, "sound": _make_sound}[kind](index, root)
    except Exception as e:
        m = _manifest()
        entry = {"picture": m.pictures, "sheet": m.sheets, "sound": m.sounds}[kind][index]
        name = getattr(entry, "file", None) or getattr(entry, "name", "?")
        raise RuntimeError("%s %s: %s: %s" % (kind, name, type(e).__name__, e)) from e


def _remove_stale(folder, keep):
    for name in sorted(os.listdir(folder)):
        if name not in keep and not name.startswith("."):
            os.unlink(os.path.join(folder, name))


def main(argv):
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(here, "..", "assets"))
    m = _manifest()
    for folder in ("images", "sheets", "sounds", "fonts", "data"):
        os.makedirs(os.path.join(root, folder), exist_ok=True)

    jobs = [("picture", i, root) for i in range(len(m.pictures))]
    jobs += [("sheet", i, root) for i in range(len(m.sheets))]
    jobs += [("sound", i, root) for i in range(len(m.sounds))]
    with multiprocessing.get_context("fork").Pool() as pool:
        results = pool.map(_job, jobs, chunksize=1)
    sheet_sizes = {r[0]: r[1] for r, j in zip(results, jobs) if j[0] == "sheet"}
    sound_seconds = {r[0]: r[1] for r, j in zip(results, jobs) if j[0] == "sound"}

    for f in m.fonts:
        fonts.link_font(f.source, os.path.join(root, "fonts", f.file))
        missing = fonts.missing_glyphs(f.source, fonts.GAME_TEXTS + [
            t for lang in strings.LANGUAGES for t in strings.drawn_texts(lang)])
        if missing:
            raise SystemExit("%s lacks glyphs for %s" % (f.file, "".join(missing)))
    data_files.write_catalogue(os.path.join(root, "data"))
    icons.write_icons(os.path.join(root, "icons"))
    data_files.write_strings(os.path.join(root, "data"))

    expanded = {
        "pictures": [{"file": p.file, "folder": p.folder, "width": p.w, "height": p.h} for p in m.pictures],
        "sheets": [{
            "plist": s.name + ".plist", "texture": s.name + ".png", "folder": s.folder,
            "width": sheet_sizes[s.name][0], "height": sheet_sizes[s.name][1],
            "frames": [{"name": f.name, "width": f.w, "height": f.h} for f in s.frames],
        } for s in m.sheets],
        "sounds": [{"file": s.file, "kind": s.kind, "seconds": round(sound_seconds[s.file], 4)} for s in m.sounds],
        "fonts": [{"file": f.file, "source": f.source} for f in m.fonts],
        "data": [{"file": d.file} for d in m.data],
    }
    with open(os.path.join(root, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(expanded, out, ensure_ascii=False, indent=1)
        out.write("\n")

    _remove_stale(os.path.join(root, "images"), {p.file for p in m.pictures if p.folder == "images"})
    _remove_stale(os.path.join(root, "sheets"), {s.name + e for s in m.sheets for e in (".png", ".plist")})
    _remove_stale(os.path.join(root, "sounds"), {s.file for s in m.sounds})
    _remove_stale(os.path.join(root, "fonts"), {f.file for f in m.fonts})
    print("assets written to %s: %d pictures, %d sheets, %d sounds, %d fonts, %d data files" % (
        root, len(m.pictures), len(m.sheets), len(m.sounds), len(m.fonts), len(m.data)))


if __name__ == "__main__":
    main(sys.argv)
