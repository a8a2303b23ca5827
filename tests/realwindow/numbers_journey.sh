#!/usr/bin/env bash
# Start key 10 opens the colour plane; after a click on the plane, F2 opens the numbers beside it,
# which show the clicked colour's amounts in decimal, binary and hex; "コピー" puts them on the
# clipboard, where they are read back. The plane keeps the keyboard, so F2 there closes them again,
# and Ctrl++ there enlarges their text. Moved and resized by the user, they come back there at the
# next F2.
# Usage: numbers_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly PLANE_LEFT=56 PLANE_TOP=56 SAMPLE=(396 253)
# The top-left part of the numbers' text, where its first line stands at any text size.
readonly TEXT_CORNER=(12 10 120 60)

# The height of the numbers' first line of text: the rows of the text corner from its first row
# with a pixel darker than mid grey to the last before a row without one.
first_line_height() {
    local pixels
    pixels=$(client_pixels "$1" "${TEXT_CORNER[@]}")
    awk -v width="${TEXT_CORNER[2]}" '
        { row = int((NR - 1) / width); if ($1 + $2 + $3 < 384) dark[row] = 1 }
        END { for (r = 0; r < NR / width; r++) { if (r in dark) { if (!top_seen) top = r; top_seen = 1; last = r }
                                               else if (top_seen) break }
              print top_seen ? last - top + 1 : 0 }' <<<"$pixels"
}

text_taller_than() {
    (($(first_line_height "$1") > $2))
}

placed_at() {
    [[ $(window_geometry "$1") == "$2" ]]
}

start_program "$1"
launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 10
plane=$(wait_window "　１６７７万色を作ってみよう　（１）")
click "$plane" $((PLANE_LEFT + 100)) $((PLANE_TOP + 50))
expect_pixel "$plane" "${SAMPLE[@]}" "191 155 205" "the sample after a click on plane pixel (100, 50)"

key "$plane" F2
numbers=$(wait_window "　数値で見る")
pass "F2 opens the numbers"
read -r plane_left plane_top plane_width _ <<<"$(window_geometry "$plane")"
read -r numbers_left numbers_top _ _ <<<"$(window_geometry "$numbers")"
((numbers_left == plane_left + plane_width && numbers_top == plane_top)) ||
    fail "the numbers stand at ($numbers_left, $numbers_top), not right of the plane at $((plane_left + plane_width)), $plane_top"
pass "they stand right beside the plane, level with its top"

click_numbers_copy "$numbers"
poll clipboard_has "#BF9BCD" || fail "the clipboard holds no numbers of the clicked colour: $(clipboard_text | head -20)"
for line in "赤     191  10111111  BF" "緑     155  10011011  9B" "青     205  11001101  CD" \
    "24ビット（3バイト）で 16,777,216 色" "手動で変える色  赤  191"; do
    clipboard_has "$line" || fail "the copied numbers lack \"$line\": $(clipboard_text)"
    pass "the copied numbers read \"$line\""
done

small_text=$(first_line_height "$numbers")
key "$plane" ctrl+plus ctrl+plus ctrl+plus ctrl+plus
poll text_taller_than "$numbers" $((small_text * 3 / 2)) ||
    fail "after Ctrl++ four times the first line is $(first_line_height "$numbers") pixels high, at 12 pixels $small_text"
pass "Ctrl++ in the plane enlarges the numbers' text (the first line $small_text pixels high at 12 pixels, $(first_line_height "$numbers") at 20)"

xdo windowsize "$numbers" 320 260
xdo windowmove "$numbers" 30 40
poll placed_at "$numbers" "30 40 320 260" || fail "the numbers did not go to (30, 40) at 320 × 260: $(window_geometry "$numbers")"
key "$plane" F2
expect_window_gone "$numbers" "the numbers after F2 in the plane"
key "$plane" F2
numbers=$(wait_window "　数値で見る")
poll placed_at "$numbers" "30 40 320 260" ||
    fail "the numbers came back at $(window_geometry "$numbers"), not where they were left, (30, 40) at 320 × 260"
pass "F2 brings the numbers back where they were left, at the size they were left"
text_taller_than "$numbers" $((small_text * 3 / 2)) || fail "the numbers' text is small again"
pass "their text keeps its size"

key "$plane" F2
expect_window_gone "$numbers" "the numbers after F2 in the plane"
