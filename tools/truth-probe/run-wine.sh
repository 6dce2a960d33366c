#!/bin/bash
# Builds the Wine side of the probe and runs it under Wine in a virtual display,
# in a prefix of its own with Wine's bitmap fonts and the Liberation faces for
# Arial, Times New Roman and Courier New.
# stdout: the probe's lines; $1: where the faces Wine chose go (stderr).
# WINEVER=win31: the prefix reports Windows 3.1. DPI=120: large fonts.
# Needs Debian's wine64, mingw-w64, xvfb, xauth and fonts-wine.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faces=${1:-/dev/null}
x86_64-w64-mingw32-gcc -O1 -Wall -o "$work/probe.exe" "$here/probe_wine.c" -lgdi32 -luser32 >&2
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
timeout 300 wineboot -i >/dev/null 2>&1 || true
cp /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
{
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  printf '"Arial"="Liberation Sans"\r\n"Times New Roman"="Liberation Serif"\r\n"Courier New"="Liberation Mono"\r\n'
  if [ "${WINEVER:-}" != "" ]; then
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine]\r\n"Version"="%s"\r\n' "$WINEVER"
  fi
  if [ "${DPI:-96}" != 96 ]; then
    printf '\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n' "$DPI"
    printf '\r\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]\r\n"LogPixels"=dword:%08x\r\n' "$DPI"
  fi
} > "$work/settings.reg"
timeout 100 wine regedit "$work/settings.reg" >/dev/null 2>&1 || true
timeout 100 wineserver -w || true
timeout 300 xvfb-run -a wine "$work/probe.exe" 2>"$faces" | tr -d '\r'
