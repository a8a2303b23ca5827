#!/usr/bin/env bash
# The program on Wayland itself (QT_QPA_PLATFORM=wayland, under weston): in the characters window,
# "A", then F2, which opens the numbers, then "B" leave "AB" in the character box; the numbers
# never take the keyboard. Wayland keeps windows' places from their programs, so the journey works
# by keys alone, and it follows the windows in what the program's Wayland connection logs.
# Usage: native_wayland_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# Counts the events the compositor sent the program: the keyboard coming to one of its windows, or
# one of its windows being shown on the screen (the pointer's pictures left out).
keyboard_entries() {
    grep -c '\] wl_keyboard@[0-9]*\.enter(' "$RW_DIR/program.log" || true
}
shown_surfaces() {
    awk 'match($0, /wl_surface@[0-9]+/) { surface = substr($0, RSTART, RLENGTH) }
         / -> wl_pointer@[0-9]+\.set_cursor\(/ { cursor[surface] }
         /\] wl_surface@[0-9]+\.enter\(/ && !(surface in cursor) { n++ }
         END { print n + 0 }' "$RW_DIR/program.log"
}
more_than() {
    (($("$1") > $2))
}

# The text the program put on the clipboard, as X programs see it through XWayland.
clipboard_text() {
    DISPLAY=$RW_XWAYLAND_DISPLAY timeout 5 xclip -selection clipboard -out -t UTF8_STRING 2>/dev/null
}
clipboard_is() {
    RW_SEEN_CLIPBOARD=$(clipboard_text) && [[ $RW_SEEN_CLIPBOARD == "$1" ]]
}

start_compositor
export QT_QPA_PLATFORM=wayland
mkdir "$RW_DIR/program"
cp "$1" "$RW_DIR/program/"
(cd "$RW_DIR/program" && WAYLAND_DEBUG=client exec "./$(basename "$1")") </dev/null >"$RW_DIR/program.log" 2>&1 &
RW_PROGRAM_PID=$!

# xdotool's keys go into the Xvfb, where weston's output covers the screen and passes them on to the
# window that has the keyboard. The launcher has it from its start, in the start key box.
poll more_than keyboard_entries 0 || fail "the launcher did not get the keyboard within ${RW_WAIT_SECONDS}s"
xdo type --delay 20 -- 30
xdo key Return
poll more_than keyboard_entries 1 || fail "the characters window did not get the keyboard within ${RW_WAIT_SECONDS}s"
pass "start key 30 opens the characters window, which has the keyboard"

xdo type --delay 20 -- A
shown=$(shown_surfaces)
xdo key F2
poll more_than shown_surfaces "$shown" || fail "F2 showed no numbers within ${RW_WAIT_SECONDS}s"
pass "F2 shows the numbers"
xdo type --delay 20 -- B
xdo key ctrl+a ctrl+c
poll clipboard_is AB || fail "the character box holds \"${RW_SEEN_CLIPBOARD:-nothing readable}\", not \"AB\""
pass "\"B\" typed after F2 reaches the character box, which holds \"AB\""
(($(keyboard_entries) == 2)) || fail "the keyboard went elsewhere $(($(keyboard_entries) - 2)) times after F2"
pass "the numbers never took the keyboard"
