#!/usr/bin/env bash
# Checks the include rules between folders:
#  - a headless folder includes no Qt or OpenGL header and nothing of the Qt folders or the app;
#  - includes point down the layers (a folder includes its own layer and those below), among the
#    headless folders and among the Qt folders (app above the windows, the windows above the
#    widgets, the GL view and the Qt platform);
#  - only the drawing members listed below may include drawing/ from a lower layer.
# Usage: check_layers.sh <project root>; prints every violation and exits 1 when there is one.
set -u
root=${1:?project root}
cd "$root" || exit 2

# Qt folders: they may include anything; no headless file may include them.
qt_dirs="platform/qt ui/widgets drawing/gl forms graphics report/qt app"

# Qt folders and their layer, lowest first; the longest matching folder decides.
qt_ranks="platform/qt=0 ui/widgets=1 drawing/gl=1 forms=2 graphics=2 report/qt=2 app=3"

# Headless folders and their layer, lowest first.
ranks="platform=0 geometry=1 linalg=2 triangulation=2 ui=3 polygons=3 regions=4 drawing=5
       meshing=5 model=6 simulation=7 import=7 project=8 report=8"

# Members of lower classes that draw themselves on the drawing surface.
drawing_members="geometry/U_SegmentoDisegno.cpp geometry/U_RettangoloDisegno.cpp
                 geometry/U_CerchioDisegno.cpp polygons/U_PoligonoDisegno.cpp
                 polygons/U_PolilineaDisegno.cpp polygons/U_Poligono3DDisegno.cpp
                 regions/U_RegioneDisegno.cpp"

dirs=()
for r in $ranks $qt_ranks; do
  d=${r%%=*}
  [ -d "$d" ] && dirs+=("$d")
done
[ ${#dirs[@]} -eq 0 ] && exit 0

grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
     --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' "${dirs[@]}" |
awk -v qt="$qt_dirs" -v ranks="$ranks" -v qtranks="$qt_ranks" -v members="$drawing_members" '
  function under(f, list,   n, a, i) {
    n = split(list, a, " ")
    for (i = 1; i <= n; i++) if (index(f, a[i] "/") == 1) return 1
    return 0
  }
  # The layer of a Qt file or include: the longest Qt folder it lies under, -1 for none.
  function qtrank(f,   k, best, len) {
    best = -1; len = 0
    for (k in qrank) if (index(f, k "/") == 1 && length(k) > len) { best = qrank[k]; len = length(k) }
    return best
  }
  BEGIN {
    n = split(qtranks, a, /[ \n]+/)
    for (i = 1; i <= n; i++) if (a[i] != "") { split(a[i], kv, "="); qrank[kv[1]] = kv[2] }
    n = split(ranks, a, /[ \n]+/)
    for (i = 1; i <= n; i++) if (a[i] != "") { split(a[i], kv, "="); rank[kv[1]] = kv[2] }
    n = split(members, a, /[ \n]+/)
    for (i = 1; i <= n; i++) if (a[i] != "") member[a[i]] = 1
    status = 0
  }
  {
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    inc = substr(rest, length(line) + 2)
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", inc)
    if (under(file, qt)) {
      if (inc !~ /^"/) next
      target = inc; sub(/^"/, "", target); sub(/".*/, "", target)
      if (qtrank(target) > qtrank(file)) {
        print "include points up the Qt layers: " file ":" line ": " inc; status = 1
      }
      next
    }
    dir = file; sub(/\/.*/, "", dir)
    if (inc ~ /^<(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*\/[^>]*|GL\/[^>]*)>/) {
      print "Qt or OpenGL header in a headless folder: " file ":" line ": " inc; status = 1; next
    }
    if (inc !~ /^"/) next
    target = inc; sub(/^"/, "", target); sub(/".*/, "", target)
    if (under(target, qt)) {
      print "headless file includes the Qt side: " file ":" line ": " inc; status = 1; next
    }
    top = target; sub(/\/.*/, "", top)
    if (!(top in rank)) next
    if (rank[top] + 0 > rank[dir] + 0) {
      if (top == "drawing" && (file in member)) next
      print "include points up the layers: " file ":" line ": " inc; status = 1
    }
  }
  END { exit status }'
