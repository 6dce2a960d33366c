#!/bin/bash
# Builds the menus probe for Windows and runs it under Wine in a virtual
# display, with Wine's own bitmap fonts (fonts-wine) in the prefix.
# stdout: the rows. Needs Debian's wine64, mingw-w64, xvfb, xauth and fonts-wine.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x86_64-w64-mingw32-gcc -O1 -Wall -o "$work/probe.exe" "$here/probe.c" -lgdi32 -luser32 >&2
export WINEPREFIX="$work/prefix"
WINEDEBUG=-all timeout 200 wineboot -i >/dev/null 2>&1 || true
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
WINEDEBUG=-all timeout 100 wineserver -w || true
WINEDEBUG=-all timeout 300 xvfb-run -a wine "$work/probe.exe" 2>/dev/null
