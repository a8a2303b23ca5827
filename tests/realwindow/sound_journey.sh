#!/usr/bin/env bash
# With a sound server of its own whose microphone hears a 1000 Hz tone, start key 60 opens the
# sound window on its 440 Hz sine. A 5000 Hz sine played as it is sounds at 5000 Hz; digitised at
# 8000 Hz it sounds at its alias, 3000 Hz. A second recorded from the microphone becomes the clip,
# and played back sounds at 1000 Hz. Saved at 4000 Hz and 4 bits through the real dialog under a
# name without an extension, it is a ".wav" of its 44-byte header and one byte a sample; opened
# again through the real dialog, it is the clip the numbers describe, at its 4000 Hz.
# Usage: sound_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly FREQUENCY_BOX=(146 24) OPEN_BUTTON=(253 25) RECORD_BUTTON=(336 25) STOP_BUTTON=(419 25)
readonly RATE_BOX=(190 88) BITS_BOX=(400 88) SOURCE_LINE=(600 56)
readonly PLAY_ORIGINAL_BUTTON=(87 545) PLAY_DIGITISED_BUTTON=(280 545) SAVE_BUTTON=(730 545)
readonly SAVED_FILE=$RW_DIR/voice.wav

replace_text() {
    local window=$1 x=$2 y=$3 text=$4
    click "$window" "$x" "$y"
    key "$window" ctrl+a
    type_text "$window" "$text"
}

# Plays with the button and expects to hear the frequency, give or take 2 %. The 2 s sounds are
# listened to for 5 s, so that a busy machine's slow click and start still fall inside.
expect_heard() {
    local window=$1 button_x=$2 button_y=$3 expected=$4 what=$5
    start_listening 5
    click "$window" "$button_x" "$button_y"
    listen_to_the_end
    ((RW_HEARD * 50 >= expected * 49 && RW_HEARD * 50 <= expected * 51)) ||
        fail "$what: heard $RW_HEARD Hz, not $expected Hz"
    pass "$what sounds at $RW_HEARD Hz"
}

saved_file_written() {
    [[ -s $SAVED_FILE ]]
}

start_sound_server 1000
start_program "$1"
launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 60
sound=$(wait_window "　音をディジタル化してみよう")
pass "start key 60 opens the sound window"

replace_text "$sound" "${FREQUENCY_BOX[@]}" 5000
expect_heard "$sound" "${PLAY_ORIGINAL_BUTTON[@]}" 5000 "the 5000 Hz sine played as it is"
expect_heard "$sound" "${PLAY_DIGITISED_BUTTON[@]}" 3000 "the 5000 Hz sine digitised at 8000 Hz"

click "$sound" "${RECORD_BUTTON[@]}"
sleep 1
click "$sound" "${STOP_BUTTON[@]}"
expect_heard "$sound" "${PLAY_ORIGINAL_BUTTON[@]}" 1000 "the recording of the 1000 Hz microphone"

replace_text "$sound" "${RATE_BOX[@]}" 4000
key "$sound" Return
replace_text "$sound" "${BITS_BOX[@]}" 4
click "$sound" "${SAVE_BUTTON[@]}"
choose_file "ディジタル化した音を保存" "$RW_DIR/voice"
poll saved_file_written || fail "no $SAVED_FILE after saving under the name voice"
size=$(stat -c %s "$SAVED_FILE")
samples=$((size - 44))
# The recording lasts from the click on "録音" to the one on "停止": a second or a few.
((samples >= 4000 && samples <= 40000)) ||
    fail "the saved $SAVED_FILE holds $size bytes, not 44 and the seconds recorded at 4000 Hz"
[[ $(head -c 4 "$SAVED_FILE") == RIFF && $(od -An -tu4 -j24 -N4 "$SAVED_FILE" | tr -d ' ') == 4000 &&
    $(od -An -tu2 -j34 -N2 "$SAVED_FILE" | tr -d ' ') == 8 && $(od -An -tu4 -j40 -N4 "$SAVED_FILE" | tr -d ' ') == "$samples" ]] ||
    fail "the saved file is no 8-bit WAV at 4000 Hz of $samples samples: $(od -An -tx1 -N44 "$SAVED_FILE")"
pass "saving wrote voice.wav: its header and $samples samples of one byte at 4000 Hz"

click "$sound" "${OPEN_BUTTON[@]}"
choose_file "音のファイルを開く" "$SAVED_FILE"
click "$sound" "${SOURCE_LINE[@]}"
key "$sound" F2
numbers=$(wait_window "　数値で見る")
click_numbers_copy "$numbers"
poll clipboard_has "voice.wav" || fail "the copied numbers name no voice.wav: $(clipboard_text | head -5)"
for line in "（4,000 Hz、" "標本化周波数  4,000 Hz" "量子化ビット数  4 ビット"; do
    clipboard_has "$line" || fail "the copied numbers lack \"$line\": $(clipboard_text | head -12)"
done
pass "the saved file opened again is the clip at 4000 Hz, sampled at its rate with 4 bits"
