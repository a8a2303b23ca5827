#!/usr/bin/env bash
# With no sound server at all, the sound window opens and draws; playing says so in the error box
# at once, and after the box everything else works: a new number of bits redraws the view.
# Usage: sound_without_server_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly BITS_BOX=(400 88) PLAY_ORIGINAL_BUTTON=(87 545)
# The row of the view (756 wide at (12, 128)) where the top level line lies at 2 bits: level 3,
# v = 16384, 72 rows below the view's top margin of 4.
readonly LEVEL_ROW=(12 204 756 1)
readonly LEVEL_LINE_COLOUR="208 216 224"

level_line_pixels() {
    local pixels
    pixels=$(client_pixels "$1" "${LEVEL_ROW[@]}")
    grep -c "^$LEVEL_LINE_COLOUR\$" <<<"$pixels" || true
}

level_line_drawn() {
    (($(level_line_pixels "$1") > 300))
}

start_program "$1"
launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 60
sound=$(wait_window "　音をディジタル化してみよう")

click "$sound" "${PLAY_ORIGINAL_BUTTON[@]}"
box=$(wait_window "Pixen")
pass "playing with no sound server shows the error box"
key "$box" Return
expect_window_gone "$box" "the error box after Return"

(($(level_line_pixels "$sound") == 0)) || fail "level lines drawn at 8 bits"
click "$sound" "${BITS_BOX[@]}"
key "$sound" ctrl+a
type_text "$sound" 2
poll level_line_drawn "$sound" || fail "no level line at 2 bits: $(level_line_pixels "$sound") pixels of it on row 204"
pass "after the box, 2 bits draw the level lines ($(level_line_pixels "$sound") pixels of the top one)"
