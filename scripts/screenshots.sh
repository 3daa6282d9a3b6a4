#!/usr/bin/env bash
# Takes pictures of the program's windows, to look at them. Builds the program that takes them and
# runs it on a virtual display with Mesa's software OpenGL. Usage, from the repository's root:
#   scripts/screenshots.sh [folder]        the user guide's screenshots (docs/guida_input2d.png,
#                                          docs/guida_risultati2d.png, docs/guida_3d.png), made
#                                          again in the folder (default docs) by
#                                          tests/app/SchermateGuida.cpp
#   scripts/screenshots.sh finestre        every input form, terrain form and result window, into
#                                          the folder named by VS_SCREENSHOTS (default shots), by
#                                          tests/forms/SchermateFinestre.cpp
# The window tests save what they draw into the same folder when VS_SCREENSHOTS is set.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}

./scripts/install-deps.sh
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if [ "${1:-}" = "finestre" ]; then
  OUT=${VS_SCREENSHOTS:-shots}
  mkdir -p "$OUT"
  cmake --build "$BUILD" --target schermate_finestre
  QT_QPA_PLATFORM=offscreen "$BUILD/tests/forms/schermate_finestre" "$OUT"
else
  OUT=${1:-docs}
  cmake --build "$BUILD" --target schermate_guida
  LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$BUILD/tests/app/schermate_guida" "$OUT"
fi
