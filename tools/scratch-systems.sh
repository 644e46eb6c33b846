# What a script that makes clean Debian systems keeps about it: a scratch
# folder ($work), the mounts into the systems and an X server of this machine
# for them, all taken away when the script ends. Sourced.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
work=$(mktemp -d)
mounted=()
server=
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the X server, its socket in this machine's /tmp/.X11-unix, and sets
# DISPLAY to it.
start_x_server() {
  Xvfb -displayfd 3 $xvfb_screen -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  server=$!
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$(cat "$work/display")
}
