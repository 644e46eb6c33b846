# The X screen the suite and the tools run the program on, for xvfb-run -s
# and Xvfb: large enough for the window at twice the scale (2000 x 1400),
# since the window never opens larger than its screen. Sourced.
xvfb_screen="-screen 0 2560x1600x24 -dpi 96"
