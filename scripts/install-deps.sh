#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; does nothing when all are there.
# With --web, the packages of the browser build and its test instead: emscripten, the tools that
# fetch and unpack Debian source packages and make SQLite's amalgamation (its configure wants
# Tcl's tclConfig.sh), Chromium, node, fontTools (cuts the page's fonts down), and cwebp with
# Pillow (the page's pictures as lossless WebP, each checked against its PNG). With --package,
# the tools that make and check the Debian package (scripts/make-package.sh,
# scripts/package-check.sh). With --assets, the tools of the
# asset generator (tools/generate_assets.sh) and of the contact sheet (scripts/contact-sheet.sh):
# Pillow for the system's python3, sox with its formats, the M+ fonts and zopfli (the pictures'
# lossless recompression). With --download-only
# (after any of those, or alone), the missing packages are only fetched into apt's cache (the
# fresh-machine check fetches early what it installs later).
set -euo pipefail

set=base
download=()
for arg in "$@"; do
  case "$arg" in
    --web) set=web ;;
    --assets) set=assets ;;
    --package) set=package ;;
    --download-only) download=(--download-only) ;;
    *) echo "install-deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake ninja-build pkg-config clang-format git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev rapidjson-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  clang libclang-rt-14-dev
  fonts-mplus
  # A virtual display and Mesa's software GL: the window renderer's tests and bench/idle_cpu.sh.
  xvfb libgl1-mesa-dri
)
if [ "$set" = web ]; then
  packages=(
    emscripten cmake ninja-build pkg-config dpkg-dev xz-utils build-essential tcl8.6 tcl8.6-dev
    chromium nodejs python3 python3-fonttools fonts-mplus webp python3-pil
  )
  # A node from elsewhere brings its own npm, which Debian's npm package would clash with.
  command -v npm >/dev/null 2>&1 || packages+=(npm)
elif [ "$set" = assets ]; then
  packages=(python3 python3-pil sox libsox-fmt-all fonts-mplus zopfli)
elif [ "$set" = package ]; then
  packages=(dpkg-dev lintian desktop-file-utils appstream)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]} (run as root to install them)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${download[@]}" "${missing[@]}"
