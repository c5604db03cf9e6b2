#!/usr/bin/env bash
# An install at a temporary prefix, moved elsewhere, still plays: `hamcam --version` names the
# moved data folder, the headless demo writes its screenshots, the more-apps list comes up with
# the pages installed under the prefix, and nothing the player reads (the terminal, the game's
# log, the bridge log) names the source or build folder.
# Usage: install-test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build="$1" source="$2" version="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/hamcam-install-test-XXXXXX")"
[ -n "${HAMCAM_KEEP_INSTALL_TEST:-}" ] || trap 'rm -rf "$work"' EXIT
fail() {
  echo "install-test: FAILED: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix="$work/moved"
# The English copies of the pictures with text and their list travel with the Japanese ones.
for file in bin/hamcam share/hamcam/manifest.json share/hamcam/demo.script \
  share/hamcam/data/text_pictures.json share/hamcam/en/images/back_option.jpg \
  share/hamcam/en/sheets/button_common.plist share/hamcam/en/sheets/button_common.png \
  share/hamcam/hamcam_activity.jar share/hamcam/pages/apps-list.tsv share/hamcam/pages/about.html \
  share/hamcam/pages/licenses.html share/doc/hamcam/copyright \
  share/applications/jp.hamcam.hamcam.desktop share/metainfo/jp.hamcam.hamcam.metainfo.xml \
  share/icons/hicolor/48x48/apps/jp.hamcam.hamcam.png \
  share/icons/hicolor/512x512/apps/jp.hamcam.hamcam.png; do
  [ -e "$prefix/$file" ] || fail "the install has no $file"
done

mkdir -p "$work/cwd" "$work/tmp" "$work/home"
cd "$work/cwd"
export HOME="$work/home" TMPDIR="$work/tmp"
unset XDG_DATA_HOME
out="$("$prefix/bin/hamcam" --version)"
[ "$out" = "hamcam $version
data: $prefix/share/hamcam" ] || fail "--version says: $out"

"$prefix/bin/hamcam" --headless >"$work/demo.out" 2>&1 || { cat "$work/demo.out"; fail "the demo"; }
shots=$(find "$work/tmp" -name 'demo-*.png' | wc -l)
[ "$shots" -eq 6 ] || { cat "$work/demo.out"; fail "the demo wrote $shots of 6 screenshots"; }

# The home screen's option button, then the option screen's more-apps button; a tap on a row.
cat >"$work/apps.script" <<'SCRIPT'
wait 3
tap 36 915
wait 1.5
tap 580 930
wait 1.5
tap 470 380
wait 1
screenshot apps.png
tap 320 820
wait 0.5
quit
SCRIPT
# A morning, away from the fever hours, whose banner would take the taps.
"$prefix/bin/hamcam" --headless --clock 2024-04-01T10:00:00 --script "$work/apps.script" \
  --store "$work/apps.sqlite" --bridge-log "$work/bridge.log" --log "$work/game.log" >"$work/apps.out" 2>&1 ||
  { cat "$work/apps.out"; fail "the more-apps run"; }
if grep -q "running as with --no-java" "$work/game.log" "$work/apps.out"; then
  # A build with AddressSanitizer makes no VM unless told to; the list is the VM's.
  echo "install-test: no Java VM in this run: the more-apps list is not checked"
else
  grep -qx "viewNORAPIApps" "$work/bridge.log" || fail "the more-apps list did not come up"
fi
[ -s "$work/cwd/apps.png" ] || fail "no screenshot of the more-apps list"

for file in "$work/demo.out" "$work/apps.out" "$work/game.log" "$work/bridge.log" \
  "$work"/tmp/hamcam-demo-*/hamcam.log; do
  for path in "$source" "$build"; do
    if grep -F -n "$path" "$file"; then
      fail "$(basename "$file") names $path"
    fi
  done
done
echo "install-test: passed"
