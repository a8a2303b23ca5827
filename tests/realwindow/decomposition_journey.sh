#!/usr/bin/env bash
# Start key 0 opens the decomposition window; "開く" opens a one-colour BMP through the real file
# dialog (its path typed into the name box); "分解" splits the region around (150, 150) into its
# blue remainder, red copy and green copy; "合成" merges it back and wipes the copies.
# Usage: decomposition_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly OPEN_BUTTON=(45 20) SPLIT_BUTTON=(133 20) MERGE_BUTTON=(221 20)
# Client positions of the two image areas' pixel (0, 0): inside the scroll box's 2-pixel border.
readonly IMAGE1_LEFT=10 IMAGE1_TOP=42
readonly IMAGE2_LEFT=11 IMAGE2_TOP=43
# A split or merge takes 597 ticks of 25 ms, nominally 15 s; a loaded machine may take longer.
readonly SWEEP_WAIT_SECONDS=90

picture=$RW_DIR/colour.bmp
convert -size 400x400 'xc:rgb(200,100,50)' "BMP3:$picture" || fail "could not make the picture"

start_program "$1"

launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 0
window=$(wait_window "　画像を３原色に分解してみよう")

click "$window" "${OPEN_BUTTON[@]}"
choose_file "画像ファイルのオープン" "$picture"

expect_pixel "$window" $((IMAGE1_LEFT + 150)) $((IMAGE1_TOP + 150)) "200 100 50" "the picture inside the outline"
expect_pixel "$window" "$IMAGE1_LEFT" "$IMAGE1_TOP" "55 155 205" "the outline's inverted corner at (0, 0)"

image2() {
    local x=$1 y=$2 colour=$3 what=$4 wait=${5:-$RW_WAIT_SECONDS}
    RW_WAIT_SECONDS=$wait expect_pixel "$window" $((IMAGE2_LEFT + x)) $((IMAGE2_TOP + y)) "$colour" "$what"
}

click "$window" "${SPLIT_BUTTON[@]}"
image2 300 603 "0 100 0" "the green copy's last pixel, once the split has ended" "$SWEEP_WAIT_SECONDS"
image2 603 300 "200 0 0" "the red copy's last pixel"
image2 3 3 "0 0 50" "the blue remainder's first pixel"
image2 300 300 "0 0 50" "the blue remainder's last pixel"

click "$window" "${MERGE_BUTTON[@]}"
image2 3 3 "200 100 50" "the region's first pixel, once the merge has ended" "$SWEEP_WAIT_SECONDS"
image2 306 3 "255 255 255" "the red copy, wiped"
image2 3 306 "255 255 255" "the green copy, wiped"
