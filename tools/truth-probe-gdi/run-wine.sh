#!/bin/bash
# Builds the probe for Windows with mingw-w64 and runs it under Wine in a
# virtual display; stdout is the truth table (tools/truth-probe-gdi/wine-truth.txt).
# Needs Debian's wine64, mingw-w64, xvfb and xauth.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x86_64-w64-mingw32-gcc -O1 -Wall -o "$work/probe.exe" "$here/probe_gdi.c" -lgdi32 -luser32 >&2
export WINEPREFIX="$work/prefix"
WINEDEBUG=-all timeout 200 wineboot -i >/dev/null 2>&1 || true
WINEDEBUG=-all timeout 100 wineserver -w || true
WINEDEBUG=-all timeout 300 xvfb-run -a wine "$work/probe.exe"
