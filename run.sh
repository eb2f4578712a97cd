#!/usr/bin/env bash
# Installs what is missing, builds, and runs the display against the bus controller
# emulator and the keypad/touch line simulator. With an X display the window opens
# there; without one it opens on a free virtual X display whose screen is served over VNC
# on 127.0.0.1 only, on the first free port from 5900 (both are printed). Each run has its
# own links and its own copy of the data tree, so two runs can go side by side. Lines
# typed here go to the line simulator: "key <code>" presses a key, "touch <x> <y>" touches
# the screen (see the README). The display's settings come from scripts/run_settings.sh:
# nothing the display runs (reboot, date, hwclock, mount, ...) touches this machine, each
# such command is printed here instead, and a restart ends the run. Whatever fails is said
# here, and the run then ends with a non-zero status.
set -euo pipefail
fail() { echo "./run.sh: $*" >&2; exit 1; }
trap 'fail "stopped: $BASH_COMMAND failed (status $?)"' ERR
cd "$(dirname "$0")"
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ZEL_DDU_LU mvbc_emulator_program inputline_simulator_program \
    ddu_data ddu_catalogues ddu_fonts ddu_fakebin access_codes_of_run

mkdir -p build/runs
run_dir="$(mktemp -d "$PWD/build/runs/run.XXXXXX")"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$run_dir"' EXIT
wait_for() { for _ in $(seq 50); do [ -e "$1" ] && return 0; sleep 0.1; done; return 1; }

build/emulators/mvbc/mvbc_emulator --paced --scenario --link "$run_dir/siu" &
wait_for "$run_dir/siu" || fail "the bus controller emulator did not start"

# The simulator reads its commands from a FIFO kept open here, fed by what is typed.
mkfifo "$run_dir/input"
exec 3<>"$run_dir/input"
build/emulators/inputline/inputline_simulator --keypad-link "$run_dir/keypad" \
    --touch-link "$run_dir/touch" <&3 &
for line in keypad touch; do
    wait_for "$run_dir/$line" || fail "the keypad/touch line simulator did not start"
done

export DDU_SIU_DEVICE="$run_dir/siu"
export DDU_KEYPAD_DEVICE="$run_dir/keypad"
export DDU_TOUCH_DEVICE="$run_dir/touch"

# The first TCP port from $1 on that nothing listens on at 127.0.0.1.
free_port() {
    local port=$1
    while (exec 9<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done
    echo "$port"
}

if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display number itself and reports it.
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$run_dir/display" &
    for _ in $(seq 50); do [ -s "$run_dir/display" ] && break; sleep 0.1; done
    [ -s "$run_dir/display" ] || fail "the virtual X display (Xvfb) did not start"
    export DISPLAY=":$(head -n1 "$run_dir/display")"
    port=$(free_port 5900)
    x11vnc -display "$DISPLAY" -localhost -rfbport "$port" -forever -shared -nopw -quiet &
    echo "No X display: the display runs on the virtual X display $DISPLAY, served over VNC on"
    echo "127.0.0.1 port $port. Look at it with: vncviewer 127.0.0.1::$port (mouse clicks act as touches)."
fi

scripts/run_settings.sh build "$run_dir" build/shell/ZEL_DDU_LU &
display=$!
echo "Type \"key <code>\" or \"touch <x> <y>\" and Enter to use the keypad or the touch panel."
exec 4<&0
cat <&4 >&3 &
status=0
wait "$display" || status=$?
# SIGTERM: the recorded reboot ended the display, as the board's restart would.
if [ "$status" -eq $((128 + 15)) ]; then
    echo "The display was restarted; the run ends here."
    status=0
elif [ "$status" -ne 0 ]; then
    echo "./run.sh: the display was not started or ended in failure (status $status, see above); the run ends here." >&2
fi
exit "$status"
