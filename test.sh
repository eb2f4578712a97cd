#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the
# AddressSanitizer/UndefinedBehaviorSanitizer build and the ThreadSanitizer build on the
# bus, parser, file and thread tests.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
configure() { cmake -S . -B "$1" -G Ninja "${@:2}" >/dev/null; }

echo "== build and test"
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DDDU_SANITIZE=address,undefined -DDDU_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs" --target tests_san
ctest --test-dir build-asan --output-on-failure -j"$jobs" -L san

echo "== ThreadSanitizer"
configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DDDU_SANITIZE=thread -DDDU_BUILD_BENCHMARKS=OFF
cmake --build build-tsan -j"$jobs" --target tests_threads
DDU_SOAK_SECONDS=30 ctest --test-dir build-tsan --output-on-failure -j"$jobs" -L threads
