#!/usr/bin/env bash
# Ctrl+C in the colour plane puts a picture of the window on the clipboard, as a worksheet takes
# it: the window's size, the plane's pixels where the window shows them.
# Usage: window_picture_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

readonly PLANE_WIDTH=616 PLANE_HEIGHT=347

clipboard_offers_a_picture() {
    [[ $(timeout 5 xclip -selection clipboard -target TARGETS -out 2>/dev/null) == *image/png* ]]
}

start_program "$1"
launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
enter_start_key "$launcher" 10
plane=$(wait_window "　１６７７万色を作ってみよう　（１）")
expect_pixel "$plane" 56 56 "191 255 255" "plane pixel (0, 0)"

key "$plane" ctrl+c
poll clipboard_offers_a_picture || fail "Ctrl+C put no picture on the clipboard"
pass "Ctrl+C puts a picture on the clipboard"
copied=$RW_DIR/copied.png
timeout 10 xclip -selection clipboard -target image/png -out >"$copied" || fail "the picture could not be read"
size=$(identify -format '%w %h' "$copied") || fail "the clipboard's picture is no PNG"
[[ $size == "$PLANE_WIDTH $PLANE_HEIGHT" ]] || fail "the picture is $size, not the window's $PLANE_WIDTH $PLANE_HEIGHT"
pass "the picture is the window's size, $PLANE_WIDTH × $PLANE_HEIGHT"
for point in "56 56 191 255 255" "311 56 191 0 255" "311 311 191 0 0"; do
    read -r x y red green blue <<<"$point"
    seen=$(convert "$copied" -crop "1x1+$x+$y" +repage -depth 8 rgb:- | od -An -tu1 | xargs)
    [[ $seen == "$red $green $blue" ]] || fail "picture pixel ($x, $y) is $seen, not $red $green $blue"
    pass "picture pixel ($x, $y) is $red $green $blue, as the window shows it"
done
