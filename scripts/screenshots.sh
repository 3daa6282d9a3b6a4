#!/usr/bin/env bash
# Makes the user guide's screenshots again: docs/guida_input2d.png, docs/guida_risultati2d.png
# and docs/guida_3d.png. Builds the program that takes them (tests/app/SchermateGuida.cpp) and
# runs it on a virtual display with Mesa's software OpenGL. Usage, from the repository's root:
#   scripts/screenshots.sh [output folder, default docs]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
OUT=${1:-docs}

./scripts/install-deps.sh
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" --target schermate_guida
LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$BUILD/tests/app/schermate_guida" "$OUT"
