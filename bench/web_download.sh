#!/usr/bin/env bash
# What a player's first visit downloads, in each language the page speaks: every file the page's
# service worker keeps (the list in sw.js), the worker itself and version.txt, each as it is and
# gzip -9. A first visit fetches all of them but the worker's LATER files, which the page asks for
# when it needs them: the shared rest (rest.data) and a language's four package files
# (LANG-first.js/.data before the game starts, LANG-rest.js/.data behind it). Then, per language
# (?lang=ja, ?lang=en, or LANG given), the first visit's total and the part fetched before the
# game starts; and each assets bundle split by kind of file (the offsets emscripten's loaders
# record in index.js and the packages' loaders).
#   bash bench/web_download.sh [PAGE_DIR] [LANG]  (default build-web/page and every language;
#                                                  scripts/build-web.sh first)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
page="${1:-$root/build-web/page}"
only="${2:-}"
if [ ! -f "$page/sw.js" ]; then
  echo "web_download: no built page in $page (run scripts/build-web.sh)" >&2
  exit 1
fi
mapfile -t files < <(sed -n "s/^  \['\([^']*\)', [0-9]*\],$/\1/p" "$page/sw.js")
files+=(sw.js version.txt)
later="$(sed -n "s/^const LATER = \[\(.*\)\];$/\1/p" "$page/sw.js")"
declare -A packed_of
total=0
total_gzip=0
printf '%-24s %12s %12s\n' file bytes "gzip -9"
for file in "${files[@]}"; do
  bytes=$(stat -c %s "$page/$file")
  packed=$(gzip -9c "$page/$file" | wc -c)
  packed_of[$file]=$packed
  total=$((total + bytes))
  total_gzip=$((total_gzip + packed))
  printf '%-24s %12d %12d\n' "$file" "$bytes" "$packed"
done
printf '%-24s %12d %12d\n' "every file" "$total" "$total_gzip"

# The languages are the prefixes of the LATER packages (ja-first.data, en-rest.js, ...).
mapfile -t languages < <(grep -o "'[a-z]*-first\.data'" <<<"$later" | sed "s/'\([a-z]*\)-.*/\1/")
[ -n "$only" ] && languages=("$only")
echo
printf '%-34s %12s %22s\n' "first visit" "gzip -9" "before the game starts"
for language in "${languages[@]}"; do
  visit=0
  before=0
  for file in "${files[@]}"; do
    case "$later" in
      *"'$file'"*)
        case "$file" in
          "$language"-first.*) before=$((before + packed_of[$file])) ;;
          "$language"-*) ;;
          [a-z]*-first.* | [a-z]*-rest.*) continue ;;
        esac
        ;;
      *) before=$((before + packed_of[$file])) ;;
    esac
    visit=$((visit + packed_of[$file]))
  done
  printf '%-34s %12d %22d\n' "?lang=$language" "$visit" "$before"
done

# Each bundle by kind: each file's bytes cut out of the bundle at the offsets its loader names,
# then gzip -9 of each kind's files one by one (near what the bundle's one gzip stream gives).
python3 - "$page" <<'EOF'
import collections, gzip, json, os, re, sys
page = sys.argv[1]
loaders = [("index.js", "index.data")] + [
    (name, name[:-3] + ".data") for name in sorted(os.listdir(page))
    if name.endswith(".js") and os.path.exists(os.path.join(page, name[:-3] + ".data"))
    and name != "index.js"]
for loader, bundle in loaders:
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
        # The minified loader may write an offset as 1235000.0.
        body = data[int(entry["start"]):int(entry["end"])]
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
