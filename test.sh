#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the
# AddressSanitizer/UndefinedBehaviorSanitizer build and the ThreadSanitizer build on the
# bus, parser, file and thread tests.
# Each sanitizer build compiles while the stage before it runs its tests: the tests
# spend much of their time waiting on the display's timers, and the build runs at the
# lowest priority, so a test that needs the processor gets it first.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
configure() { cmake -S . -B "$1" -G Ninja "${@:2}" >/dev/null; }

# build_behind <build dir> <target>: starts that build in the background, in a process
# group of its own so that it can be stopped whole; its output goes to <build dir>/build.log.
# It stays in this session: the scheduler shares the processor between sessions first,
# and a session of its own would take half of it from the tests whatever its priority.
behind=""
build_behind() {
    set -m
    nice -n 19 cmake --build "$1" -j"$jobs" --target "$2" >"$1/build.log" 2>&1 &
    behind=$!
    set +m
}
# finish_behind <build dir>: waits for the background build and shows its output.
finish_behind() {
    local status=0
    wait "$behind" || status=$?
    behind=""
    cat "$1/build.log"
    return "$status"
}
stop_behind() { [ -z "$behind" ] || kill -- -"$behind" 2>/dev/null || true; }
trap stop_behind EXIT

echo "== build and test"
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DDDU_SANITIZE=address,undefined -DDDU_BUILD_BENCHMARKS=OFF
build_behind build-asan tests_san
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
finish_behind build-asan
configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DDDU_SANITIZE=thread -DDDU_BUILD_BENCHMARKS=OFF
build_behind build-tsan tests_threads
ctest --test-dir build-asan --output-on-failure -j"$jobs" -L san

echo "== ThreadSanitizer"
finish_behind build-tsan
DDU_SOAK_SECONDS=30 ctest --test-dir build-tsan --output-on-failure -j"$jobs" -L threads
