#!/usr/bin/env bash
# Makes the Debian package and checks it as a distribution and a player would: lintian (no error),
# desktop-file-validate and appstreamcli validate on the packaged files; then, as root, installs it
# with apt-get, runs `hamcam --version` and the headless demo from PATH in a folder outside any
# checkout, purges it and checks that no file it installed is left. Not root: the install part is
# skipped, and said so. Exits 1 at the first failed check, with its output.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

fail() {
  echo "package-check: FAILED: $*" >&2
  exit 1
}

deb="$(bash scripts/make-package.sh | tail -n 1)"
[ -f "$deb" ] || fail "no package was made"
echo "package-check: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "package-check: $(dpkg-deb -f "$deb" Depends | sed 's/^/Depends: /')"

work="$(mktemp -d "${TMPDIR:-/tmp}/hamcam-package-check-XXXXXX")"
trap 'rm -rf "$work"' EXIT

echo "package-check: lintian"
# Errors fail; warnings and notes are printed for the reader.
lintian_status=0
lintian --fail-on error "$deb" >"$work/lintian.out" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian.out" | sed 's/^/  /' || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports an error"

dpkg-deb -x "$deb" "$work/unpacked"
desktop_files=("$work"/unpacked/usr/share/applications/*.desktop)
metainfo_files=("$work"/unpacked/usr/share/metainfo/*.metainfo.xml)
echo "package-check: desktop-file-validate ${desktop_files[*]##*/}"
desktop-file-validate "${desktop_files[@]}" || fail "desktop-file-validate"
echo "package-check: appstreamcli validate ${metainfo_files[*]##*/}"
appstreamcli validate --no-net "${metainfo_files[@]}" || fail "appstreamcli validate"

if [ "$(id -u)" -ne 0 ]; then
  echo "package-check: not root: installing, playing and purging the package skipped"
  exit 0
fi

echo "package-check: apt-get install ./$(basename "$deb")"
cp "$deb" "$work/"
(cd "$work" && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "./$(basename "$deb")") >"$work/apt-install.log" 2>&1 || { tail -n 30 "$work/apt-install.log"; fail "apt-get install"; }
dpkg -L hamcam | sort >"$work/installed.list"

# A player's shell: a user's PATH (a game's executable is in /usr/games), a home and a
# temporary folder of its own, started from a folder that is no checkout.
player="$work/player"
mkdir -p "$player/home" "$player/tmp" "$player/cwd"
run_player() {
  (cd "$player/cwd" && env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    HOME="$player/home" TMPDIR="$player/tmp" LANG=C.UTF-8 "$@")
}
version="$(run_player hamcam --version)" || fail "hamcam --version"
echo "$version" | sed 's/^/  /'
echo "$version" | grep -qx "data: /usr/share/hamcam" || fail "the installed game does not read /usr/share/hamcam"
run_player hamcam --headless >"$work/demo.out" 2>&1 || { cat "$work/demo.out"; fail "the headless demo"; }
demo="$(find "$player/tmp" -maxdepth 1 -name 'hamcam-demo-*' -type d | head -n 1)"
shots="$(find "$demo" -name 'demo-*.png' | wc -l)"
[ "$shots" -eq 6 ] || { cat "$work/demo.out"; fail "the demo wrote $shots of its 6 screenshots"; }
echo "  the demo wrote its 6 screenshots"
if grep -F -q "$root" "$work/demo.out" "$demo/hamcam.log"; then
  fail "the installed game names the checkout $root"
fi

echo "package-check: apt-get purge hamcam"
DEBIAN_FRONTEND=noninteractive apt-get purge -y hamcam >"$work/apt-purge.log" 2>&1 || { tail -n 30 "$work/apt-purge.log"; fail "apt-get purge"; }
left=0
while IFS= read -r path; do
  if [ -L "$path" ] || [ -f "$path" ]; then
    echo "  left behind: $path" >&2
    left=$((left + 1))
  elif [ -d "$path" ] && ! dpkg -S "$path" >/dev/null 2>&1 && [ -z "$(ls -A "$path")" ]; then
    # An empty folder that no package owns any more was the package's own.
    echo "  left behind: $path/" >&2
    left=$((left + 1))
  fi
done <"$work/installed.list"
[ "$left" -eq 0 ] || fail "$left paths of the package are left after the purge"
echo "package-check: $(wc -l <"$work/installed.list") paths installed, none left after the purge"
echo "package-check: passed"
