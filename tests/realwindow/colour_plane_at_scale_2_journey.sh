#!/usr/bin/env bash
# The colour plane at a scale factor of 2, as on a projector: the window is twice its size, every
# pixel of the plane is a crisp 2 × 2 square of the same colour, and a click maps back to the
# plane pixel under it. Usage: colour_plane_at_scale_2_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
RW_SCALE=2
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly SCALE=2
readonly PLANE_LEFT=56 PLANE_TOP=56
readonly SAMPLE_LEFT=336 SAMPLE_TOP=193

start_program "$1"

launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 10

plane=$(wait_window "　１６７７万色を作ってみよう　（１）")
read -r _ _ width height <<<"$(window_geometry "$plane")"
((width == 616 * SCALE && height == 347 * SCALE)) || fail "the window is ${width} × ${height}, not twice 616 × 347"
pass "the window is twice its size"

# Each plane pixel covers the four screen pixels of its 2 × 2 square, with no blend between
# neighbours: red 191, green 255 − x, blue 255 − y.
while read -r x y; do
    colour="191 $((255 - x)) $((255 - y))"
    for corner in "0 0" "1 0" "0 1" "1 1"; do
        read -r dx dy <<<"$corner"
        expect_pixel "$plane" $(((PLANE_LEFT + x) * SCALE + dx)) $(((PLANE_TOP + y) * SCALE + dy)) "$colour" \
            "plane pixel ($x, $y), screen pixel ($dx, $dy) of its square"
    done
done <<EOF
0 0
1 0
0 1
100 50
255 255
EOF

# A click on the lower right screen pixel of plane pixel (100, 50) still picks that pixel.
click "$plane" $(((PLANE_LEFT + 100) * SCALE + 1)) $(((PLANE_TOP + 50) * SCALE + 1))
expect_pixel "$plane" $(((SAMPLE_LEFT + 60) * SCALE)) $(((SAMPLE_TOP + 60) * SCALE)) "191 155 205" \
    "the sample shows the colour of plane pixel (100, 50)"
