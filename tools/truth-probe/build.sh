#!/bin/bash
# Builds the probe against a built checkout's door header and Windows library
# and runs it: PROJ=path/to/checkout ./build.sh [--dpi 120] > ours.txt
set -eu
here=$(cd "$(dirname "$0")" && pwd)
proj=${PROJ:-$(cd "$here/../.." && pwd)}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -O1 -Wall -Wextra -I"$proj/platform/include" -I"$proj/platform/windows" \
    -o "$out/probe" "$here/probe_standin.cpp" -L"$proj/build/bin" -lwin16 \
    -Wl,-rpath,"$proj/build/bin"
"$out/probe" "$@"
