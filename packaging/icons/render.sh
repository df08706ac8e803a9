#!/usr/bin/env bash
# Renders the application icon's PNG sizes and the Windows .ico from orbek.svg (librsvg2-bin and
# imagemagick, from scripts/setup.sh packaging). The results are kept in the tree: run this after
# changing the picture and commit what it wrote.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sizes=(16 22 24 32 48 64 128 256)
for s in "${sizes[@]}"; do
  rsvg-convert -w "$s" -h "$s" "$here/orbek.svg" -o "$here/orbek-$s.png"
done
# The .exe's icon: the sizes Windows asks for, the largest stored as PNG by ImageMagick.
convert "$here"/orbek-{16,24,32,48,64,128,256}.png -define png:exclude-chunks=date,time \
  "$here/orbek.ico"
