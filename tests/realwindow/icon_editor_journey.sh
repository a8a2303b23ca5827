#!/usr/bin/env bash
# Start key 50 opens the icon editor on an empty grid; palette squares set the left and right
# brushes, shown in their swatches; a left and a right click on the drawing area paint one cell
# each, enlarged in the drawing area and at actual size in the preview. The drawing is saved
# through the real dialog under a name without an extension, which gets ".ico", and is still
# there when the window becomes active again; "クリアー" whitens the cells; opening the file
# through the real dialog brings them back.
# Usage: icon_editor_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly VIEW_LEFT=134 VIEW_TOP=16
readonly PREVIEW_LEFT=52 PREVIEW_TOP=48
readonly RED_SQUARE=(106 228) BLUE_SQUARE=(80 228)
readonly LEFT_SWATCH=(40 164) RIGHT_SWATCH=(93 164)
readonly OPEN_BUTTON=(68 28) CLEAR_BUTTON=(68 100) SAVE_BUTTON=(68 324)
readonly ICON_FILE=$RW_DIR/face.ico

saved_icon_file() {
    [[ -f $ICON_FILE && $(stat -c %s "$ICON_FILE") == 766 ]]
}

expect_painted_cells() {
    local when=$1
    expect_pixel "$icon" $((VIEW_LEFT + 15)) $((VIEW_TOP + 25)) "255 0 0" "cell (1, 2) in the drawing area $when"
    expect_pixel "$icon" $((PREVIEW_LEFT + 1)) $((PREVIEW_TOP + 2)) "255 0 0" "preview pixel (1, 2) $when"
    expect_pixel "$icon" $((VIEW_LEFT + 55)) $((VIEW_TOP + 45)) "0 0 255" "cell (5, 4) in the drawing area $when"
    expect_pixel "$icon" $((PREVIEW_LEFT + 5)) $((PREVIEW_TOP + 4)) "0 0 255" "preview pixel (5, 4) $when"
}

start_program "$1"

launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 50

icon=$(wait_window "  アイコンを作ろう")
expect_pixel "$icon" $((VIEW_LEFT + 10)) $((VIEW_TOP + 5)) "192 192 192" "the grid line at x = 10"
expect_pixel "$icon" $((VIEW_LEFT + 15)) $((VIEW_TOP + 25)) "255 255 255" "cell (1, 2) before painting"
expect_pixel "$icon" "${LEFT_SWATCH[@]}" "0 0 0" "the left swatch at start"

click "$icon" "${RED_SQUARE[@]}" 1
expect_pixel "$icon" "${LEFT_SWATCH[@]}" "255 0 0" "the left swatch after a left click on the red square"
click "$icon" "${BLUE_SQUARE[@]}" 3
expect_pixel "$icon" "${RIGHT_SWATCH[@]}" "0 0 255" "the right swatch after a right click on the blue square"
expect_pixel "$icon" "${LEFT_SWATCH[@]}" "255 0 0" "the left swatch after the right click"

click "$icon" $((VIEW_LEFT + 15)) $((VIEW_TOP + 25)) 1
click "$icon" $((VIEW_LEFT + 55)) $((VIEW_TOP + 45)) 3
expect_pixel "$icon" $((VIEW_LEFT + 11)) $((VIEW_TOP + 21)) "255 0 0" "the near corner of cell (1, 2)"
expect_pixel "$icon" $((VIEW_LEFT + 19)) $((VIEW_TOP + 29)) "255 0 0" "the far corner of cell (1, 2)"
expect_pixel "$icon" $((VIEW_LEFT + 20)) $((VIEW_TOP + 25)) "192 192 192" "the grid line beside cell (1, 2)"
expect_painted_cells "after painting"

click "$icon" "${SAVE_BUTTON[@]}"
choose_file "名前を付けて保存" "$RW_DIR/face"
poll saved_icon_file || fail "no 766-byte $ICON_FILE after saving under the name face"
pass "saving under the name face wrote the 766-byte face.ico"
expect_painted_cells "once the save dialog has closed"

click "$icon" "${CLEAR_BUTTON[@]}"
expect_pixel "$icon" $((VIEW_LEFT + 15)) $((VIEW_TOP + 25)) "255 255 255" "cell (1, 2) after \"クリアー\""
expect_pixel "$icon" $((PREVIEW_LEFT + 5)) $((PREVIEW_TOP + 4)) "255 255 255" "preview pixel (5, 4) after \"クリアー\""

click "$icon" "${OPEN_BUTTON[@]}"
choose_file "アイコンのオープン" "$ICON_FILE"
expect_painted_cells "after opening face.ico"
expect_pixel "$icon" "${RIGHT_SWATCH[@]}" "0 0 255" "the right swatch after opening"
