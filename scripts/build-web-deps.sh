#!/usr/bin/env bash
# Builds the C libraries the engine needs in the browser (SDL2, SDL2_image with its stb loader and
# libwebp's decoder, SDL2_ttf on FreeType, SDL2_mixer with stb_vorbis, SQLite, pugixml and the
# RapidJSON headers) from Debian's source packages with emscripten, into a prefix outside the
# repository:
#   ${XDG_CACHE_HOME:-~/.cache}/hamcam-web/<key>
# where the key is made of emscripten's version, the source packages' versions and this recipe.
# A prefix that is already complete is used as it is (nothing is fetched or built). The prefix's
# path is the one line written on standard output; progress goes to standard error.
#
# Sources come through apt-get with an apt configuration of the script's own (a temporary folder
# with deb-src entries made from the machine's Debian entries), so /etc/apt is never changed.
# Extra make/ninja jobs: $HAMCAM_JOBS (default: every core).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${HAMCAM_JOBS:-$(nproc)}"

say() { echo "build-web-deps: $*" >&2; }

"$root/scripts/install-deps.sh" --web >&2

# Source package and a binary package of it whose candidate version names the source's version.
packages=(
  libsdl2:libsdl2-dev
  libsdl2-image:libsdl2-image-dev
  libsdl2-ttf:libsdl2-ttf-dev
  libsdl2-mixer:libsdl2-mixer-dev
  freetype:libfreetype-dev
  libwebp:libwebp-dev
  sqlite3:libsqlite3-dev
  pugixml:libpugixml-dev
  rapidjson:rapidjson-dev
)

# The version of the source package that built the binary package's candidate.
source_version() {
  apt-cache show --no-all-versions "$1" | awk '
    /^Version:/ { version = $2 }
    /^Source:/ && $3 ~ /^\(/ { source = $3; gsub(/[()]/, "", source) }
    END { print (source != "" ? source : version) }'
}

declare -A version
listing="emscripten $(emcc -dumpversion)"$'\n'
for entry in "${packages[@]}"; do
  src="${entry%%:*}"
  version[$src]="$(source_version "${entry#*:}")"
  if [ -z "${version[$src]}" ]; then
    say "no version of $src is known to apt (run apt-get update)"
    exit 1
  fi
  listing+="$src ${version[$src]}"$'\n'
done
recipe="$(sha256sum "$0" | cut -c1-12)"
listing+="recipe $recipe"$'\n'
key="em$(emcc -dumpversion)-$(printf '%s' "$listing" | sha256sum | cut -c1-16)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/hamcam-web"
prefix="$cache/$key"

if [ -f "$prefix/.complete" ]; then
  say "up to date: $prefix"
  echo "$prefix"
  exit 0
fi

started=$SECONDS
rm -rf "$prefix"
mkdir -p "$prefix"
work="$(mktemp -d "${TMPDIR:-/tmp}/hamcam-web-deps.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# --- sources -------------------------------------------------------------------------------------
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
# deb-src twins of the machine's Debian archive entries (other archives carry no sources).
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  awk '
    function flush() { if (stanza != "" && keep) printf "%s\n", stanza; stanza = ""; keep = 0 }
    /^[[:space:]]*$/ { flush(); next }
    /^#/ { next }
    /^Types:/ { stanza = stanza "Types: deb-src\n"; next }
    /^URIs:/ { for (i = 2; i <= NF; i++) if ($i ~ /\/debian(-security)?\/?$/) keep = 1 }
    { stanza = stanza $0 "\n" }
    END { flush() }' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] || continue
  awk '$1 == "deb" && $0 ~ /\/debian(-security)?\/? / { $1 = "deb-src"; print }' "$file" \
    >"$apt_dir/sources.list.d/$(basename "$file")"
done
apt_options=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)"
)
say "fetching the source packages"
apt-get "${apt_options[@]}" -qq update >&2
mkdir -p "$work/src"
wanted=()
for entry in "${packages[@]}"; do
  src="${entry%%:*}"
  wanted+=("$src=${version[$src]}")
done
(cd "$work/src" && apt-get "${apt_options[@]}" -qq source --only-source "${wanted[@]}" >&2)

# The unpacked folder of a source package ("name-upstreamversion").
source_dir() {
  local upstream="${version[$1]#*:}"
  upstream="${upstream%-*}"
  echo "$work/src/$1-$upstream"
}

# --- builds --------------------------------------------------------------------------------------
# Built for size: every byte of them is downloaded on a player's first visit, and the game's own
# work per frame is small.
cmake_common=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=MinSizeRel
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix"
  -DBUILD_SHARED_LIBS=OFF
)
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"

# Configures, builds and installs one CMake project from source folder $1 with options $2...
cmake_project() {
  local name="$1" dir="$2"
  shift 2
  local t=$SECONDS
  emcmake cmake -S "$dir" -B "$work/build/$name" "${cmake_common[@]}" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build/$name" -j"$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build/$name" >>"$work/$name.log" 2>&1 || {
    tail -40 "$work/$name.log" >&2
    say "$name failed"
    return 1
  }
  say "$name built in $((SECONDS - t)) s"
}

build_sqlite() {
  # SQLite's source package has no amalgamation: it is made on the host, then compiled for wasm.
  local t=$SECONDS dir
  dir="$(source_dir sqlite3)"
  # (Each step is chained: errexit does not hold inside a command whose failure is handled.)
  (
    cd "$dir" &&
      ./configure --with-tcl=/usr/lib/tcl8.6 >"$work/sqlite.log" 2>&1 &&
      make -j"$jobs" sqlite3.c >>"$work/sqlite.log" 2>&1 &&
      # One thread, no extension loading, no JSON functions, no deprecated or shared-cache
      # interfaces: the store uses none of them (these options leave the SQL grammar alone, so
      # the amalgamation takes them).
      emcc -Os -DNDEBUG -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_JSON \
        -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK \
        -DSQLITE_OMIT_DECLTYPE -DSQLITE_DEFAULT_MEMSTATUS=0 -c sqlite3.c -o sqlite3.o \
        >>"$work/sqlite.log" 2>&1 &&
      mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" &&
      emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
      cp sqlite3.h sqlite3ext.h "$prefix/include/"
  ) || {
    tail -40 "$work/sqlite.log" >&2
    say "sqlite failed"
    return 1
  }
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine
Version: ${version[sqlite3]}
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
  say "sqlite built in $((SECONDS - t)) s"
}

# FreeType with the drivers for OpenType (CFF) and TrueType fonts only, the game's two fonts being
# CFF: the bitmap, Type 1, PFR, SDF and SVG drivers stay out of the download.
freetype_modules() {
  cat >"$(source_dir freetype)/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
EOF
}

# What needs no SDL builds beside SDL, whose configure runs its checks one at a time.
build_without_sdl() {
  freetype_modules &&
    cmake_project freetype "$(source_dir freetype)" \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_ZLIB=ON &&
    # The decoder only: the page's pictures are lossless WebP made at build time. No threads (the
    # page has none) and no SIMD (browsers without wasm SIMD still play).
    cmake_project libwebp "$(source_dir libwebp)" \
      -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
      -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
      -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF -DWEBP_BUILD_WEBPMUX=OFF \
      -DWEBP_BUILD_EXTRAS=OFF -DWEBP_USE_THREAD=OFF -DWEBP_ENABLE_SIMD=OFF \
      -DWEBP_NEAR_LOSSLESS=OFF &&
    cmake_project pugixml "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF &&
    cmake_project rapidjson "$(source_dir rapidjson)" \
      -DRAPIDJSON_BUILD_DOC=OFF -DRAPIDJSON_BUILD_EXAMPLES=OFF -DRAPIDJSON_BUILD_TESTS=OFF &&
    build_sqlite
}
build_without_sdl &
beside=$!
failed=0
# Without the C library's iconv (its tables of Asian legacy encodings weigh about 130 KB gzipped;
# SDL's own converter does UTF-8, UTF-16, UTF-32 and Latin-1) and without joysticks, haptics,
# sensors and the battery, which the game never opens.
cmake_project sdl2 "$(source_dir libsdl2)" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_SYSTEM_ICONV=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
  -DSDL_POWER=OFF || failed=1
wait "$beside" || failed=1
[ "$failed" -eq 0 ] || exit 1
cmake_project sdl2_ttf "$(source_dir libsdl2-ttf)" \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# PNG, JPEG and WebP only: the engine refuses every other format by its content before decoding.
cmake_project sdl2_image "$(source_dir libsdl2-image)" \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
  -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_WEBP_SHARED=OFF
cmake_project sdl2_mixer "$(source_dir libsdl2-mixer)" \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_VORBIS=STB

printf '%s' "$listing" >"$prefix/VERSIONS"
touch "$prefix/.complete"
say "done in $((SECONDS - started)) s: $prefix"
echo "$prefix"
