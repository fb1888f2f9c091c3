#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build and a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
zorv_root=$(cd "$(dirname "$0")" && pwd)
. "$zorv_root/tools/setup.sh"
zorv_install

zorv_configure build -DZORV_TESTS=ON -DZORV_BENCH=ON
zorv_build build
zorv_configure build-asan -DZORV_SANITIZE=ON -DZORV_TESTS=ON -DCMAKE_BUILD_TYPE=Debug
zorv_build build-asan

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for dir in build build-asan; do
  echo "== tests in $dir"
  ctest --test-dir "$zorv_root/$dir" --output-on-failure -j "$(nproc)" || status=1
done
exit $status
