#!/bin/sh
# Runs a program on a fresh Xvfb display managed by openbox, with the xcb
# platform: what a user's desktop does to the windows and the keyboard.
# Exits 77 (skipped) when a tool is missing.
for tool in xvfb-run openbox xdotool xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    # Wait until openbox manages the screen.
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "openbox did not start"
            kill "$wm"
            exit 1
        fi
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb "$@"
    status=$?
    kill "$wm"
    exit "$status"
' sh "$@"
