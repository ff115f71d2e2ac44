# Runs the program on a private X server and drives it as a user would.
# Sourced (not run) by the scripts and tests that need a real window; they
# call x_cleanup from their EXIT trap so nothing outlives them, and take
# their scratch directories from x_temp_dir so that it removes those too.
#
# Every wait here is bounded: a program that never shows its window or never
# exits must fail the caller, not hang it.

source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

XVFB_PID=
X_WM_PID=
APP_PID=
DBUS_PID=
X_SCRATCH=
X_TEMP_DIRS=()
# A child forked for a background command is briefly a copy of this shell,
# EXIT trap included, until it execs; only this shell may clean up.
X_OWNER=$BASHPID

# Makes a scratch directory and stores its path in the variable named.
# The two arguments of every test of the real program, PROGRAM and
# X-CLOSE-WINDOW, made absolute as $program and $close_window; everything the
# test starts goes again when it exits.
x_program_test() {
    program=$(realpath "$1")
    close_window=$(realpath "$2")
    trap x_cleanup EXIT
}

x_temp_dir() {
    local -n path=$1
    path=$(mktemp -d)
    X_TEMP_DIRS+=("$path")
}

# Starts a session bus of the caller's own and exports its address; the
# accessibility bus, which it starts on demand, then keeps its socket in a
# runtime folder of the caller's own too. Without one it would be
# ~/.cache/at-spi/bus for every test at once, and a second test's bus would
# take the place of the first's under the first one's programs.
x_private_session_bus() {
    local runtime
    x_temp_dir runtime
    chmod 700 "$runtime"
    local bus_info
    bus_info=$(XDG_RUNTIME_DIR=$runtime timeout 10 dbus-daemon --session --fork --nopidfile \
        --print-address=1 --print-pid=1)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_info")
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_PID=$(sed -n 2p <<<"$bus_info")
}

# Starts Xvfb on the first free display and exports DISPLAY for it; its
# screen is 1024x768 unless XVFB_SCREEN says otherwise (WIDTHxHEIGHTxDEPTH).
xvfb_start() {
    x_temp_dir X_SCRATCH
    local display_file=$X_SCRATCH/display
    : >"$display_file"
    # -noreset: the server must not reset when a short-lived client such as
    # xdotool disconnects while the program is still starting.
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
        3>"$display_file" 2>"$X_SCRATCH/xvfb.log" &
    XVFB_PID=$!
    server_ready Xvfb "$XVFB_PID" "$X_SCRATCH/xvfb.log" "report a display" xvfb_reported_display
}

# Starts openbox on the Xvfb started before, and waits until it manages the
# screen: from then on every window is framed, with a title bar and borders,
# and placed where it asks to be, as on a desktop.
x_start_window_manager() {
    openbox --sm-disable >"$X_SCRATCH/openbox.log" 2>&1 &
    X_WM_PID=$!
    server_ready openbox "$X_WM_PID" "$X_SCRATCH/openbox.log" "manage the screen" x_window_manager_ready
}

x_window_manager_ready() {
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Xvfb writes the number and a newline once it accepts connections; read
# fails until the newline is there. Exports DISPLAY once it is.
xvfb_reported_display() {
    local display
    IFS= read -r display <"$X_SCRATCH/display" && [[ $display =~ ^[0-9]+$ ]] || return 1
    export DISPLAY=:$display
}

# Starts a program in the background on the private display, through Qt's X
# platform and at a scale of 1 whatever the caller's environment chose, so
# the window has its designed size. Sets APP_PID.
x_start_program() {
    local runtime_dir=$X_SCRATCH/runtime
    mkdir -p -m 700 "$runtime_dir"
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime_dir" "$@" &
    APP_PID=$!
}

# Prints the id of the mapped top-level window with exactly this caption.
# Qt also gives its hidden 1x1 client-leader window the caption, hence
# --onlyvisible. Gives up at once when the program started by
# x_start_program has ended, rather than waiting for a window that cannot come.
x_find_window() {
    local caption=$1 seconds=${2:-30}
    local ids round
    for ((round = 0; round < seconds; round++)); do
        if ids=$(timeout 1 xdotool search --sync --onlyvisible --name "^${caption}\$"); then
            head -n 1 <<<"$ids"
            return 0
        fi
        if [[ -n $APP_PID ]] && ! kill -0 "$APP_PID" 2>/dev/null; then
            echo "the program ended before its window \"$caption\" appeared" >&2
            return 1
        fi
    done
    echo "no window \"$caption\" appeared within $seconds s" >&2
    return 1
}

# Gives a window the keyboard focus. Without a window manager nobody
# else would.
x_focus() {
    timeout 10 xdotool windowfocus --sync "$1"
}

# Waits for a background child to end and returns its exit status; kills it
# and returns 124 when it outlives the given seconds.
x_wait_exit() {
    local pid=$1 seconds=$2
    local sleeper ended status=0
    sleep "$seconds" &
    sleeper=$!
    wait -n -p ended "$pid" "$sleeper" || status=$?
    if [[ $ended == "$sleeper" ]]; then
        echo "process $pid still running after $seconds s" >&2
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return 124
    fi
    kill -KILL "$sleeper" 2>/dev/null || true
    wait "$sleeper" 2>/dev/null || true
    return "$status"
}

x_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb and the program, with any arguments given after it, in a fresh
# working directory, which becomes the current one, and sets WINDOW to the
# program's main window, focused.
x_open_main_window() {
    xvfb_start
    x_open_another_main_window "$@"
}

# The same on the Xvfb already started, once the last program has ended.
x_open_another_main_window() {
    local work
    x_temp_dir work
    cd "$work"
    x_start_program "$@"
    WINDOW=$(x_find_window "Discrete Cosine Transform" 60)
    x_focus "$WINDOW"
}

# Prints the height of the main window's menu bar, above its client area:
# the window opens with a client area of its designed 427x420.
x_menu_bar_height() {
    local HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo $((HEIGHT - 420))
}

# The keys of the lessons, F2 onwards, and the caption each one's window has
# (as x_find_window takes it), by key.
X_LESSON_KEYS=(F2 F3 F4 F5 F6 F7)
x_lesson_caption() {
    case $1 in
        F2) echo "Basis Functions" ;; F3) echo "DCT and DFT" ;; F4) echo "Image Block.*" ;;
        F5) echo "Build the Signal" ;; F6) echo "Quantise" ;; F7) echo "Compare Qualities.*" ;;
        *) echo "no lesson has the key $1" >&2; return 1 ;;
    esac
}

# Drags with the left button in WINDOW from column x, row y down (or up)
# through the rows given, one motion at a time, and releases on the last.
x_drag_dot() {
    local x=$1 y=$2 row
    shift 2
    xdotool mousemove --window "$WINDOW" "$x" "$y" mousedown 1
    for row in "$@"; do
        sleep 0.1
        xdotool mousemove --window "$WINDOW" "$x" "$row"
    done
    sleep 0.1
    xdotool mouseup 1
}

# Waits for Print's text.txt in the current directory: it is written line by
# line, so until it is complete or clearly stuck.
x_wait_for_print() {
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        [[ -f text.txt && $(wc -l <text.txt) -ge 71 ]] && return 0
        sleep 0.1
    done
}

# Grabs a window into a PNG file. Nothing tells when a repaint is done, so it
# grabs until two pictures in a row are the same.
x_grab_settled() {
    local window=$1 output=$2
    local tries previous= current=
    for ((tries = 0; tries < 20; tries++)); do
        sleep 0.25
        import -window "$window" "$output"
        current=$(identify -format %# "$output")
        [[ $current == "$previous" ]] && return 0
        previous=$current
    done
    echo "warning: the window kept changing; taking the last picture" >&2
}

# Closes WINDOW as a window manager would, with the given helper, and fails
# unless the program then exits with status 0.
x_close_expecting_success() {
    local close_window=$1 status=0
    "$close_window" "$WINDOW"
    x_wait_exit "$APP_PID" 30 || status=$?
    APP_PID=
    [[ $status == 0 ]] || x_fail "the program ended with status $status after its window was closed"
}

# Ends the program and the server if they still run; for the EXIT trap.
x_cleanup() {
    [[ $BASHPID == "$X_OWNER" ]] || return 0
    if [[ -n $APP_PID ]]; then
        kill -KILL "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
        APP_PID=
    fi
    if [[ -n $DBUS_PID ]]; then
        kill "$DBUS_PID" 2>/dev/null || true
        DBUS_PID=
    fi
    if [[ -n $X_WM_PID ]]; then
        kill "$X_WM_PID" 2>/dev/null || true
        wait "$X_WM_PID" 2>/dev/null || true
        X_WM_PID=
    fi
    if [[ -n $XVFB_PID ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
    X_SCRATCH=
    [[ ${#X_TEMP_DIRS[@]} == 0 ]] || rm -rf "${X_TEMP_DIRS[@]}"
    X_TEMP_DIRS=()
}
