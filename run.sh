#!/usr/bin/env bash
# Installs what is missing, builds, and starts ZORV. Options are passed on to zorv,
# for example: ./run.sh --headless --max-seconds 60 --snapshot demo.png
set -euo pipefail
zorv_root=$(cd "$(dirname "$0")" && pwd)
. "$zorv_root/tools/setup.sh"
zorv_install
zorv_configure build
zorv_build build zorv
exec "$zorv_root/build/src/station/zorv" "$@"
