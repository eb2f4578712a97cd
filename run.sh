#!/usr/bin/env bash
# Installs what is missing, builds, and runs the display against the bus controller
# emulator and the keypad/touch line simulator. With an X display the window opens
# there; without one it opens on a virtual X display whose screen is served over VNC on
# 127.0.0.1 only. Lines typed here go to the line simulator: "key <code>" presses a key
# (01 ESC, 02 Home, 03 Menu, 08 Up, 09 Down, 10 Enter), "touch <x> <y>" touches the screen.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ZEL_DDU_LU mvbc_emulator_program inputline_simulator_program ddu_data

run_dir="$PWD/build/run"
mkdir -p "$run_dir"
rm -f "$run_dir/siu" "$run_dir/keypad" "$run_dir/touch" "$run_dir/input"
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
wait_for() { for _ in $(seq 50); do [ -e "$1" ] && return 0; sleep 0.1; done; return 1; }

build/emulators/mvbc/mvbc_emulator --paced --scenario --link "$run_dir/siu" &
wait_for "$run_dir/siu"

# The simulator reads its commands from a FIFO kept open here, fed by what is typed.
mkfifo "$run_dir/input"
exec 3<>"$run_dir/input"
build/emulators/inputline/inputline_simulator --keypad-link "$run_dir/keypad" \
    --touch-link "$run_dir/touch" <&3 &
wait_for "$run_dir/keypad"
wait_for "$run_dir/touch"

export DDU_HOME="$PWD/build/data"
export DDU_SIU_DEVICE="$run_dir/siu"
export DDU_KEYPAD_DEVICE="$run_dir/keypad"
export DDU_TOUCH_DEVICE="$run_dir/touch"

if [ -z "${DISPLAY:-}" ]; then
    screen=99
    Xvfb ":$screen" -screen 0 1024x768x24 -nolisten tcp &
    wait_for "/tmp/.X11-unix/X$screen"
    export DISPLAY=":$screen"
    port=5900
    x11vnc -display "$DISPLAY" -localhost -rfbport "$port" -forever -shared -nopw -quiet &
    echo "No X display: the screen is served over VNC on 127.0.0.1. Look at it with: vncviewer 127.0.0.1::$port"
fi

build/shell/ZEL_DDU_LU &
display=$!
echo "Type \"key <code>\" or \"touch <x> <y>\" and Enter to use the keypad or the touch panel."
exec 4<&0
cat <&4 >&3 &
wait "$display"
