#!/usr/bin/env bash
# Regenerates every file under assets/ from tools/assetgen/manifest.py.
# Needs only Debian packages: python3-pil (for /usr/bin/python3), zopfli, sox with libsox-fmt-all,
# fonts-mplus.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
exec /usr/bin/python3 -m assetgen "${1:-$here/../assets}"
