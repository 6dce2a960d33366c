#!/bin/bash
# Builds the probe against a built checkout's windows.h and Windows library
# and runs it: PROJ=path/to/checkout ./build.sh > ours.txt
set -eu
here=$(cd "$(dirname "$0")" && pwd)
proj=${PROJ:?set PROJ to a built checkout of the project}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -x c++ -O1 -Wall -Wno-unused -I"$proj/platform/include" -o "$out/probe" "$here/probe.c" \
    -L"$proj/build/bin" -lwin16 -Wl,-rpath,"$proj/build/bin"
"$out/probe"
