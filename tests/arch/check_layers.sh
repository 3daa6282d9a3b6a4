#!/usr/bin/env bash
# Checks the include rules between folders:
#  - a headless folder includes no Qt or OpenGL header and nothing of the Qt folders or the app;
#  - includes point down the layers (a folder includes its own layer and those below);
#  - only the drawing members listed below may include drawing/ from a lower layer.
# Usage: check_layers.sh <project root>; prints every violation and exits 1 when there is one.
set -u
root=${1:?project root}
cd "$root" || exit 2

# Qt folders: they may include anything; no headless file may include them.
qt_dirs=(platform/qt ui/widgets drawing/gl forms graphics report/qt app)

# Headless folders and their layer, lowest first.
declare -A rank=([platform]=0 [geometry]=1 [linalg]=2 [triangulation]=2 [ui]=3 [polygons]=3
                 [regions]=4 [drawing]=5 [meshing]=5 [model]=6 [simulation]=7 [import]=7
                 [project]=8 [report]=8)

# Members of lower classes that draw themselves on the drawing surface.
drawing_members=(
  geometry/U_SegmentoDisegno.cpp
  geometry/U_RettangoloDisegno.cpp
  geometry/U_CerchioDisegno.cpp
  polygons/U_PoligonoDisegno.cpp
  polygons/U_PolilineaDisegno.cpp
  polygons/U_Poligono3DDisegno.cpp
)

is_qt_file() {
  local f=$1 q
  for q in "${qt_dirs[@]}"; do
    [[ "$f" == "$q"/* ]] && return 0
  done
  return 1
}

is_drawing_member() {
  local f=$1 m
  for m in "${drawing_members[@]}"; do
    [ "$f" = "$m" ] && return 0
  done
  return 1
}

status=0
fail() {
  echo "$1"
  status=1
}

for d in "${!rank[@]}"; do
  [ -d "$d" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    inc=${rest#*:}
    is_qt_file "$file" && continue
    # Angle includes: no Qt and no OpenGL in headless code.
    if [[ "$inc" =~ \<(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>]*|GL/[^>]*)\> ]]; then
      fail "Qt or OpenGL header in a headless folder: $file:$line: $inc"
      continue
    fi
    [[ "$inc" =~ \"([^\"]+)\" ]] || continue
    target=${BASH_REMATCH[1]}
    if is_qt_file "$target"; then
      fail "headless file includes the Qt side: $file:$line: $inc"
      continue
    fi
    top=${target%%/*}
    [ -n "${rank[$top]+x}" ] || continue
    if [ "${rank[$top]}" -gt "${rank[$d]}" ]; then
      if [ "$top" = drawing ] && is_drawing_member "$file"; then
        continue
      fi
      fail "include points up the layers: $file:$line: $inc"
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
             --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' "$d" \
           | sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*/\1:\2:/')
done
exit $status
