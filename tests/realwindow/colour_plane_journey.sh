#!/usr/bin/env bash
# Start key 10 opens the colour plane; a click on the plane shows its colour in the sample square;
# "閉じる" closes the window and empties the start key box, and the launcher has the keyboard
# again, so Return then opens the decomposition window. Usage: colour_plane_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly PLANE_LEFT=56 PLANE_TOP=56
readonly SAMPLE_LEFT=336 SAMPLE_TOP=193 SAMPLE_SIZE=120
readonly CLOSE_BUTTON=(549 300)

start_program "$1"

launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 10

plane=$(wait_window "　１６７７万色を作ってみよう　（１）")
# Red is the manual primary at amount 191; green falls along x, blue down y.
while read -r x y colour what; do
    expect_pixel "$plane" "$x" "$y" "${colour//,/ }" "$what"
done <<EOF
$PLANE_LEFT $PLANE_TOP 191,255,255 plane pixel (0, 0)
$((PLANE_LEFT + 255)) $PLANE_TOP 191,0,255 plane pixel (255, 0)
$((PLANE_LEFT + 255)) $((PLANE_TOP + 255)) 191,0,0 plane pixel (255, 255)
56 24 0,255,0 column 0 of the green x-axis strip
24 56 0,0,255 row 0 of the blue y-axis strip
336 88 255,0,0 column 0 of the red manual strip
EOF

expect_pixel "$plane" $((SAMPLE_LEFT + 60)) $((SAMPLE_TOP + 60)) "255 255 255" "sample before any click"
click "$plane" $((PLANE_LEFT + 100)) $((PLANE_TOP + 50))
for corner in "0 0" "$((SAMPLE_SIZE - 1)) 0" "0 $((SAMPLE_SIZE - 1))" "$((SAMPLE_SIZE - 1)) $((SAMPLE_SIZE - 1))"; do
    read -r dx dy <<<"$corner"
    expect_pixel "$plane" $((SAMPLE_LEFT + dx)) $((SAMPLE_TOP + dy)) "191 155 205" \
        "sample ($dx, $dy) after a click on plane pixel (100, 50)"
done

click "$plane" "${CLOSE_BUTTON[@]}"
expect_window_gone "$plane" "the colour plane window after \"閉じる\""

key "$launcher" Return
expect_window "　画像を３原色に分解してみよう"
