#!/usr/bin/env bash
# Start key 50 opens the icon editor. A left-button stroke over three cells and a right click
# paint; Ctrl+Z takes back the click and then the whole stroke, Ctrl+Y and Ctrl+Shift+Z bring them
# back; "クリアー" is undone by Ctrl+Z. The window is closed and opened again from the launcher on
# an empty grid, and Ctrl+Z brings back the drawing it was closed with.
# Usage: icon_undo_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly VIEW_LEFT=134 VIEW_TOP=16
readonly PREVIEW_LEFT=52 PREVIEW_TOP=48
readonly RED_SQUARE=(106 228) BLUE_SQUARE=(80 228)
readonly CLEAR_BUTTON=(68 100)
readonly CAPTION="  アイコンを作ろう"
readonly RED="255 0 0" BLUE="0 0 255" WHITE="255 255 255"
readonly STROKE_CELLS=(1 2 3)  # columns of row 2

# Expects cell (column, row) of the drawing area to be the colour.
expect_cell() {
    local column=$1 row=$2 colour=$3 when=$4
    expect_pixel "$icon" $((VIEW_LEFT + 10 * column + 5)) $((VIEW_TOP + 10 * row + 5)) "$colour" \
        "cell ($column, $row) in the drawing area $when"
}

# The stroke's first and last cells: a stroke undone or redone in part shows in one of them.
expect_stroke() {
    expect_cell "${STROKE_CELLS[0]}" 2 "$1" "$2"
    expect_cell "${STROKE_CELLS[-1]}" 2 "$1" "$2"
}

expect_drawing() {
    expect_stroke "$RED" "$1"
    expect_cell 5 4 "$BLUE" "$1"
}

# The preview shows what the drawing area shows: the stroke's first cell and cell (5, 4).
expect_preview() {
    local stroke=$1 click=$2 when=$3
    expect_pixel "$icon" $((PREVIEW_LEFT + STROKE_CELLS[0])) $((PREVIEW_TOP + 2)) "$stroke" "preview pixel (1, 2) $when"
    expect_pixel "$icon" $((PREVIEW_LEFT + 5)) $((PREVIEW_TOP + 4)) "$click" "preview pixel (5, 4) $when"
}

# Presses the left button in the first cell of the stroke, moves through the others and releases.
draw_stroke() {
    local column point left top first=1
    for column in "${STROKE_CELLS[@]}"; do
        point=$(screen_point "$icon" $((VIEW_LEFT + 10 * column + 5)) $((VIEW_TOP + 25)))
        read -r left top <<<"$point"
        xdo mousemove --sync "$left" "$top"
        if ((first)); then xdo mousedown 1; fi
        first=0
    done
    xdo mouseup 1
}

start_program "$1"

launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 50
icon=$(wait_window "$CAPTION")

click "$icon" "${RED_SQUARE[@]}" 1
click "$icon" "${BLUE_SQUARE[@]}" 3
draw_stroke
click "$icon" $((VIEW_LEFT + 55)) $((VIEW_TOP + 45)) 3
expect_drawing "after a stroke and a click"
expect_preview "$RED" "$BLUE" "after a stroke and a click"

key "$icon" ctrl+z
expect_cell 5 4 "$WHITE" "after Ctrl+Z"
expect_stroke "$RED" "after Ctrl+Z"
expect_preview "$RED" "$WHITE" "after Ctrl+Z"
key "$icon" ctrl+z
expect_stroke "$WHITE" "after Ctrl+Z once more, the whole stroke taken back"
key "$icon" ctrl+y
expect_stroke "$RED" "after Ctrl+Y"
expect_cell 5 4 "$WHITE" "after Ctrl+Y"
key "$icon" ctrl+shift+z
expect_drawing "after Ctrl+Shift+Z"

click "$icon" "${CLEAR_BUTTON[@]}"
expect_stroke "$WHITE" "after \"クリアー\""
key "$icon" ctrl+z
expect_drawing "after \"クリアー\" and Ctrl+Z"

close_window "$icon"
expect_window_gone "$icon" "the icon editor after its close box"
enter_start_key "$launcher" 50
icon=$(wait_window "$CAPTION")
expect_stroke "$WHITE" "on opening the icon editor again"
expect_cell 5 4 "$WHITE" "on opening the icon editor again"
key "$icon" ctrl+z
expect_drawing "after opening again and Ctrl+Z"
expect_preview "$RED" "$BLUE" "after opening again and Ctrl+Z"
