#!/usr/bin/env bash
# Runs the window and OpenGL tests N times (default 50) exactly as `make test` runs them
# (`make test-only`, at the machine's parallelism), then tells how many runs failed and which
# tests failed, how often. Not part of `make test`; the build must be there (`make build`).
# The output of every failed run is kept in $BUILD/ripeti-finestre/.
# Usage, from anywhere: scripts/ripeti-finestre.sh [N] [ctest label regex, default 'gui|gl']
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
N=${1:-50}
LABELS=${2:-gui|gl}
LOGS=$BUILD/ripeti-finestre
rm -rf "$LOGS" && mkdir -p "$LOGS"

falliti=0
inizio=$SECONDS
for ((i = 1; i <= N; i++)); do
  t0=$SECONDS
  log=$LOGS/run-$i.log
  if make --no-print-directory -s test-only BUILD="$BUILD" CTEST_ARGS="-L '$LABELS'" >"$log" 2>&1; then
    echo "run $i/$N: passed in $((SECONDS - t0)) s"
    rm -f "$log"
  else
    falliti=$((falliti + 1))
    echo "run $i/$N: FAILED in $((SECONDS - t0)) s ($log)"
    # ctest's summary lists the failed tests as "<n> - <name> (<reason>)".
    sed -n '/The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' |
      sed -E 's/^\s+[0-9]+ - //' >>"$LOGS/falliti.txt"
    grep -q 'The following tests FAILED:' "$log" || echo "(no test list: see the log) run $i" >>"$LOGS/falliti.txt"
  fi
done

echo
echo "$falliti of $N runs failed ($((SECONDS - inizio)) s in all, labels '$LABELS', $(nproc) cores)"
if [ -s "$LOGS/falliti.txt" ]; then
  echo "failed tests, with the number of runs they failed in:"
  sort "$LOGS/falliti.txt" | uniq -c | sort -rn
fi
[ "$falliti" -eq 0 ]
