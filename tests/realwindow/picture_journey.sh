#!/usr/bin/env bash
# Start key 40 opens the picture window; a picture of four coloured quadrants is opened through
# the real file dialog by typing its full path; "解像度" shows it as a 10 × 10 mosaic, and the
# up-down's up arrow as an 11 × 11 one whose uncovered strip keeps the last mosaic; "出題" hides
# the picture and "戻る" shows it again; "階調" with "2" shows the square at two levels per
# component. Usage: picture_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly OPEN_BUTTON=(53 28)
readonly MOSAIC_BUTTON=(40 96)
readonly UP_ARROW=(82 117)
readonly QUESTION_BUTTON=(65 153)
readonly LEVELS_BUTTON=(36 192)
readonly FIRST_LEVEL_ITEM=(60 216)
# Client origins of the picture and the result, inside their scroll boxes' 2-pixel borders.
readonly PICTURE_LEFT=107 PICTURE_TOP=18
readonly RESULT_LEFT=530 RESULT_TOP=18
# A spot of bare window face, below the controls.
readonly FACE=(100 440)

# 400 × 400: red, green, blue and yellow quadrants of 200 pixels, so each 40-pixel cell of the
# mosaic with N = 10 lies inside one of them.
picture=$RW_DIR/quadrants.bmp
convert -size 200x200 xc:'rgb(200,30,30)' xc:'rgb(30,200,30)' +append \
    \( -size 200x200 xc:'rgb(30,30,200)' xc:'rgb(250,250,0)' +append \) -append "BMP3:$picture" ||
    fail "could not make the picture"

start_program "$1"

launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 40
window=$(wait_window "　画像を拡大・調整してみよう")

click "$window" "${OPEN_BUTTON[@]}"
choose_file "画像ファイルのオープン" "$picture"
expect_pixel "$window" $((PICTURE_LEFT + 20)) $((PICTURE_TOP + 20)) "200 30 30" "picture pixel (20, 20)"
expect_pixel "$window" $((PICTURE_LEFT + 399)) $((PICTURE_TOP + 399)) "250 250 0" "picture pixel (399, 399)"

# Result pixel, colour, what it shows.
expect_result() {
    while read -r x y colour what; do
        expect_pixel "$window" $((RESULT_LEFT + x)) $((RESULT_TOP + y)) "${colour//,/ }" "$what"
    done
}

click "$window" "${MOSAIC_BUTTON[@]}"
expect_result <<EOF
20 20 200,30,30 mosaic N = 10: cell (0, 0)
239 20 30,200,30 mosaic N = 10: cell (5, 0)
20 399 30,30,200 mosaic N = 10: cell (0, 9)
399 399 250,250,0 mosaic N = 10: cell (9, 9)
402 402 255,255,255 mosaic N = 10: the strip no cell covers, white as the result area starts
EOF

click "$window" "${UP_ARROW[@]}"
expect_result <<EOF
190 10 124,105,30 mosaic N = 11: cell (5, 0) over red and green
398 10 30,200,30 mosaic N = 11: the strip keeps the mosaic N = 10
EOF

face=$(pixel "$window" "${FACE[@]}")
click "$window" "${QUESTION_BUTTON[@]}"
expect_pixel "$window" $((PICTURE_LEFT + 20)) $((PICTURE_TOP + 20)) "$face" "the picture hidden by \"出題\""
expect_result <<EOF
190 10 124,105,30 the mosaic still shown during the question
EOF
click "$window" "${QUESTION_BUTTON[@]}"
expect_pixel "$window" $((PICTURE_LEFT + 20)) $((PICTURE_TOP + 20)) "200 30 30" "the picture shown again by \"戻る\""

click "$window" "${LEVELS_BUTTON[@]}"
click "$window" "${FIRST_LEVEL_ITEM[@]}"
expect_result <<EOF
20 20 128,0,0 levels "2": red quadrant
220 20 0,128,0 levels "2": green quadrant
20 220 0,0,128 levels "2": blue quadrant
220 220 128,128,0 levels "2": yellow quadrant
402 402 128,128,128 levels "2": white beyond the picture
EOF
if window_named "　Ｐｉｘｅｎ" >/dev/null; then fail "the wait window is still shown"; fi
pass "the wait window is gone once the levels are shown"
