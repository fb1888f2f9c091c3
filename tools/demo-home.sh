#!/usr/bin/env bash
# Makes a demo station directory: the shipped station files, the demo setup \CFIG785.ZOR
# (callsign N0CALL near Annapolis, view on the Chesapeake Bay) and a SYSTEM\PORTS.SYS that puts
# COM1: on the built-in TNC simulator playing DEMO\chesapeake.feed. An existing demo
# directory is left as it is, so the operator's changes stay.
#   tools/demo-home.sh DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
share=$(cd "$(dirname "$0")/../share/zorv" && pwd)
home=$1
[ -e "$home/CFIG785.ZOR" ] && exit 0
mkdir -p "$home"
cp -R "$share/." "$home/"
cp "$share/DEMO/CFIG785.ZOR" "$home/CFIG785.ZOR"
home_abs=$(cd "$home" && pwd)
{
  cat "$share/SYSTEM/PORTS.SYS"
  printf '* The demo station: COM1: is the simulator playing the Chesapeake feed.\r\n'
  printf 'COM1: sim:%s/DEMO/chesapeake.feed,loop\r\n' "$home_abs"
} > "$home/SYSTEM/PORTS.SYS"
