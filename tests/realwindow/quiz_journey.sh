#!/usr/bin/env bash
# The teacher opens the question colour settings with start key 90, recolours entry 1 through the
# amounts and "決定", and presses "ＯＫ": Mondai.col beside the program holds the new colour. A
# pupil then opens the quiz with start key 20, presses "１", which asks the new colour, and
# answers with the untouched amounts: the correct red square, the score box and the total show
# the result. Usage: quiz_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# Settings window: swatch 1, list item "１", preview, red bar, green and blue boxes, buttons.
readonly SWATCH_1=(44 52) LIST_ITEM_1=(323 30) PREVIEW=(372 52) RED_BAR_LEFT=432 RED_BAR_TOP=24
readonly GREEN_BOX=(548 69) BLUE_BOX=(548 104) DECIDE=(372 103) OK=(541 148)
# Quiz window: question picture, button "１", answer button, correct red square, score boxes.
readonly QUESTION=(128 144) QUESTION_1=(40 284) ANSWER=(185 365) CORRECT_RED=(300 68)
readonly SCORE_1_BOX=(531 297 35 18) TOTAL_BOX=(643 355 51 18)

# Prints how many pixels of the client rectangle (x, y, width, height) are dark, as text is.
dark_pixels() {
    local pixels
    pixels=$(client_pixels "$@") || return 1
    awk '$1 < 128 && $2 < 128 && $3 < 128 { n++ } END { print n + 0 }' <<<"$pixels"
}

has_text() {
    local count
    count=$(dark_pixels "$@") && ((count > 0))
}

expect_text_in() {
    local what=$1
    shift
    poll has_text "$@" || fail "$what stays empty (waited ${RW_WAIT_SECONDS}s)"
    pass "$what shows text"
}

replace_text() {
    local id=$1 x=$2 y=$3 text=$4
    click "$id" "$x" "$y"
    key "$id" ctrl+a
    type_text "$id" "$text"
}

start_program "$1"
launcher=$(wait_window "$RW_LAUNCHER_CAPTION")

enter_start_key "$launcher" 90
settings=$(wait_window "　問題カラーの設定")
expect_pixel "$settings" "${SWATCH_1[@]}" "250 120 25" "swatch 1 before the change"
click "$settings" "${LIST_ITEM_1[@]}"
expect_pixel "$settings" "${PREVIEW[@]}" "250 120 25" "preview after selecting \"１\""

# Column 84 of the red bar is the amount 84 · 255 / 89 = 240.
click "$settings" $((RED_BAR_LEFT + 84)) $((RED_BAR_TOP + 10))
replace_text "$settings" "${GREEN_BOX[@]}" 255
replace_text "$settings" "${BLUE_BOX[@]}" 255
expect_pixel "$settings" "${PREVIEW[@]}" "240 255 255" "preview of the amounts 240, 255, 255"
click "$settings" "${DECIDE[@]}"
expect_pixel "$settings" "${SWATCH_1[@]}" "240 255 255" "swatch 1 after \"決定\""
click "$settings" "${OK[@]}"
expect_window_gone "$settings" "the settings window after \"ＯＫ\""

saved=$(cat "$RW_DIR/program/Mondai.col" 2>/dev/null || true)
readonly EXPECTED_FILE="16777200l 16082070l 13171737l 8421504l 1372410l 8388736l 16711935l 8388608l"
[[ $saved == "$EXPECTED_FILE" ]] || fail "Mondai.col holds \"$saved\", not \"$EXPECTED_FILE\""
pass "Mondai.col beside the program holds the new colour of entry 1"

enter_start_key "$launcher" 20
quiz=$(wait_window "　１６７７万色をつくってみよう　（２）")
click "$quiz" "${QUESTION_1[@]}"
expect_pixel "$quiz" "${QUESTION[@]}" "240 255 255" "question 1 in the new colour"
has_text "$quiz" "${SCORE_1_BOX[@]}" && fail "the score box of question 1 shows text before the answer"
click "$quiz" "${ANSWER[@]}"
expect_pixel "$quiz" "${CORRECT_RED[@]}" "240 0 0" "correct red square"
expect_text_in "the score box of question 1" "$quiz" "${SCORE_1_BOX[@]}"
expect_text_in "the total box" "$quiz" "${TOTAL_BOX[@]}"
