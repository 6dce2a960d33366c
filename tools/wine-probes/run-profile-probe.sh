#!/bin/bash
# Builds the profile probe with mingw-w64 and runs it under Wine (Debian's
# wine64 and mingw-w64); stdout: the table profile-truth.txt holds.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x86_64-w64-mingw32-gcc -O1 -Wall -o "$work/profile_probe.exe" "$here/profile_probe.c" >&2
export WINEPREFIX="$work/prefix"
WINEDEBUG=-all timeout 200 wineboot -i >/dev/null 2>&1 || true
WINEDEBUG=-all timeout 100 wine "$work/profile_probe.exe"
