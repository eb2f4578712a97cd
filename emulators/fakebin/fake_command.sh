#!/bin/sh
# Recording stand-in for one of the board's shell programs. It is installed under the
# program's name (reboot, date, hwclock, mount, umount, cp) and changes nothing: it
# appends its name and arguments, one line, to the file named by DDU_FAKE_LOG, and exits
# with status 1 when its name is listed in DDU_FAKE_FAIL (blank-separated), else 0.
name=$(basename "$0")
if [ -n "${DDU_FAKE_LOG:-}" ]; then
    printf '%s' "$name" >> "$DDU_FAKE_LOG"
    for arg in "$@"; do printf ' %s' "$arg" >> "$DDU_FAKE_LOG"; done
    printf '\n' >> "$DDU_FAKE_LOG"
fi
for failing in ${DDU_FAKE_FAIL:-}; do
    [ "$failing" = "$name" ] && exit 1
done
exit 0
