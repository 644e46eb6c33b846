# Checks of the program's window from outside, through the X server, for
# scripts that start the program as the desktop's menu does. Sourced; the
# script defines fail() and sets $program to the started process.

# Waits up to a generous deadline for the command to succeed.
until_true() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Whether the process runs (a child that ended stays a zombie until waited for).
alive() {
  [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status"
}

# The main window of $program, once mapped, in $window; the window of the
# title $window_title instead, if set (a pattern of the whole title).
find_window() {
  alive "$program" || fail "the program ended before its window came up"
  window=$(xdotool search --pid "$program" --name "${window_title:-^Drenvik Pendulum\$}" 2>/dev/null | head -n 1) || true
  # (a window found may be gone by the time it is asked about)
  [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# The window found by its title carries the program's icon; looked for again
# at each try, since a window found may be gone by the time it is asked about
# (seen with the class program's main window under Qt 6).
window_has_icon() {
  find_window && xprop -id "$window" _NET_WM_ICON 2>/dev/null | head -c 200 | grep -q "48 x 48\|48, 48"
}

# The pointer to the screen's corner, off the window: a window that maps under
# it (where the last one's Quit was clicked) would show that button hovered,
# its caption bold over the pixel quit_is_green looks at.
park_pointer() {
  local width height
  read -r width height < <(xdotool getdisplaygeometry)
  xdotool mousemove --sync $((width - 1)) $((height - 1))
}

# The panel takes clicks once the window shows it: the Quit button in its green.
quit_is_green() {
  local rgb
  rgb=$(import -window "$window" -crop 1x1+732+214 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}')
  [ -n "$rgb" ] && (( 16#${rgb:3:2} > 16#${rgb:1:2} + 40 && 16#${rgb:3:2} > 16#${rgb:5:2} + 40 ))
}

# The started $program as the menu shows it: its window with the program's
# icon (the toolkit sets it before it maps the window), its panel, and Quit
# ending it with 0, nothing printed to the file given.
#   check_menu_start WHAT OUTPUT_FILE
check_menu_start() {
  local what=$1 output=$2 status=0
  until_true find_window || fail "$what: no window came up: $(cat "$output")"
  park_pointer
  window_has_icon || fail "$what: the window does not carry the program's icon"
  until_true quit_is_green || fail "$what: the window never showed its panel"
  xdotool mousemove --window "$window" 760 214 click 1
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "$what: the program ended with $status: $(cat "$output")"
  [ ! -s "$output" ] || fail "$what: the program printed: $(cat "$output")"
}

# Clicks Help on the started $program's window once it shows its panel, waits
# for the desktop's opener (a fake one, first in the program's PATH) to write
# the address it was handed into the file given, then clicks Quit, which must
# end the program with 0, nothing printed to the output file.
#   check_help WHAT OUTPUT_FILE OPENED_FILE
check_help() {
  local what=$1 output=$2 opened=$3 status=0
  until_true find_window || fail "$what: no window came up: $(cat "$output")"
  park_pointer
  until_true quit_is_green || fail "$what: the window never showed its panel"
  xdotool mousemove --window "$window" 870 214 click 1
  until_true test -s "$opened" || fail "$what: Help opened nothing"
  xdotool mousemove --window "$window" 760 214 click 1
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "$what: the program ended with $status: $(cat "$output")"
  [ ! -s "$output" ] || fail "$what: the program printed: $(cat "$output")"
}

# The started class $program as the menu shows it: its code window with the
# program's icon; the code typed into it and Enter open the main window, whose
# title carries the code, with its icon and panel; Quit ends it with 0,
# nothing printed to the file given.
#   check_class_start WHAT OUTPUT_FILE CODE
check_class_start() {
  local what=$1 output=$2 code=$3 status=0
  window_title='^Drenvik Pendulum — class variant$'
  until_true find_window || fail "$what: no code window came up: $(cat "$output")"
  until_true window_has_icon || fail "$what: the code window does not carry the program's icon"
  xdotool windowfocus --sync "$window"
  xdotool type --delay 50 "$code"
  xdotool key Return
  window_title="^Drenvik Pendulum — $code\$"
  until_true find_window || fail "$what: no main window with the code $code came up: $(cat "$output")"
  park_pointer
  until_true window_has_icon || fail "$what: the main window does not carry the program's icon"
  unset window_title
  until_true quit_is_green || fail "$what: the main window never showed its panel"
  xdotool mousemove --window "$window" 760 214 click 1
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "$what: the class program ended with $status: $(cat "$output")"
  [ ! -s "$output" ] || fail "$what: the class program printed: $(cat "$output")"
}
