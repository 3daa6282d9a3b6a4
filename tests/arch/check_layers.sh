#!/usr/bin/env bash
# Checks the include rules between folders:
#  - a headless folder includes no Qt or OpenGL header and nothing of the Qt folders or the app;
#  - includes point down the layers (a folder includes its own layer and those below), among the
#    headless folders and among the Qt folders (app above the windows, the windows above the
#    widgets, the GL view and the Qt platform);
#  - only the drawing members listed below may include drawing/ from a lower layer;
#  - no include loop between files of the Qt folders (a header and its source count as one file):
#    windows reach each other through the services they register, not through each other.
# Usage: check_layers.sh [--graph] <project root>; prints every violation and exits 1 when there
# is one. With --graph it also prints the include graph between the Qt folders: the includes
# from each folder to each other one, then one line of counts (includes between folders, upward
# includes, folder cycles, file loops).
set -u
graph=0
if [ "${1:-}" = "--graph" ]; then graph=1; shift; fi
root=${1:?project root}
cd "$root" || exit 2

# Qt folders: they may include anything below them; no headless file may include them.
qt_dirs="platform/qt ui/widgets drawing/gl forms graphics report/qt app"

# Qt folders and their layer, lowest first; the longest matching folder decides. The input and
# result forms sit under the graphic windows, which open them; the report dialogs above both.
qt_ranks="platform/qt=0 ui/widgets=1 drawing/gl=1 forms=2 graphics=3 report/qt=4 app=5"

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
     --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' "${dirs[@]}" | sort -u |
awk -v qt="$qt_dirs" -v ranks="$ranks" -v qtranks="$qt_ranks" -v members="$drawing_members" -v graph="$graph" '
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
  # The folder of a file, and the file a header and its source make together.
  function folder(f) { sub(/\/[^\/]*$/, "", f); return f }
  function unit(f) { sub(/\.(h|hpp|cpp|cc)$/, "", f); return f }
  function edge(g, a, b) {
    if ((g SUBSEP a SUBSEP b) in seen) return
    seen[g, a, b] = 1
    if (!((g SUBSEP a) in nadj)) { nadj[g, a] = 0; nodes[g, ++nnodes[g]] = a }
    adj[g, a, ++nadj[g, a]] = b
  }
  # Tarjan: the strongly connected groups of graph g with more than one member go to
  # groups[g, 1..ngroups[g]], each a sorted list.
  function strong(g, v,   i, w, n, k, m, list) {
    idx[g, v] = low[g, v] = ++counter
    stack[++sp] = v; onstack[g, v] = 1
    for (i = 1; i <= nadj[g, v]; i++) {
      w = adj[g, v, i]
      if (!((g SUBSEP w) in idx)) { strong(g, w); if (low[g, w] < low[g, v]) low[g, v] = low[g, w] }
      else if (onstack[g, w] && idx[g, w] < low[g, v]) low[g, v] = idx[g, w]
    }
    if (low[g, v] != idx[g, v]) return
    n = 0
    do { w = stack[sp--]; onstack[g, w] = 0; member[++n] = w } while (w != v)
    if (n < 2) return
    for (i = 2; i <= n; i++) {
      w = member[i]
      for (k = i - 1; k >= 1 && member[k] > w; k--) member[k + 1] = member[k]
      member[k + 1] = w
    }
    list = member[1]
    for (m = 2; m <= n; m++) list = list " " member[m]
    groups[g, ++ngroups[g]] = list
  }
  function groupsof(g,   i, v) {
    ngroups[g] = 0
    for (i = 1; i <= nnodes[g]; i++) {
      v = nodes[g, i]
      if (!((g SUBSEP v) in idx)) strong(g, v)
    }
    return ngroups[g]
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
      if (!under(target, qt)) next
      if (qtrank(target) > qtrank(file)) {
        print "include points up the Qt layers: " file ":" line ": " inc; status = 1; upward++
      }
      if (unit(file) != unit(target)) edge("f", unit(file), unit(target))
      if (folder(file) != folder(target)) {
        edge("d", folder(file), folder(target))
        between[folder(file) " -> " folder(target)]++; crossing++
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
  END {
    loops = groupsof("f")
    for (i = 1; i <= loops; i++) { print "include loop between files: " groups["f", i]; status = 1 }
    if (graph) {
      cycles = groupsof("d")
      for (p in between) print "includes " p ": " between[p] | "sort"
      close("sort")
      for (i = 1; i <= cycles; i++) print "folder cycle: " groups["d", i]
      printf "Qt folders: %d includes between folders, %d upward, %d folder cycles, %d file loops\n",
             crossing, upward, cycles, loops
    }
    exit status
  }'
