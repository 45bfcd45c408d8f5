#!/bin/sh
# Runs a program on a fresh virtual X display: Xvfb picks a free display
# number itself (-displayfd) and is stopped when the program ends. Xvfb is
# given two minutes to start, which only turns one that never does into a
# failure.
#   xvfb_run.sh XVFB PROGRAM [ARGS...]
set -u
xvfb=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$xvfb" -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$dir/display" ] && [ $i -lt 1200 ]; do
    sleep 0.1
    i=$((i + 1))
done
if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    kill "$xvfb_pid" 2>/dev/null
    exit 1
fi
DISPLAY=":$(head -n 1 "$dir/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@"
status=$?
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
exit $status
