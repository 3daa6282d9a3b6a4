#!/usr/bin/env bash
# Fails when a file of a headless folder includes a Qt header, or when an include points up
# the layers (a lower folder including a higher one).
set -u
root=${1:?project root}
cd "$root" || exit 2
headless=(platform geometry linalg ui drawing polygons model simulation report import regions meshing)
status=0
for d in "${headless[@]}"; do
  [ -d "$d" ] || continue
  # platform/qt is the Qt side of the platform layer.
  hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>"]*)[>"]' \
           --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' "$d" \
         | grep -v "^platform/qt/" | grep -v "^ui/qt/" || true)
  if [ -n "$hits" ]; then
    echo "Qt header included in a headless folder:"
    echo "$hits"
    status=1
  fi
done
# Layers, lowest first; a folder may include its own layer and those below. The drawing
# members of lower classes (files named *Disegno.cpp) may also include drawing/.
declare -A rank=([platform]=0 [geometry]=1 [linalg]=1 [ui]=2 [polygons]=2 [drawing]=3
                 [model]=4 [simulation]=5 [import]=5 [report]=6)
for d in "${!rank[@]}"; do
  [ -d "$d" ] || continue
  while IFS=: read -r file line inc; do
    case "$file" in platform/qt/*) continue ;; esac
    target=${inc#*\"}
    target=${target%%/*}
    [ -n "${rank[$target]+x}" ] || continue
    if [ "${rank[$target]}" -gt "${rank[$d]}" ]; then
      if [ "$target" = drawing ] && [[ "$file" == *Disegno.cpp || "$file" == *Disegno*.h ]]; then
        continue
      fi
      echo "include points up the layers: $file:$line: $inc"
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' --include='*.h' --include='*.cpp' "$d")
done
exit $status
