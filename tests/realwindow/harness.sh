# shellcheck shell=bash
# Real-window journeys: the built program in its own Xvfb server (no window manager), driven with
# xdotool and read back from the screen's pixels. A journey sources this file and calls
# start_program:
#
#   source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
#   start_program "$1"
#   launcher=$(wait_window "<caption>")
#   click "$launcher" 130 346
#   type_text "$launcher" 10
#   key "$launcher" Return
#   plane=$(wait_window "<caption>")
#   expect_pixel "$plane" 56 56 "191 255 255" "plane (0, 0)"
#
# Coordinates are always client coordinates of a window; its place on the screen is read from the
# server each time. Every expect_... is a check: it prints "ok N - ..." or, on the first failure,
# "FAIL - ..." and ends the journey with exit status 1. The last line is "N passed, M failed".
# Assign window ids as `id=$(wait_window ...)`, not `local id=$(...)`, so that a failure stops the
# journey.
#
# Without a window manager a window has no frame and sits where the program puts it; keys go to
# the window that has the X input focus, which a click or a modal window's showing gives it.

set -euo pipefail

# Seconds that any wait (a window, a pixel, the focus) may take before it counts as a failure.
RW_WAIT_SECONDS=${RW_WAIT_SECONDS:-20}
# The program's scale factor, as on a projector or a HiDPI screen; client coordinates in the
# journey are then screen pixels of the scaled windows.
RW_SCALE=${RW_SCALE:-1}
# If set, the screen is saved to this file when a journey fails.
RW_FAILURE_SCREENSHOT=${RW_FAILURE_SCREENSHOT:-}

RW_PASSED=0
RW_PROGRAM_PID=
RW_PROGRAM_STATUS=
RW_XVFB_PID=
RW_WESTON_PID=
RW_SOUND_SERVER_PID=
RW_DIR=$(mktemp -d "${TMPDIR:-/tmp}/realwindow.XXXXXX")
RW_HARNESS_DIR=$(dirname "${BASH_SOURCE[0]}")

fail() {
    printf 'FAIL - %s\n' "$*" >&2
    exit 1
}

pass() {
    RW_PASSED=$((RW_PASSED + 1))
    printf 'ok %d - %s\n' "$RW_PASSED" "$*"
}

stop_process() {
    local pid=$1
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for _ in {1..30}; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

print_log() {
    local what=$1 file=$2
    [[ -f $file ]] || return 0
    echo "--- $what ---" >&2
    cat "$file" >&2
    echo "--- end of $what ---" >&2
}

# Waits for the ended program and sets RW_PROGRAM_STATUS to its exit status.
reap_program() {
    RW_PROGRAM_STATUS=0
    wait "$RW_PROGRAM_PID" 2>/dev/null || RW_PROGRAM_STATUS=$?
    RW_PROGRAM_PID=
}

finish() {
    local status=$?
    if ((status != 0)); then
        if [[ -n $RW_FAILURE_SCREENSHOT && -n $RW_XVFB_PID ]]; then
            import -silent -window root "$RW_FAILURE_SCREENSHOT" 2>/dev/null &&
                echo "screen saved to $RW_FAILURE_SCREENSHOT" >&2
        fi
        if [[ -n $RW_PROGRAM_PID ]] && ! kill -0 "$RW_PROGRAM_PID" 2>/dev/null; then
            reap_program
            echo "the program ended with exit status $RW_PROGRAM_STATUS" >&2
        fi
        # The folder goes below; what the server and the program said is the cause to keep.
        print_log "Xvfb's output" "$RW_DIR/xvfb.log"
        print_log "weston's log" "$RW_DIR/weston.log"
        print_log "the output of weston's clients" "$RW_DIR/weston.out"
        print_log "the program's output" "$RW_DIR/program.log"
        print_log "the screen reader's output" "$RW_DIR/screen_reader.log"
        print_log "the sound server's output" "$RW_DIR/sound_server.log"
    fi
    stop_process "${RW_SCREEN_READER_PID:-}"
    stop_process "$RW_PROGRAM_PID"
    stop_process "$RW_SOUND_SERVER_PID"
    stop_process "$RW_WESTON_PID"
    stop_process "$RW_XVFB_PID"
    rm -rf "$RW_DIR"
    printf '%d passed, %d failed\n' "$RW_PASSED" $((status == 0 ? 0 : 1))
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

now_microseconds() {
    echo "${EPOCHREALTIME/./}"
}

# Runs the command until it succeeds; returns 1 once RW_WAIT_SECONDS have passed, and fails the
# journey at once if the program has ended meanwhile. The pause between tries starts at a tenth of
# a second and doubles up to a second, so that what is quick is seen at once and a long wait (a
# sweep of fifteen seconds) does not spend a processor on screenshots the tests beside it need.
poll() {
    local deadline=$(($(now_microseconds) + RW_WAIT_SECONDS * 1000000)) pause_tenths=1
    until "$@"; do
        ensure_program_running
        (($(now_microseconds) < deadline)) || return 1
        sleep "$((pause_tenths / 10)).$((pause_tenths % 10))"
        pause_tenths=$((pause_tenths >= 5 ? 10 : pause_tenths * 2))
    done
}

ensure_program_running() {
    [[ -z $RW_PROGRAM_PID || -n ${RW_PROGRAM_STARTING:-} ]] && return 0
    kill -0 "$RW_PROGRAM_PID" 2>/dev/null && return 0
    fail "the program has ended"
}

xdo() {
    timeout "$RW_WAIT_SECONDS" xdotool "$@" || fail "xdotool $* failed or did not return"
}

display_announced() {
    kill -0 "$RW_XVFB_PID" 2>/dev/null || fail "Xvfb ended at start: $(cat "$RW_DIR/xvfb.log")"
    # read fails until Xvfb has written the whole line with its display number.
    read -r RW_DISPLAY_NUMBER <"$RW_DIR/display"
}

server_answers() {
    kill -0 "$RW_XVFB_PID" 2>/dev/null || fail "Xvfb ended on $DISPLAY"
    timeout "$RW_WAIT_SECONDS" xdpyinfo >/dev/null 2>&1
}

# Xvfb picks a free display itself and announces it once it listens. Without -noreset it would
# start over whenever its last client leaves, as each xdotool or xdpyinfo call does, and drop a
# program that connects meanwhile before answering it.
start_display() {
    : >"$RW_DIR/display"
    Xvfb -displayfd 3 -noreset -screen 0 $((1280 * RW_SCALE))x$((1024 * RW_SCALE))x24 -dpi 96 -nolisten tcp \
        3>"$RW_DIR/display" </dev/null >"$RW_DIR/xvfb.log" 2>&1 &
    RW_XVFB_PID=$!
    poll display_announced || fail "Xvfb did not announce a display within ${RW_WAIT_SECONDS}s"
    export DISPLAY=":$RW_DISPLAY_NUMBER"
    poll server_answers || fail "Xvfb on $DISPLAY did not answer within ${RW_WAIT_SECONDS}s"
}

xwayland_announced() {
    kill -0 "$RW_WESTON_PID" 2>/dev/null || fail "weston ended at start"
    RW_XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$RW_DIR/weston.log")
    [[ -n $RW_XWAYLAND_DISPLAY && -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]]
}

# Makes the screen a Wayland desktop: weston, its output filling the Xvfb screen, where xdotool's
# input reaches it, with XWayland for X programs. WAYLAND_DISPLAY names it from now on and
# RW_XWAYLAND_DISPLAY its X display; DISPLAY stays the Xvfb's. It has no panel and no on-screen
# keyboard, so nothing of its own covers the program's windows or takes their keys.
start_compositor() {
    printf '[shell]\npanel-position=none\n[input-method]\npath=\n' >"$RW_DIR/weston.ini"
    export WAYLAND_DISPLAY=pixen-wayland
    : >"$RW_DIR/weston.log"
    weston --backend=x11-backend.so --xwayland --use-pixman --idle-time=0 --config="$RW_DIR/weston.ini" \
        --socket="$WAYLAND_DISPLAY" --width=$((1280 * RW_SCALE)) --height=$((1024 * RW_SCALE)) \
        --log="$RW_DIR/weston.log" </dev/null >"$RW_DIR/weston.out" 2>&1 &
    RW_WESTON_PID=$!
    poll xwayland_announced || fail "weston did not offer XWayland within ${RW_WAIT_SECONDS}s"
}

# Nothing of the caller's session may reach the program: its own runtime, config and cache
# folders, the X platform chosen explicitly, no scaling.
isolate_environment() {
    mkdir -m 0700 "$RW_DIR/runtime"
    mkdir "$RW_DIR/config" "$RW_DIR/cache" "$RW_DIR/data"
    export XDG_RUNTIME_DIR=$RW_DIR/runtime
    export XDG_CONFIG_HOME=$RW_DIR/config XDG_CACHE_HOME=$RW_DIR/cache XDG_DATA_HOME=$RW_DIR/data
    export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 LC_ALL=C.UTF-8
    unset WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER PULSE_SERVER PULSE_SINK PULSE_SOURCE \
        QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
    if ((RW_SCALE != 1)); then export QT_SCALE_FACTOR=$RW_SCALE; fi
}

window_shown_or_program_ended() {
    ! kill -0 "$RW_PROGRAM_PID" 2>/dev/null || [[ -n $(visible_windows) ]]
}

# Starts the program in the folder and waits for its first window. A program that ended at once
# because it could not reach the server is started once more: the journey is about the program,
# not about a busy machine; what it said then goes into the journey's output.
launch_program() {
    local folder=$1 program=$2 start
    # An end at start is looked into here, not taken as the journey's failure by poll.
    local RW_PROGRAM_STARTING=1
    for start in first second; do
        (cd "$folder" && exec "$program") </dev/null >"$RW_DIR/program.log" 2>&1 &
        RW_PROGRAM_PID=$!
        poll window_shown_or_program_ended || fail "the program showed no window within ${RW_WAIT_SECONDS}s"
        kill -0 "$RW_PROGRAM_PID" 2>/dev/null && return 0
        reap_program
        if [[ $start == first ]] && grep -q "could not connect to display" "$RW_DIR/program.log"; then
            echo "note: the program could not reach $DISPLAY (exit status $RW_PROGRAM_STATUS); starting it once more" >&2
            print_log "the program's output at its first start" "$RW_DIR/program.log"
            print_log "Xvfb's output so far" "$RW_DIR/xvfb.log"
            continue
        fi
        fail "the program ended at its $start start with exit status $RW_PROGRAM_STATUS"
    done
}

# Starts a copy of the program in a folder of its own, so that no file lying beside the built
# program (such as a question colour file) changes what the journey sees.
start_program() {
    local program=${1:-}
    [[ -f $program && -x $program ]] || fail "no program to start at '$program'"
    mkdir "$RW_DIR/program"
    cp "$program" "$RW_DIR/program/"
    launch_program "$RW_DIR/program" "$RW_DIR/program/$(basename "$program")"
}

# Starts the program where it lies, as an installed program is started from the desktop's menu.
start_program_in_place() {
    local program=${1:-}
    [[ -f $program && -x $program ]] || fail "no program to start at '$program'"
    launch_program "$RW_DIR" "$program"
}

# Asks the screen reader (start_screen_reader) a question about a window of $DISPLAY and sets
# RW_ANSWER to its answer's words. Call it directly or in $(...): bash closes the reader's pipes in
# any other subshell (a pipeline's part, a parenthesised list).
ask_screen() {
    local question=$1 id=$2 tag="$BASHPID.$EPOCHREALTIME" tag_seen reply
    shift 2
    [[ -n ${RW_SCREEN_READER_PID:-} ]] ||
        fail "the screen reader has ended: $(cat "$RW_DIR/screen_reader.log")"
    printf '%s %s %s %s %s\n' "$tag" "$question" "$DISPLAY" "$id" "$*" >&"${RW_SCREEN_READER[1]}" ||
        fail "the screen reader has ended: $(cat "$RW_DIR/screen_reader.log")"
    # An answer to an earlier question whose asker stopped waiting is passed over.
    until [[ ${tag_seen:-} == "$tag" ]]; do
        read -r -t "$RW_WAIT_SECONDS" -u "${RW_SCREEN_READER[0]}" tag_seen reply ||
            fail "the screen reader gave no answer within ${RW_WAIT_SECONDS}s: $(cat "$RW_DIR/screen_reader.log")"
    done
    read -r -a RW_ANSWER <<<"$reply"
    [[ ${RW_ANSWER[0]:-} != gone ]] || fail "window $id does not exist (any more)"
}

# Prints "left top width height" of the window's client area on the screen.
window_geometry() {
    ask_screen geometry "$1"
    [[ ${RW_ANSWER[0]:-} == geometry ]] || fail "could not read the place of window $1 on $DISPLAY"
    echo "${RW_ANSWER[@]:1}"
}

# Prints "left top" of the window's client area on the screen.
client_origin() {
    local left top width height geometry
    geometry=$(window_geometry "$1")
    read -r left top width height <<<"$geometry"
    echo "$left $top"
}

# Prints the screen position of client point (x, y), failing if the point lies outside the window.
screen_point() {
    local id=$1 x=$2 y=$3 left top width height geometry
    geometry=$(window_geometry "$id")
    read -r left top width height <<<"$geometry"
    ((x >= 0 && y >= 0 && x < width && y < height)) ||
        fail "point ($x, $y) lies outside window $id, whose client area is ${width}×${height}"
    echo "$((left + x)) $((top + y))"
}

visible_windows() {
    timeout "$RW_WAIT_SECONDS" xdotool search --onlyvisible --name '.' 2>/dev/null
}

caption_of() {
    xdotool getwindowname "$1" 2>/dev/null
}

window_named() {
    local caption=$1 id
    for id in $(visible_windows); do
        if [[ $(caption_of "$id") == "$caption" ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

visible_captions() {
    local id
    for id in $(visible_windows); do
        printf '"%s" ' "$(caption_of "$id")"
    done
}

# Prints the id of the shown window whose caption is exactly the given text, waiting for it.
wait_window() {
    local caption=$1
    poll window_named "$caption" ||
        fail "no window \"$caption\" appeared within ${RW_WAIT_SECONDS}s; shown: $(visible_captions)"
}

expect_window() {
    local caption=$1
    wait_window "$caption" >/dev/null
    pass "window \"$caption\" is shown"
}

# A window closed by hiding is unmapped; one that was destroyed no longer exists: both are gone.
window_gone() {
    [[ $(ask_screen state "$1" 2>/dev/null && echo "${RW_ANSWER[0]}") != viewable ]]
}

expect_window_gone() {
    local id=$1 what=${2:-"window $1"}
    poll window_gone "$id" || fail "$what is still shown after ${RW_WAIT_SECONDS}s"
    pass "$what is gone"
}

# Asks the window to close as a click on its close box does: a window manager sends the program
# WM_DELETE_WINDOW, which here, with none running, is sent directly (xdotool can only destroy).
close_window() {
    timeout "$RW_WAIT_SECONDS" python3 - "$1" <<'PYTHON' || fail "could not ask window $1 to close"
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit(1)
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
sent = x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x11.XCloseDisplay(display)  # sends what is queued
sys.exit(0 if sent else 1)
PYTHON
}

focused_window() {
    xdotool getwindowfocus -f 2>/dev/null
}

has_focus() {
    [[ $(focused_window) == "$1" ]]
}

wait_focus() {
    poll has_focus "$1" ||
        fail "window $1 does not get the keyboard focus (it is on $(focused_window)); click into it first"
}

click() {
    local id=$1 x=$2 y=$3 button=${4:-1} point left top
    point=$(screen_point "$id" "$x" "$y")
    read -r left top <<<"$point"
    # A synchronous move waits for the pointer to arrive, which it never does when it is there already.
    local pointer
    pointer=$(xdo getmouselocation --shell)
    if [[ $pointer != *"X=$left"$'\n'"Y=$top"$'\n'* ]]; then
        xdo mousemove --sync "$left" "$top"
    fi
    xdo click "$button"
}

# Types text into the window, once it has the keyboard focus.
type_text() {
    local id=$1 text=$2
    wait_focus "$id"
    xdo type --delay 20 -- "$text"
}

# Presses keys (X key names such as Return, Tab, ctrl+a) in the window, once it has the focus.
key() {
    local id=$1
    shift
    wait_focus "$id"
    xdo key -- "$@"
}

# The text on the clipboard of $DISPLAY, and whether it holds the given text.
clipboard_text() {
    timeout 5 xclip -selection clipboard -out 2>/dev/null
}

clipboard_has() {
    [[ $(clipboard_text) == *"$1"* ]]
}

# Clicks the numbers window's "コピー", which keeps 143 pixels left of its right edge and 21 above
# its bottom at whatever width the window opened at.
click_numbers_copy() {
    local numbers=$1 geometry left top width height
    geometry=$(window_geometry "$numbers")
    read -r left top width height <<<"$geometry"
    click "$numbers" $((width - 143)) $((height - 21))
}

readonly RW_LAUNCHER_CAPTION="　ＰＩＸＥＮ   ( ver.2.5  2014.5.22 )"
readonly RW_START_KEY_BOX=(130 346)

# Puts text into the focused box of the window as a paste from the clipboard: for a character
# the keyboard map lacks, which xdotool can only type through a key it maps for the moment and a
# busy program may read after the map is restored.
paste_text() {
    local id=$1 text=$2
    # xclip returns once it owns the clipboard, and serves it from the background until another
    # program takes it or the display ends.
    printf '%s' "$text" | timeout "$RW_WAIT_SECONDS" xclip -selection clipboard -in ||
        fail "xclip could not take the clipboard of $DISPLAY"
    key "$id" ctrl+v
}

# Replaces the text of the launcher's start key box and presses Return.
enter_start_key() {
    local launcher=$1 start_key=$2
    click "$launcher" $((RW_START_KEY_BOX[0] * RW_SCALE)) $((RW_START_KEY_BOX[1] * RW_SCALE))
    key "$launcher" ctrl+a
    type_text "$launcher" "$start_key"
    key "$launcher" Return
}

# Answers Qt's file dialog of the given caption with a full path and Return, as a pupil types a
# name. The dialog's completer, which lists matching names while the path is typed, can take the
# first Return for itself; a second one then confirms.
choose_file() {
    local caption=$1 path=$2 dialog
    dialog=$(wait_window "$caption")
    type_text "$dialog" "$path"
    key "$dialog" Return
    if ! RW_WAIT_SECONDS=3 poll window_gone "$dialog"; then key "$dialog" Return; fi
    expect_window_gone "$dialog" "the file dialog \"$caption\" after the path and Return"
}

# Prints "R G B" for each screen pixel of the window's client rectangle (x, y, width, height), row
# by row, failing if the rectangle reaches outside the window; returns 1 if the screen could not be
# read there. Like ask_screen, call it directly or in $(...).
client_pixels() {
    local id=$1 x=$2 y=$3 width=$4 height=$5
    ask_screen pixels "$id" "$x" "$y" "$width" "$height"
    case ${RW_ANSWER[0]:-} in
    pixels) printf '%s %s %s\n' "${RW_ANSWER[@]:1}" ;;
    outside) fail "the rectangle ($x, $y) ${width}×${height} reaches outside window $id," \
        "whose client area is ${RW_ANSWER[1]}×${RW_ANSWER[2]}" ;;
    *) return 1 ;;
    esac
}

# Prints "R G B" of the screen pixel at client point (x, y) of the window.
pixel() {
    client_pixels "$1" "$2" "$3" 1 1 || fail "could not read the screen at ($2, $3) of window $1"
}

pixel_matches() {
    RW_SEEN_PIXEL=$(pixel "$1" "$2" "$3" 2>/dev/null) && [[ $RW_SEEN_PIXEL == "$4" ]]
}

# Expects the pixel at client point (x, y) to be "R G B", waiting for the window to paint it.
expect_pixel() {
    local id=$1 x=$2 y=$3 expected=$4 what=${5:-"pixel ($2, $3) of window $1"}
    screen_point "$id" "$x" "$y" >/dev/null
    RW_SEEN_PIXEL=
    poll pixel_matches "$id" "$x" "$y" "$expected" ||
        fail "$what: expected $expected, saw ${RW_SEEN_PIXEL:-no readable pixel} (waited ${RW_WAIT_SECONDS}s)"
    pass "$what is $expected"
}

sound_server_answers() {
    kill -0 "$RW_SOUND_SERVER_PID" 2>/dev/null || fail "the sound server ended at start: $(cat "$RW_DIR/sound_server.log")"
    timeout 5 pactl info >/dev/null 2>&1
}

# Starts a sound server of the journey's own where the program looks for one, in its runtime
# folder: a null output whose monitor records what is played (RW_SOUND_MONITOR), and a microphone
# that hears a sine of the given frequency. Without it the program finds no sound server.
start_sound_server() {
    local tone=$1
    mkdir -p "$XDG_RUNTIME_DIR/pulse"
    pulseaudio --daemonize=no --system=no --use-pid-file=no --exit-idle-time=-1 --disable-shm=yes -n \
        --log-target=stderr -L "module-native-protocol-unix auth-anonymous=1 socket=$XDG_RUNTIME_DIR/pulse/native" \
        -L "module-null-sink sink_name=out rate=48000 channels=1" \
        -L "module-sine-source source_name=tone rate=48000 frequency=$tone" \
        </dev/null >"$RW_DIR/sound_server.log" 2>&1 &
    RW_SOUND_SERVER_PID=$!
    poll sound_server_answers || fail "the sound server did not answer within ${RW_WAIT_SECONDS}s"
    pactl set-default-sink out
    pactl set-default-source tone
    RW_SOUND_MONITOR=out.monitor
}

# Records what the program plays for the given seconds, from now on, as 16-bit mono samples at
# 48 kHz; listen_to_the_end waits for the end and sets RW_HEARD to the frequency heard where it
# was loud, counted from the rising zero crossings (0 for silence). It waits for a child of the
# journey's shell, so it runs in that shell, not in $(...).
start_listening() {
    local seconds=$1
    timeout "$seconds" parecord --device="$RW_SOUND_MONITOR" --raw --format=s16le --rate=48000 --channels=1 \
        "$RW_DIR/heard.raw" 2>>"$RW_DIR/sound_server.log" &
    RW_LISTENER_PID=$!
}

listen_to_the_end() {
    wait "$RW_LISTENER_PID" || true
    RW_HEARD=$(/usr/bin/python3 "$RW_HARNESS_DIR/heard_frequency.py" "$RW_DIR/heard.raw")
}

# One reader of windows and the screen's pixels (screen_reader.py) answers the whole journey: a
# program started for each question (xwininfo, a screenshot) costs up to a tenth of a
# processor-second, and a journey that waits for a colour asks many. It runs on the system's
# python3, for which the Debian package installs the Xlib module that a python3 found earlier on
# the PATH (a virtual environment's) may lack. Bash names its process RW_SCREEN_READER_PID and
# unsets that once it has ended.
start_screen_reader() {
    coproc RW_SCREEN_READER {
        exec /usr/bin/python3 "$RW_HARNESS_DIR/screen_reader.py" 2>"$RW_DIR/screen_reader.log"
    }
}

isolate_environment
start_display
start_screen_reader
