#!/usr/bin/env bash
# Installs what is missing, builds, and starts ZORV on the demo station: a station directory
# of its own (made once from share/zorv, in ~/.local/share/zorv-demo) whose COM1: is the
# built-in TNC simulator playing a busy Chesapeake Bay channel. Options are passed on to
# zorv, for example: ./run.sh --headless --max-seconds 60 --snapshot demo.png
# With --home DIR the station in DIR is started instead of the demo.
set -euo pipefail
zorv_root=$(cd "$(dirname "$0")" && pwd)
. "$zorv_root/tools/setup.sh"
zorv_install
zorv_configure build
zorv_build build zorv
home=()
if [[ " $* " != *" --home "* ]]; then
  demo="${ZORV_DEMO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/zorv-demo}"
  "$zorv_root/tools/demo-home.sh" "$demo"
  home=(--home "$demo")
fi
exec "$zorv_root/build/src/station/zorv" "${home[@]}" "$@"
