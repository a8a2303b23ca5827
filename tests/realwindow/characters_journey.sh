#!/usr/bin/env bash
# Start key 30 opens the characters window; a pasted "あ" is enlarged from its small bitmap into
# 16-pixel blocks by "ビットマップ", then digitised by "デジタル化" on a 10 × 10 grid reached with the
# up-down's arrow; "出題" hides the outline and keeps the digitised cells.
# Usage: characters_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly CHARACTER_BOX=(47 60)
readonly BITMAP_BUTTON=(476 28)
readonly DIGITISE_BUTTON=(51 100)
# Two points on the up arrow, clicked in turn: xdotool's synced move waits long for a pointer
# that is already where it is sent.
readonly GRID_COUNT_UP=(70 117 80 117)
readonly QUESTION_BUTTON=(51 164)
readonly OUTLINE_LEFT=104 OUTLINE_TOP=48
readonly RESULT_LEFT=416 RESULT_TOP=48
readonly BACKGROUND=(95 300)  # bare window, left of the outline

start_program "$1"

launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 30

moji=$(wait_window "　文字を拡大・デジタル化してみよう")

# The small "あ" has black pixels at (5, 1) and (2, 4) and none at (0, 0); each becomes the block
# (20 + 16x, 20 + 16y) of the result, whose middle is checked.
block_middle() {
    echo $((RESULT_LEFT + 28 + 16 * $1)) $((RESULT_TOP + 28 + 16 * $2))
}

# The character is pasted, as xdotool could type it only through a key it maps for the moment,
# which a busy program may read after the map is restored. A paste that did not arrive is made
# again, over what the box holds, until the bitmap shows.
for attempt in 1 2 3; do
    click "$moji" "${CHARACTER_BOX[@]}"
    key "$moji" ctrl+a
    paste_text "$moji" "あ"
    click "$moji" "${BITMAP_BUTTON[@]}"
    # shellcheck disable=SC2046
    RW_WAIT_SECONDS=5 poll pixel_matches "$moji" $(block_middle 5 1) "0 0 0" && break
    echo "the pasted character did not arrive (attempt $attempt), pasting it again"
done
while read -r x y colour; do
    # shellcheck disable=SC2046
    expect_pixel "$moji" $(block_middle "$x" "$y") "${colour//,/ }" "block of small pixel ($x, $y)"
done <<EOF
5 1 0,0,0
2 4 0,0,0
0 0 255,255,255
EOF

for step in {0..7}; do
    click "$moji" "${GRID_COUNT_UP[@]:$((step % 2 * 2)):2}"
done
click "$moji" "${DIGITISE_BUTTON[@]}"
# Cells of 29 pixels: (3, 1) is black and (0, 0) white; the grid is drawn blue over the outline.
expect_digitised() {
    expect_pixel "$moji" $((RESULT_LEFT + 3 * 29 + 14)) $((RESULT_TOP + 29 + 14)) "0 0 0" "$1: cell (3, 1)"
    expect_pixel "$moji" $((RESULT_LEFT + 14)) $((RESULT_TOP + 14)) "255 255 255" "$1: cell (0, 0)"
}
expect_digitised "digitised at N = 10"
expect_pixel "$moji" $((OUTLINE_LEFT + 29)) $((OUTLINE_TOP + 5)) "0 0 255" "grid line at x = 29 of the outline"
expect_pixel "$moji" $((OUTLINE_LEFT + 290)) $((OUTLINE_TOP + 100)) "0 0 255" "closing line at x = 290 of the outline"

click "$moji" "${QUESTION_BUTTON[@]}"
background=$(pixel "$moji" "${BACKGROUND[@]}")
[[ $background != "255 255 255" ]] || fail "the window's background is white, so a hidden outline cannot be told apart"
expect_pixel "$moji" $((OUTLINE_LEFT + 150)) $((OUTLINE_TOP + 150)) "$background" "outline hidden by \"出題\""
expect_digitised "still shown in question mode"
