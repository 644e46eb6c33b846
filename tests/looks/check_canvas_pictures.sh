#!/usr/bin/env bash
# The pictures of the brake shoes and of the ruler's face that the window
# shows in its first frame are those canvases as they paint now, at 1x and
# 2x: drawn anew and compared with the committed ones, and, shown in the
# window where the canvases stand, the same pixels as the canvases under
# either renderer.
#   check_canvas_pictures.sh SOURCE_DIR MAKE_CANVASES
set -euo pipefail
source_dir=$1
make_canvases=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for scale in 1 2; do
  QT_SCALE_FACTOR=$scale "$make_canvases" "$work"
  for renderer in software opengl; do
    if ! QT_SCALE_FACTOR=$scale QT_QUICK_BACKEND=$renderer "$make_canvases" --check; then
      echo "FAIL: at ${scale}x under the $renderer renderer a picture is not its canvas:" \
        "cmake --build build --target images" >&2
      exit 1
    fi
  done
done
for name in brake-shoe-right brake-shoe-left ruler-face; do
  for picture in "$name.png" "$name@2x.png"; do
    differing=$(compare -metric AE -fuzz 3% "$work/$picture" "$source_dir/resources/$picture" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
      echo "FAIL: resources/$picture differs from what its canvas paints ($differing pixels):" \
        "cmake --build build --target images" >&2
      exit 1
    fi
  done
done
echo "-- every picture is its canvas as it paints"
