#!/usr/bin/env bash
# The run-length and Huffman coding in the numbers window, read through "コピー": start key 30 and
# a pasted "あ" shown by "ビットマップ" give each bit row beside its runs, the number of runs and their
# bits; start key 50 and five painted cells of the icon give the pairs of the painted row and the
# Huffman code's total. The characters window closes only by its close box, which no window
# manager draws here, so the program is started afresh for the icon editor.
# Usage: compression_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly CHARACTER_BOX=(47 60) BITMAP_BUTTON=(476 28) RESULT_LEFT=416 RESULT_TOP=48
readonly VIEW_LEFT=134 VIEW_TOP=16 RED_SQUARE=(106 228) LEFT_SWATCH=(40 164)

# Opens the numbers beside the window with F2 and copies them; waits for a line they must hold.
copy_numbers() {
    local window=$1 expected=$2
    key "$window" F2
    numbers=$(wait_window "　数値で見る")
    click_numbers_copy "$numbers"
    poll clipboard_has "$expected" || fail "the copied numbers lack \"$expected\": $(clipboard_text)"
    pass "the copied numbers hold \"$expected\""
}

# Checks the characters' copied numbers against themselves: the run-length section repeats the
# bitmap's rows in order, each beside its runs (white first, a row starting black with a run of
# 0), and R and R × 5 count them. Prints what does not hold, or nothing.
check_character_runs() {
    awk '
        function runs(bits,    text, current, length_, i, c) {
            current = "0"; length_ = 0; text = ""
            for (i = 1; i <= length(bits); ++i) {
                c = substr(bits, i, 1)
                if (c != current) { text = text " " length_; current = c; length_ = 0; ++count }
                ++length_
            }
            ++count
            return text " " length_
        }
        /^ビットマップ/ { section = "bitmap"; next }
        /^ランレングス圧縮/ { section = "runs"; next }
        section == "bitmap" && /^    [01]+$/ { bitmap[++bitmapRows] = substr($0, 5) }
        section == "runs" && /^    [01]+  / {
            bits = $1
            ++runRows
            if (bits != bitmap[runRows]) print "run row " runRows " is " bits ", the bitmap row " bitmap[runRows]
            if ($0 != "    " bits " " runs(bits)) print "row " bits " reads \"" $0 "\""
        }
        section == "runs" && /^  ランの数  R = / {
            if ($NF != count) print "R is " $NF ", the rows have " count " runs"
            want = "  データ量  " count " × 5 = " count * 5 " ビット"
        }
        section == "runs" && /^  データ量/ { if ($0 != want) print "\"" $0 "\" is not \"" want "\"" }
        END {
            if (bitmapRows != 16 || runRows != 16) print bitmapRows " bitmap rows, " runRows " rows with runs"
            if (count <= 16) print "no black pixel among the runs"
        }'
}

start_program "$1"
launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 30
moji=$(wait_window "　文字を拡大・デジタル化してみよう")

# The character is pasted (see the characters journey), again until its bitmap shows the black
# pixel (5, 1) of the small "あ".
for attempt in 1 2 3; do
    click "$moji" "${CHARACTER_BOX[@]}"
    key "$moji" ctrl+a
    paste_text "$moji" "あ"
    click "$moji" "${BITMAP_BUTTON[@]}"
    RW_WAIT_SECONDS=5 poll pixel_matches "$moji" $((RESULT_LEFT + 28 + 16 * 5)) $((RESULT_TOP + 28 + 16)) "0 0 0" &&
        break
    echo "the pasted character did not arrive (attempt $attempt), pasting it again"
done
expect_pixel "$moji" $((RESULT_LEFT + 28 + 16 * 5)) $((RESULT_TOP + 28 + 16)) "0 0 0" "the bitmap's block (5, 1)"

copy_numbers "$moji" "ランレングス圧縮（行ごとに左から、白のランから数える）"
for line in "  ランの長さは 5 ビット（幅 16 は 2 進数で 10000、5 桁）" "  圧縮前    16 × 16 = 256 ビット"; do
    clipboard_has "$line" || fail "the copied numbers lack \"$line\": $(clipboard_text)"
done
mismatches=$(clipboard_text | check_character_runs)
[[ -z $mismatches ]] || fail "the character's runs do not add up: $mismatches"$'\n'"$(clipboard_text)"
pass "each of the 16 bit rows stands beside its runs, and R and R × 5 bits count them"

stop_process "$RW_PROGRAM_PID"
RW_PROGRAM_PID=
launch_program "$RW_DIR/program" "$RW_DIR/program/$(basename "$1")"
launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 50
icon=$(wait_window "  アイコンを作ろう")

# Black (the left brush at start) into cells (1, 1) and (2, 1), red into (5, 3), (6, 3), (7, 3):
# 2, 3 and 1019 cells of indices 0, 9 and 15, coded 00, 01 and 1, 4 + 6 + 1019 = 1029 bits.
expect_pixel "$icon" "${LEFT_SWATCH[@]}" "0 0 0" "the left swatch at start"
for cell in 1 2; do click "$icon" $((VIEW_LEFT + 10 * cell + 5)) $((VIEW_TOP + 15)); done
click "$icon" "${RED_SQUARE[@]}"
expect_pixel "$icon" "${LEFT_SWATCH[@]}" "255 0 0" "the left swatch after a click on the red square"
for cell in 5 6 7; do click "$icon" $((VIEW_LEFT + 10 * cell + 5)) $((VIEW_TOP + 35)); done
expect_pixel "$icon" $((VIEW_LEFT + 75)) $((VIEW_TOP + 35)) "255 0 0" "cell (7, 3) after painting"

copy_numbers "$icon" "  データ量  1,029 ビット"
for line in "  行 3: (15,5) (9,3) (15,24)" "  組の数  36" "  圧縮率  360 ÷ 4,096 = 8.8 %" \
    "  1 画素あたり  1,029 ÷ 1,024 = 1.00 ビット" "  圧縮率  1,029 ÷ 4,096 = 25.1 %"; do
    clipboard_has "$line" || fail "the copied numbers lack \"$line\": $(clipboard_text)"
    pass "the copied numbers read \"$line\""
done
