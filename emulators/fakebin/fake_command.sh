#!/bin/sh
# Recording stand-in for one of the board's shell programs. It is installed under the
# program's name (reboot, date, hwclock, mount, umount) and changes nothing: it
# appends its name and arguments, one line, to the file named by DDU_FAKE_LOG, and exits
# with status 1 when its name is listed in DDU_FAKE_FAIL (blank-separated), else 0.
# When its name is listed in DDU_FAKE_HANG it hangs instead, for 100 s (longer than any
# limit the display is given in a test), as a mount of a broken stick may; it is then
# the sleep itself, so that stopping it leaves nothing running.
# In a demonstration run (DDU_FAKE_RUN=1, given only by scripts/run_settings.sh) the line
# goes to the terminal instead, as "recorded, not run: <line>", and reboot ends the
# program that called it with SIGTERM, as the board's restart ends every program.
name=$(basename "$0")
line=$name
for arg in "$@"; do line="$line $arg"; done
if [ -n "${DDU_FAKE_LOG:-}" ]; then
    printf '%s\n' "$line" >> "$DDU_FAKE_LOG"
fi
if [ "${DDU_FAKE_RUN:-}" = 1 ]; then
    printf 'recorded, not run: %s\n' "$line" >&2
    if [ "$name" = reboot ] && [ "$PPID" -gt 1 ]; then
        kill -TERM "$PPID"
    fi
fi
for hanging in ${DDU_FAKE_HANG:-}; do
    [ "$hanging" = "$name" ] && exec sleep 100
done
for failing in ${DDU_FAKE_FAIL:-}; do
    [ "$failing" = "$name" ] && exit 1
done
exit 0
