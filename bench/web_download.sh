#!/usr/bin/env bash
# What a player's first visit downloads: every file the page's service worker keeps (the list in
# sw.js), the worker itself and version.txt, each as it is and gzip -9, with the total and the
# part fetched before the game starts (all but the worker's LATER files, which come behind the
# running game), and each assets bundle split by kind of file (the offsets emscripten's loaders
# record in index.js and rest.js).
#   bash bench/web_download.sh [PAGE_DIR]      (default build-web/page; scripts/build-web.sh first)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
page="${1:-$root/build-web/page}"
if [ ! -f "$page/sw.js" ]; then
  echo "web_download: no built page in $page (run scripts/build-web.sh)" >&2
  exit 1
fi
mapfile -t files < <(sed -n "s/^  \['\([^']*\)', [0-9]*\],$/\1/p" "$page/sw.js")
files+=(sw.js version.txt)
later="$(sed -n "s/^const LATER = \[\(.*\)\];$/\1/p" "$page/sw.js")"
total=0
total_gzip=0
first_gzip=0
printf '%-24s %12s %12s\n' file bytes "gzip -9"
for file in "${files[@]}"; do
  bytes=$(stat -c %s "$page/$file")
  packed=$(gzip -9c "$page/$file" | wc -c)
  total=$((total + bytes))
  total_gzip=$((total_gzip + packed))
  case "$later" in
    *"'$file'"*) ;;
    *) first_gzip=$((first_gzip + packed)) ;;
  esac
  printf '%-24s %12d %12d\n' "$file" "$bytes" "$packed"
done
printf '%-24s %12d %12d\n' total "$total" "$total_gzip"
printf '%-24s %12s %12d\n' "before the game starts" "" "$first_gzip"

# Each bundle by kind: each file's bytes cut out of the bundle at the offsets its loader names,
# then gzip -9 of each kind's files one by one (near what the bundle's one gzip stream gives).
python3 - "$page" <<'EOF'
import collections, gzip, json, os, re, sys
page = sys.argv[1]
for loader, bundle in (("index.js", "index.data"), ("rest.js", "rest.data")):
    if not os.path.exists(os.path.join(page, loader)):
        continue
    script = open(os.path.join(page, loader), encoding="utf-8").read()
    found = re.search(r'loadPackage\((\{"files":.*?\})\)', script, re.S)
    if not found:
        sys.exit("web_download: no file list in " + loader)
    listing = json.loads(found.group(1))
    data = open(os.path.join(page, bundle), "rb").read()
    kinds = collections.defaultdict(lambda: [0, 0, 0])
    for entry in listing["files"]:
        body = data[entry["start"]:entry["end"]]
        if body[:4] == b"RIFF" and body[8:12] == b"WEBP":
            kind = "WebP pictures"
        elif body[:8] == b"\x89PNG\r\n\x1a\n":
            kind = "PNG pictures"
        else:
            kind = os.path.splitext(entry["filename"])[1] or "(no extension)"
        k = kinds[kind]
        k[0] += 1
        k[1] += len(body)
        k[2] += len(gzip.compress(body, 9, mtime=0))
    print("\n%-22s %7s %12s %12s" % (bundle + " by kind", "files", "bytes", "gzip -9"))
    for kind, (count, size, packed) in sorted(kinds.items(), key=lambda item: -item[1][2]):
        print("%-22s %7d %12d %12d" % (kind, count, size, packed))
EOF
