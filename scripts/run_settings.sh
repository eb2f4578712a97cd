#!/usr/bin/env bash
# The settings of a demonstration run, used by ./run.sh and by its test:
#   scripts/run_settings.sh <build folder> <run folder> <program> [arguments...]
# In the run folder it makes a copy of the built data tree, stand-in device files of the
# real-time clock, the USB stick and the micro SD card, and a stick folder holding a copy of
# the built display program, so that the update box can be tried and the update succeeds.
# It points the display's settings at them, prints the two access codes in force for the
# run, and then runs <program> in its own place (same process id). When any of that fails
# it says what failed and ends with a non-zero status; <program> is then not started.
# The board's programs the display runs (reboot, date, hwclock, mount, umount) are the
# recording stand-ins of <build folder>/fakebin: each command is printed on the terminal as
# "recorded, not run: ..." and nothing is run; reboot ends the display as the board's
# restart would. Only a non-empty DDU_BIN_DIR set by the user replaces them.
set -euo pipefail
not_started() {
    echo "run_settings.sh: $1; the display was not started." >&2
    exit "$2"
}
trap 'not_started "the set-up of the run failed at: $BASH_COMMAND (status $?)" $?' ERR
build=$(realpath "$1")
run=$(realpath "$2")
shift 2
command -v "$1" >/dev/null || not_started "$1 cannot be run" 1

cp -a "$build/data" "$run/data"
mkdir -p "$run/devices" "$run/stick"
touch "$run/devices/rtc0" "$run/devices/sda1" "$run/devices/mmcblk0p1"
cp "$build/shell/ZEL_DDU_LU" "$run/stick/ZEL_DDU_LU"

export DDU_HOME="$run/data"
export DDU_RTC_DEVICE="$run/devices/rtc0"
export DDU_USB_DEVICE="$run/devices/sda1"
export DDU_SD_DEVICE="$run/devices/mmcblk0p1"
export DDU_MOUNT_POINT="$run/stick"
unset DDU_FAKE_FAIL
if [ -n "${DDU_BIN_DIR:-}" ]; then
    echo "DDU_BIN_DIR is set: the display runs the programs in $DDU_BIN_DIR (reboot, date, hwclock," \
         "mount, umount) on this machine."
else
    unset DDU_FAKE_LOG
    export DDU_BIN_DIR="$build/fakebin" DDU_FAKE_RUN=1
fi
"$build/emulators/demo/access_codes_of_run"
exec "$@"
