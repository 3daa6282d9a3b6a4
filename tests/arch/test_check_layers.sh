#!/usr/bin/env bash
# The layer check catches planted wrong includes one by one, and accepts a tree that follows
# the rules. Usage: test_check_layers.sh <path of check_layers.sh>
set -u
check=$(realpath "${1:?check script}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A small tree that follows the rules.
make_tree() {
  rm -rf "$tmp/tree"
  mkdir -p "$tmp/tree"/{platform/qt,geometry,linalg,polygons,drawing,model,simulation,app,ui/widgets,forms/input,forms/results,graphics/input,graphics/results2d,drawing/gl,report/qt}
  cd "$tmp/tree" || exit 2
  echo '#include <cstdio>' > platform/U_A.h
  echo '#include "platform/U_A.h"' > geometry/U_B.h
  echo '#include "geometry/U_B.h"' > linalg/U_C.h
  echo '#include "drawing/U_Dxf.h"' > polygons/U_PoligonoDisegno.cpp
  echo '#include "polygons/U_P.h"' > drawing/U_Dxf.h
  echo '#include "simulation/U_S.h"' > app/U_frmMain.cpp
  echo '#include <QWidget>' > platform/qt/U_Q.h
  echo '#include "model/U_M.h"' > simulation/U_S.h
  echo '#include "ui/widgets/U_W.h"' > forms/input/U_F.cpp
  echo '#include "forms/input/U_F.h"' > forms/input/U_F2.cpp
  echo '#include "forms/input/U_F2.h"' > forms/results/U_X.cpp
  echo '#include "forms/input/U_F.h"' > graphics/results2d/U_G.cpp
  echo '#include "graphics/results2d/U_G.h"' > report/qt/U_R.cpp
  echo '#include "forms/input/U_F.h"' >> report/qt/U_R.cpp
  echo '#include "report/qt/U_R.h"' > app/U_frmMain3.cpp
  echo '#include "forms/input/U_F.h"' > app/U_frmMain2.cpp
  echo '#include "platform/qt/U_Q.h"' > ui/widgets/U_W.h
  echo '#include "platform/qt/U_Q.h"' > drawing/gl/U_GL.h
}

status=0
expect() { # expect <pass|fail> <description> <file> <line to add>
  make_tree
  if [ -n "$3" ]; then echo "$4" >> "$3"; fi
  if bash "$check" "$tmp/tree" > "$tmp/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$1" ]; then
    echo "FAILED: $2: the check should $1, it did $got"
    cat "$tmp/out"
    status=1
  fi
}

expect pass "a tree that follows the rules" "" ""
expect fail "Qt header in a headless folder" geometry/U_B.h '#include <QString>'
expect fail "OpenGL header in a headless folder" model/U_M.cpp '#include <GL/gl.h>'
expect fail "headless file including the application" model/U_M.cpp '#include "app/U_frmMain.h"'
expect fail "headless file including the Qt platform" simulation/U_S.cpp '#include "platform/qt/U_Q.h"'
expect fail "headless file including a widget" drawing/U_X.cpp '#include "ui/widgets/U_VSGrid.h"'
expect fail "geometry including linalg" geometry/U_B.h '#include "linalg/U_C.h"'
expect fail "polygons including the model" polygons/U_P.h '#include "model/U_M.h"'
expect fail "a lower file not listed as a drawing member" polygons/U_Altro.cpp '#include "drawing/U_Dxf.h"'
expect fail "a file merely named like a drawing member" polygons/U_NuovoDisegno.cpp '#include "drawing/U_Dxf.h"'
expect fail "a widget including a window" ui/widgets/U_W.cpp '#include "forms/input/U_F.h"'
expect fail "the Qt platform including a widget" platform/qt/U_Q.cpp '#include "ui/widgets/U_W.h"'
expect fail "a window including the application" forms/input/U_F.cpp '#include "app/U_frmMain.h"'
expect fail "the GL view including a result window" drawing/gl/U_GL.cpp '#include "graphics/results3d/U_R.h"'
expect fail "a form including a graphic window" forms/input/U_F.cpp '#include "graphics/results2d/U_G.h"'
expect fail "a result form including a graphic window" forms/results/U_X.cpp '#include "graphics/input/U_I.h"'
expect fail "a form including a report dialog" forms/results/U_X.cpp '#include "report/qt/U_R.h"'
expect fail "a graphic window including a report dialog" graphics/input/U_I.cpp '#include "report/qt/U_R.h"'
expect fail "a report dialog including the application" report/qt/U_R.cpp '#include "app/U_frmMain.h"'
expect fail "two files of a folder including each other" forms/input/U_F.cpp '#include "forms/input/U_F2.h"'
expect fail "an include loop through three files of two folders" forms/input/U_F.h '#include "forms/results/U_X.h"'

# The graph mode counts an upward include and the folder cycle it closes.
make_tree
echo '#include "graphics/results2d/U_G.h"' >> forms/input/U_F2.cpp
got=$(bash "$check" --graph "$tmp/tree" | tail -n 1)
want="Qt folders: 10 includes between folders, 1 upward, 1 folder cycles, 0 file loops"
if [ "$got" != "$want" ]; then
  echo "FAILED: the graph of a tree with one upward include: got \"$got\", want \"$want\""
  status=1
fi
exit $status
