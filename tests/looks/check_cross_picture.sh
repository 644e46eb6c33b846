#!/usr/bin/env bash
# The picture of the cross that the window shows in its first frame is the
# cross as the canvas paints it now, at 1x and 2x: drawn anew and compared
# with the committed one (the same pixels but for the blur's last bit).
#   check_cross_picture.sh SOURCE_DIR MAKE_CROSS
set -euo pipefail
source_dir=$1
make_cross=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for picture in cross-at-rest.png cross-at-rest@2x.png; do
  scale=1
  [ "$picture" = cross-at-rest@2x.png ] && scale=2
  QT_SCALE_FACTOR=$scale "$make_cross" "$work/$picture"
  differing=$(compare -metric AE -fuzz 3% "$work/$picture" "$source_dir/resources/$picture" null: 2>&1 || true)
  if [ "$differing" != 0 ]; then
    echo "FAIL: resources/$picture differs from the cross the canvas paints ($differing pixels):" \
      "cmake --build build --target images" >&2
    exit 1
  fi
done
echo "-- both pictures are the cross as the canvas paints it"
