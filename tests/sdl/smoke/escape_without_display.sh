#!/bin/sh
# The game's window mode where no display can be seen:
#   - no DISPLAY nor WAYLAND_DISPLAY, or a DISPLAY no server answers: exits 1
#     saying no display was found and that --script plays headless;
#   - a driver the user chose through SDL_VIDEODRIVER (offscreen here) is
#     obeyed: the game runs, logs its frames with --frame-log and quits
#     cleanly on SIGTERM sent once its first frame is logged.
# The time-outs only turn a hang into a failure: a refusal takes
# milliseconds, and a working game logs its first frame in a second or two.
#   escape_without_display.sh ESCAPE
set -u
escape=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

fail() {
    echo "FAILED: $*" >&2
    failed=1
}

# Runs a command with the display variables unset and the given ones set.
run_bare() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$@" >"$dir/out" 2>"$dir/err"
}

expect_refused() {
    what=$1
    shift
    # An invisible game would run until the time-out (status 124).
    run_bare "$@" timeout 60 "$escape" --data "$dir/data"
    status=$?
    [ $status -eq 1 ] || fail "$what: exit status $status, wanted 1"
    grep -q "no display found" "$dir/err" || fail "$what: no 'no display found' on stderr"
    grep -q -- "--script FILE" "$dir/err" || fail "$what: stderr does not point at --script FILE"
}

expect_refused "no display variable"

# A display number no X server listens on.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
expect_refused "DISPLAY=:$n with no server" DISPLAY=":$n"

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$escape" --data "$dir/data" --frame-log "$dir/frames" >"$dir/out" 2>"$dir/err" &
pid=$!
i=0
while ! grep -q . "$dir/frames" 2>/dev/null && kill -0 $pid 2>/dev/null && [ $i -lt 1200 ]; do
    sleep 0.1
    i=$((i + 1))
done
kill -TERM $pid 2>/dev/null
wait $pid
status=$?
[ $status -eq 0 ] || fail "chosen offscreen driver: exit status $status after SIGTERM, wanted 0"
grep -q "no display found" "$dir/err" && fail "chosen offscreen driver: refused as no display"
# One line per frame shown: wall microseconds, display frame, drawing
# microseconds, microseconds waited for a core (-1 where the kernel does not tell).
line='^[0-9]+ [0-9]+ [0-9]+ -?[0-9]+$'
grep -Eq "$line" "$dir/frames" 2>/dev/null || fail "chosen offscreen driver: no frame in the frame log"
grep -Evq "$line" "$dir/frames" 2>/dev/null && fail "chosen offscreen driver: a frame log line not of four numbers"

[ $failed -eq 0 ] && echo "without a display: refused with the message; a chosen driver runs and logs its frames"
exit $failed
