#!/usr/bin/env bash
# Runs the round-trip benchmark on generated style sheets of growing size and prints how fast each
# opens and saves, so that anyone can see whether the time per byte stays flat as sheets grow.
#
#   scripts/round_trip_sizes.sh [megabytes ...]
#
# Without sizes it takes 1, 4, 16 and 64 MB. It needs the benchmark built
# (build/bench/vellicor_round_trip, or under $VELLICOR_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
program="${VELLICOR_BUILD_DIR:-build}/bench/vellicor_round_trip"
[[ -x "$program" ]] || { echo "no $program: build the benchmark first" >&2; exit 1; }

sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1 4 16 64)
printf "%8s %12s %12s %12s %14s %14s\n" "MB" "bytes" "open MB/s" "save MB/s" "allocs/stmt" "heap B/B"
for megabytes in "${sizes[@]}"; do
  report="$(VELLICOR_ROUND_TRIP_MEGABYTES="$megabytes" "$program")"
  awk -v megabytes="$megabytes" '
    /^generated style sheet:/ { bytes = $4 }
    /^open / { open = $2 }
    /^save / { save = $2 }
    /^allocations per statement:/ { allocs = $5; sub(",", "", allocs) }
    /^heap after opening:/ { heap = $4 }
    END { printf "%8s %12s %12s %12s %14s %14s\n", megabytes, bytes, open, save, allocs, heap }' <<<"$report"
done
