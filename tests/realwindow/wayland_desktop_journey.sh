#!/usr/bin/env bash
# On a Wayland desktop that offers XWayland, with no Qt platform chosen by the user, the program
# runs as an X program: the launcher is a window of the XWayland display, centred on the screen as
# designed, which no Wayland window could ask for.
# Usage: wayland_desktop_journey.sh <path of the built pixen>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# The launcher's frame is centred on the screen, counted 8 pixels wider and 27 higher than the
# window itself; weston's frame puts the window 6 pixels inside its left edge, below a 27-pixel title.
readonly DESIGNED_FRAME_EXTRA=(8 27) WESTON_FRAME_INSET=(6 27)

start_compositor
export DISPLAY=$RW_XWAYLAND_DISPLAY XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM
start_program "$1"
launcher=$(wait_window "$RW_LAUNCHER_CAPTION")
pass "the launcher is a window of the XWayland display $DISPLAY"

at_designed_place() {
    local left top width height
    read -r left top width height <<<"$(window_geometry "$launcher")"
    RW_SEEN_PLACE="($left, $top)"
    RW_DESIGNED_PLACE="($(((1280 - width - DESIGNED_FRAME_EXTRA[0]) / 2 + WESTON_FRAME_INSET[0])),"
    RW_DESIGNED_PLACE+=" $(((1024 - height - DESIGNED_FRAME_EXTRA[1]) / 2 + WESTON_FRAME_INSET[1])))"
    [[ $RW_SEEN_PLACE == "$RW_DESIGNED_PLACE" ]]
}
poll at_designed_place || fail "the launcher stands at $RW_SEEN_PLACE, not at $RW_DESIGNED_PLACE"
pass "the launcher stands at its designed place $RW_SEEN_PLACE"
