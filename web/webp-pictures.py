#!/usr/bin/env python3
"""Makes the page's copy of the picture folders: every PNG stored as lossless WebP under its own
name wherever that is smaller (the engine tells the format by the file's content, so the game,
its sheets' plists and the manifest keep naming the .png), every other file as it is.

The copy is cut into packages by language and by when they are needed. A picture is the
original language's (--original, Japanese) when the --text-pictures list names it and every
translation (--languages, each a folder of ASSETS with the same subfolders) has its copy; a
translation's copy is that language's; every other picture is shared by all, a text picture
without its translation included, since that stands in for it. Each of those comes in two parts:
the pictures the --first list names (shell patterns of paths under ASSETS, without a translation's
folder, one a line, # for comments: what the logo, the tutorial and the home screen show) and the
others, which the page downloads behind the running game. OUT/first/ holds the shared first part
and every file that is no picture (the sheets' plists of every language, a few kilobytes),
OUT/rest/ the shared rest, OUT/LANG-first/ and OUT/LANG-rest/ each language's parts. --coming
writes every picture outside OUT/first/ as a "path width height package" line, for the engine to
wait for.

Each WebP is decoded again and must give exactly the PNG's RGBA values, colours under alpha 0
included (cwebp -exact); a picture that does not stops the build. The output is the same for the
same input (cwebp is deterministic), and a file whose bytes would not change is left untouched.

    webp-pictures.py OUT --assets ASSETS --folders images sheets en/images ... [--first LIST]
                     [--languages en ...] [--original ja] [--text-pictures JSON]
                     [--coming FILE] [--stamp FILE]

Prints the pictures' bytes before and after. Needs cwebp (Debian's webp) and Pillow.
"""

import argparse
import concurrent.futures
import fnmatch
import json
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

CWEBP = "cwebp"
# -z 9 is cwebp's slowest, smallest lossless setting; -exact keeps the colours of transparent
# pixels, which the renderer's filtering mixes into the edges of a stretched picture.
CWEBP_OPTIONS = ["-quiet", "-lossless", "-exact", "-z", "9", "-metadata", "none"]


def rgba(path):
    with Image.open(path) as picture:
        return picture.size, picture.convert("RGBA").tobytes()


def write_if_changed(data, path):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def convert(index, source, target, scratch):
    """Writes target from source; returns (bytes of the PNG, bytes written)."""
    with open(source, "rb") as f:
        png = f.read()
    webp_path = os.path.join(scratch, "%d.webp" % index)
    subprocess.run([CWEBP, *CWEBP_OPTIONS, source, "-o", webp_path], check=True)
    try:
        with open(webp_path, "rb") as f:
            webp = f.read()
        if rgba(webp_path) != rgba(source):
            raise SystemExit("%s: its WebP does not decode to the PNG's pixels" % source)
    finally:
        os.unlink(webp_path)
    kept = webp if len(webp) < len(png) else png
    write_if_changed(kept, target)
    return len(png), len(kept)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out")
    parser.add_argument("--assets", required=True)
    parser.add_argument("--folders", nargs="+", required=True)
    parser.add_argument("--first")
    parser.add_argument("--languages", nargs="*", default=[])
    parser.add_argument("--original", default="ja")
    parser.add_argument("--text-pictures")
    parser.add_argument("--coming")
    parser.add_argument("--stamp")
    args = parser.parse_args()
    if shutil.which(CWEBP) is None:
        raise SystemExit("cwebp is missing: run scripts/install-deps.sh --web")

    first = ["*"]
    if args.first:
        with open(args.first, encoding="utf-8") as f:
            first = [line.strip() for line in f if line.strip() and not line.startswith("#")]

    text_pictures = set()
    if args.text_pictures:
        with open(args.text_pictures, encoding="utf-8") as f:
            text_pictures = set(json.load(f)["files"])
    packages = ["first", "rest"]
    for language in [args.original, *args.languages]:
        packages += [language + "-first", language + "-rest"]

    def language_of(relative):
        top, _, inside = relative.partition("/")
        if top in args.languages:
            return top, inside
        name = os.path.basename(relative)
        translated = all(os.path.isfile(os.path.join(args.assets, language, relative))
                         for language in args.languages)
        if name in text_pictures and args.languages and translated:
            return args.original, relative
        return None, relative

    jobs = []
    wanted = set()
    coming = []
    for folder in args.folders:
        root = os.path.join(args.assets, folder)
        if not os.path.isdir(root):
            raise SystemExit("%s: no such picture folder" % root)
        # Every package has every folder, so that each can be packed even when it gets no file.
        for package in packages:
            os.makedirs(os.path.join(args.out, package, folder), exist_ok=True)
        for directory, _, names in os.walk(root):
            for name in sorted(names):
                source = os.path.join(directory, name)
                relative = os.path.relpath(source, args.assets)
                picture = name.endswith((".png", ".jpg"))
                package = "first"
                if picture:
                    language, plain = language_of(relative)
                    soon = any(fnmatch.fnmatchcase(plain, p) for p in first)
                    part = "first" if soon else "rest"
                    package = part if language is None else language + "-" + part
                target = os.path.join(args.out, package, relative)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                wanted.add(os.path.normpath(target))
                if package != "first":
                    with Image.open(source) as image:
                        coming.append("%s %d %d %s\n"
                                      % (relative, image.width, image.height, package))
                if name.endswith(".png"):
                    jobs.append((len(jobs), source, target))
                else:
                    with open(source, "rb") as f:
                        write_if_changed(f.read(), target)
    # A picture removed from the assets, or moved to another package, leaves its old place.
    for package in packages:
        for directory, _, names in os.walk(os.path.join(args.out, package)):
            for name in names:
                path = os.path.normpath(os.path.join(directory, name))
                if path not in wanted:
                    os.unlink(path)
    if args.coming:
        write_if_changed("".join(sorted(coming)).encode(), args.coming)

    before = after = 0
    with tempfile.TemporaryDirectory() as scratch:
        # cwebp runs in its own process; a few at a time, beside the build's other jobs.
        workers = min(8, len(os.sched_getaffinity(0)))
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            for png, kept in pool.map(lambda job: convert(*job, scratch), jobs):
                before += png
                after += kept
    print("webp-pictures: %d PNG pictures, %d bytes -> %d bytes; %d pictures come later"
          % (len(jobs), before, after, len(coming)))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("%d %d %d\n" % (len(jobs), before, after))
    return 0


if __name__ == "__main__":
    sys.exit(main())
