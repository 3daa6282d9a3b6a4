#!/usr/bin/env bash
# Fails when a file of a headless folder includes a Qt header.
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
exit $status
