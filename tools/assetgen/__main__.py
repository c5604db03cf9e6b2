"""Builds every asset file from the manifest: python3 -m assetgen [ASSET_DIR]."""

import json
import multiprocessing
import os
import sys

from . import audio, data_files, fonts, icons, manifest, pngs, sheets, strings

_M = None
PICTURE_FOLDERS = ("images", "sheets")


def _manifest():
    global _M
    if _M is None:
        _M = manifest.build()
    return _M


def _folder(root, lang, folder):
    """Japanese pictures live in the folder itself, the other languages' in <lang>/<folder>."""
    return os.path.join(root, folder) if lang == "ja" else os.path.join(root, lang, folder)


def _draw_picture(index, root):
    """Draws the picture in Japanese and, when it holds text, in every other language; returns its
    file name and whether it holds text."""
    p = _manifest().pictures[index]
    holds_text = False
    for lang in strings.LANGUAGES:
        strings.start_picture(lang)
        img = p.draw(p.w, p.h)
        holds_text = holds_text or strings.picture_holds_text()
        if img.size != (p.w, p.h):
            raise SystemExit("%s: drawn %s, manifest says %dx%d" % (p.file, img.size, p.w, p.h))
        path = os.path.join(_folder(root, lang, p.folder), p.file)
        if p.file.endswith(".jpg"):
            img.convert("RGB").save(path, "JPEG", quality=88, optimize=True)
        else:
            pngs.save(img, path)
        if not holds_text:
            break
    return p.file, holds_text


def _draw_sheet(index, root):
    """As _draw_picture, for a sheet: it holds text when one of its frames does. The frames keep
    their sizes in every language, so each language's sheet has the same layout."""
    s = _manifest().sheets[index]
    holds_text = False
    for lang in strings.LANGUAGES:
        frames = []
        for f in s.frames:
            strings.start_picture(lang)
            img = f.draw(f.w, f.h)
            holds_text = holds_text or strings.picture_holds_text()
            if img.size != (f.w, f.h):
                raise SystemExit("%s/%s: drawn %s, manifest says %dx%d" % (s.name, f.name, img.size, f.w, f.h))
            frames.append((f.name, img))
        texture, rects = sheets.build_sheet(frames)
        folder = _folder(root, lang, s.folder)
        pngs.save(texture, os.path.join(folder, s.name + ".png"))
        with open(os.path.join(folder, s.name + ".plist"), "w", encoding="utf-8") as out:
            out.write(sheets.plist_text(s.name + ".png", texture.size, rects))
        if not holds_text:
            break
    return s.name, texture.size, holds_text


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
    for lang in strings.TRANSLATIONS:
        for folder in PICTURE_FOLDERS:
            os.makedirs(_folder(root, lang, folder), exist_ok=True)

    jobs = [("picture", i, root) for i in range(len(m.pictures))]
    jobs += [("sheet", i, root) for i in range(len(m.sheets))]
    jobs += [("sound", i, root) for i in range(len(m.sounds))]
    with multiprocessing.get_context("fork").Pool() as pool:
        results = pool.map(_job, jobs, chunksize=1)
    sheet_sizes = {r[0]: r[1] for r, j in zip(results, jobs) if j[0] == "sheet"}
    picture_text = {r[0]: r[1] for r, j in zip(results, jobs) if j[0] == "picture"}
    sheet_text = {r[0]: r[2] for r, j in zip(results, jobs) if j[0] == "sheet"}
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
    text_files = [p.file for p in m.pictures if picture_text[p.file]]
    text_files += [s.name + e for s in m.sheets if sheet_text[s.name] for e in (".plist", ".png")]
    data_files.write_text_pictures(os.path.join(root, "data"), text_files)

    expanded = {
        "translations": {lang: lang for lang in strings.TRANSLATIONS},
        "pictures": [{"file": p.file, "folder": p.folder, "width": p.w, "height": p.h, "text": picture_text[p.file]}
                     for p in m.pictures],
        "sheets": [{
            "plist": s.name + ".plist", "texture": s.name + ".png", "folder": s.folder,
            "width": sheet_sizes[s.name][0], "height": sheet_sizes[s.name][1], "text": sheet_text[s.name],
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
    for lang in strings.TRANSLATIONS:
        _remove_stale(_folder(root, lang, "images"), {p.file for p in m.pictures if picture_text[p.file]})
        _remove_stale(_folder(root, lang, "sheets"),
                      {s.name + e for s in m.sheets if sheet_text[s.name] for e in (".png", ".plist")})
    print("assets written to %s: %d pictures, %d sheets, %d sounds, %d fonts, %d data files" % (
        root, len(m.pictures), len(m.sheets), len(m.sounds), len(m.fonts), len(m.data)))


if __name__ == "__main__":
    main(sys.argv)
