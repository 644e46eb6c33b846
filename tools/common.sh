# What the project's scripts share, sourced by each: the project's folder,
# the X screen the suite and the tools run the program on, and the check for
# root.
project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# For xvfb-run -s and Xvfb: large enough for the window at twice the scale
# (2000 x 1400), since the window never opens larger than its screen.
xvfb_screen="-screen 0 2560x1600x24 -dpi 96"

# Ends the script with status 77, a skipped test's, unless it runs as root:
#   needs_root "test-qt6: needs root, for mmdebstrap and chroot"
needs_root() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "$1" >&2
    exit 77
  fi
}

running_as_root() {
  [ "$(id -u)" -eq 0 ]
}
