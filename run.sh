#!/usr/bin/env bash
# Installs what is missing, builds, and runs the display against the bus controller
# emulator. With an X display the window opens there; without one the screen is served
# over VNC on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ZEL_DDU_LU mvbc_emulator ddu_data

run_dir=build/run
mkdir -p "$run_dir"
siu_link="$PWD/$run_dir/siu"
rm -f "$siu_link"
build/emulators/mvbc/mvbc_emulator --paced --scenario --link "$siu_link" &
emulator=$!
trap 'kill $emulator 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$siu_link" ] && break; sleep 0.1; done

export DDU_HOME="$PWD/build/data"
export DDU_SIU_DEVICE="$siu_link"

if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    port=${DDU_VNC_PORT:-5900}
    export QT_QPA_PLATFORM="vnc:size=1024x768:addr=127.0.0.1:port=$port"
    echo "No X display: the screen is served over VNC. Look at it with: vncviewer 127.0.0.1::$port"
fi
build/shell/ZEL_DDU_LU
