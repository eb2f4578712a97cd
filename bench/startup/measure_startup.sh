#!/usr/bin/env bash
# Start-up time and peak memory of the display, measured from outside: the program runs
# on a virtual X display against the MVB controller emulator answering at once; the time
# from process start until the window is mapped is split into the controller formatting
# (between the first "MVB: Formatting" line and the line after the last one, from the
# program's own time stamps) and the rest. Peak memory is the process's VmHWM.
#   bench/startup/measure_startup.sh [build folder] [runs]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-5}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

screen=97
Xvfb ":$screen" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$screen" ] && break; sleep 0.1; done

"$build/emulators/mvbc/mvbc_emulator" --link "$work/siu" >/dev/null 2>&1 &
for _ in $(seq 50); do [ -e "$work/siu" ] && break; sleep 0.1; done

now_ms() { date +%s%3N; }

printf '%-4s %10s %12s %10s %10s\n' run mapped_ms formatting_ms rest_ms peak_MB
for run in $(seq "$runs"); do
    log="$work/run$run.log"
    start=$(now_ms)
    DISPLAY=":$screen" DDU_HOME="$build/data" DDU_SIU_DEVICE="$work/siu" \
        DDU_KEYPAD_DEVICE="$work/no-keypad" DDU_TOUCH_DEVICE="$work/no-touch" \
        DDU_BIN_DIR="$build/fakebin" QT_QPA_PLATFORM=xcb \
        QT_MESSAGE_PATTERN='%{time process} %{message}' \
        "$build/shell/ZEL_DDU_LU" >"$log" 2>&1 &
    pid=$!
    mapped=""
    for _ in $(seq 2000); do
        if DISPLAY=":$screen" xwininfo -root -tree 2>/dev/null | grep -q '"MainWindow".*1024x768'; then
            mapped=$(( $(now_ms) - start ))
            break
        fi
        sleep 0.005
    done
    peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    # Seconds since process start of the first formatting line and of the line after
    # the last one.
    formatting=$(awk '
        / MVB: Formatting/ { if (first == "") first = $1; inside = 1; next }
        inside && first != "" { after = $1; inside = 0 }
        END { if (first != "" && after != "") printf "%d", (after - first) * 1000; else print 0 }' "$log")
    printf '%-4s %10s %12s %10s %10.1f\n' "$run" "${mapped:-none}" "$formatting" \
        "$(( ${mapped:-0} - formatting ))" "$(echo "$peak_kb / 1024" | bc -l)"
done
