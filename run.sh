#!/usr/bin/env bash
# Installs what is missing, builds, and runs the display against the bus controller
# emulator. With an X display the window opens there; without one it opens on a virtual
# X display whose screen is served over VNC on 127.0.0.1 only.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ZEL_DDU_LU mvbc_emulator_program ddu_data

run_dir=build/run
mkdir -p "$run_dir"
siu_link="$PWD/$run_dir/siu"
rm -f "$siu_link"
build/emulators/mvbc/mvbc_emulator --paced --scenario --link "$siu_link" &
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$siu_link" ] && break; sleep 0.1; done

export DDU_HOME="$PWD/build/data"
export DDU_SIU_DEVICE="$siu_link"

if [ -z "${DISPLAY:-}" ]; then
    screen=99
    Xvfb ":$screen" -screen 0 1024x768x24 -nolisten tcp &
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$screen" ] && break; sleep 0.1; done
    export DISPLAY=":$screen"
    port=5900
    x11vnc -display "$DISPLAY" -localhost -rfbport "$port" -forever -shared -nopw -quiet &
    echo "No X display: the screen is served over VNC on 127.0.0.1. Look at it with: vncviewer 127.0.0.1::$port"
fi
build/shell/ZEL_DDU_LU
