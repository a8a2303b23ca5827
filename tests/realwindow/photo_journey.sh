#!/usr/bin/env bash
# Start key 40 opens the picture window. A phone's portrait, stored lying on its side with the
# EXIF orientation 6 (to be turned a quarter clockwise), is opened through the real file dialog
# and shows upright: each corner of the window's picture holds the stored picture's corner that
# an upright picture puts there, and the picture is as tall as the stored one is wide. Then a
# screenshot saved as PNG opens, its transparent half laid over white.
# Usage: photo_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly OPEN_BUTTON=(53 28)
# Client origin of the picture, inside its scroll box's 2-pixel border.
readonly PICTURE_LEFT=107 PICTURE_TOP=18
# A spot of bare window face, below the controls.
readonly FACE=(100 440)

# Stored 160 × 96, lying: red, green / blue, yellow quadrants. Flat colours at full quality and
# full chroma, so the corners decode to one colour each.
stored=$RW_DIR/stored.jpg
convert -size 80x48 xc:'rgb(200,30,30)' xc:'rgb(30,200,30)' +append \
    \( -size 80x48 xc:'rgb(30,30,200)' xc:'rgb(250,250,0)' +append \) -append \
    -strip -quality 100 -sampling-factor 1x1 "$stored" || fail "could not make the photo"

# The EXIF segment a phone writes: APP1 "Exif\0\0", a big-endian TIFF header and a first IFD with
# one entry, the orientation tag 0x0112 as one SHORT of value 6. It goes straight after the
# start-of-image marker.
portrait=$RW_DIR/portrait.jpg
{
    head -c 2 "$stored"
    printf '\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08'
    printf '\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00\x00\x00\x00\x00'
    tail -c +3 "$stored"
} >"$portrait"

# "R G B" of pixel (x, y) of the stored picture, as libjpeg decodes it without turning it.
stored_pixel() {
    convert "$stored" -crop "1x1+$1+$2" +repage -depth 8 rgb:- | od -An -tu1 | xargs
}

# A screenshot: a blue half and a transparent half.
screenshot=$RW_DIR/screenshot.png
convert -size 25x30 xc:'rgb(10,120,240)' xc:none +append "PNG32:$screenshot" ||
    fail "could not make the screenshot"

start_program "$1"

launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 40
window=$(wait_window "　画像を拡大・調整してみよう")
face=$(pixel "$window" "${FACE[@]}")

click "$window" "${OPEN_BUTTON[@]}"
choose_file "画像ファイルのオープン" "$portrait"

# Shown (x, y) of the upright 96 × 160 picture, stored (x, y) that a quarter turn clockwise puts
# there, what it is.
while read -r x y stored_x stored_y what; do
    expect_pixel "$window" $((PICTURE_LEFT + x)) $((PICTURE_TOP + y)) "$(stored_pixel "$stored_x" "$stored_y")" "$what"
done <<EOF
4 4 4 91 top-left corner: the stored bottom-left (blue)
91 4 4 4 top-right corner: the stored top-left (red)
4 155 155 91 bottom-left corner: the stored bottom-right (yellow)
91 155 155 4 bottom-right corner: the stored top-right (green)
EOF
expect_pixel "$window" $((PICTURE_LEFT + 120)) $((PICTURE_TOP + 4)) "$face" "beside the picture: it is 96 wide, not 160"

click "$window" "${OPEN_BUTTON[@]}"
choose_file "画像ファイルのオープン" "$screenshot"
expect_pixel "$window" $((PICTURE_LEFT + 5)) $((PICTURE_TOP + 5)) "10 120 240" "screenshot: its blue half"
expect_pixel "$window" $((PICTURE_LEFT + 40)) $((PICTURE_TOP + 5)) "255 255 255" "screenshot: its transparent half over white"
expect_pixel "$window" $((PICTURE_LEFT + 70)) $((PICTURE_TOP + 5)) "$face" "beside the screenshot: it is 50 wide"
