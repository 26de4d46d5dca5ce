#!/usr/bin/env bash
# Runs the round-trip benchmark under callgrind and reports, for each style sheet, the instructions
# that one opening and one save cost per byte of the file: a measure that, unlike time, comes out
# the same on every run, however busy the machine is.
#
#   scripts/callgrind_round_trip.sh [style-sheet ...]
#
# Without style sheets it measures the sheets of some well-known npm packages, which it fetches
# with `npm pack` into $VELLICOR_SHEETS_DIR (/tmp/vellicor-sheets unless told) the first time, and
# the benchmark's generated sheet of short statements (a megabyte, written there as
# short-statements.css), which is what a framework's minified build is made of.
# JOBS=n runs n sheets at once. It needs the benchmark built (build/bench/vellicor_round_trip, or
# under $VELLICOR_BUILD_DIR) and valgrind.
#
# An opening is CssStyleSheet12::open() (read, fold, header, statements); a save is printing the
# header and the statements in the file's line ends and encoding, as saving does before it writes
# (CssStyleSheet12::getSavedFileText(); getSavedText() in a build from before). The first opening
# of a process is left out (it pays for tables made once); of the others the cheapest is reported,
# since the one that counts the heap pays a little for its counting.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${VELLICOR_BUILD_DIR:-build}/bench/vellicor_round_trip"
[[ -x "$program" ]] || { echo "no $program: build the benchmark first" >&2; exit 1; }
program="$(realpath "$program")"

sheets=("$@")
if [[ ${#sheets[@]} -eq 0 ]]; then
  dir="${VELLICOR_SHEETS_DIR:-/tmp/vellicor-sheets}"
  files=(bulma-1.0.4/package/css/bulma.css
         bootstrap-5.3.*/package/dist/css/bootstrap.css
         foundation-sites-6.9.*/package/dist/css/foundation.css
         foundation-sites-6.9.*/package/dist/css/foundation.min.css
         semantic-ui-css-2.5.*/package/semantic.min.css
         tachyons-4.12.*/package/css/tachyons.css
         tailwindcss-2.*/package/dist/tailwind-dark.css)
  if ! compgen -G "$dir/tailwindcss-2.*/package/dist/tailwind-dark.css" >/dev/null; then
    mkdir -p "$dir"
    (cd "$dir" && npm pack --silent bulma@1.0.4 bootstrap@5.3 foundation-sites@6.9 semantic-ui-css@2.5 \
      tachyons@4.12 tailwindcss@2 >/dev/null &&
      for archive in *.tgz; do mkdir -p "${archive%.tgz}" && tar xzf "$archive" -C "${archive%.tgz}"; done)
  fi
  for file in "${files[@]}"; do
    for match in "$dir"/$file; do sheets+=("$match"); done
  done
  "$program" --write-short "$dir/short-statements.css"
  sheets+=("$dir/short-statements.css")
fi

saved_text=$(nm -C "$program" | grep -m1 'CssStyleSheet12::getSavedText' || true)
if [[ -n $saved_text ]]; then saved='*CssStyleSheet12::getSavedText[abi:cxx11]() const'; else saved='*CssStyleSheet12::addVellicorComments*'; fi
saved_file_text=$(nm -C "$program" | grep -m1 'CssStyleSheet12::getSavedFileText' || true)
if [[ -n $saved_file_text ]]; then saved='*CssStyleSheet12::getSavedFileText[abi:cxx11](char32_t&) const'; fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The total instructions of each dump whose trigger names `what`, one a line, in the dumps' order.
dumped() {
  local out="$1" what="$2" file
  for file in $(ls "$out".* 2>/dev/null | sort -V); do
    if grep '^desc: Trigger:' "$file" | grep -qF -- "$what"; then
      sed -n 's/^summary: \([0-9]*\).*/\1/p' "$file"
    fi
  done
}

# Runs the benchmark under callgrind with the options after $1 (the dump files' name).
callgrind() {
  local out="$1"
  shift
  VELLICOR_ROUND_TRIP_RUNS=3 valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no "$@" \
    >"$out.report" 2>"$out.valgrind" || { cat "$out.valgrind" >&2; return 1; }
}

measure() {
  local index="$1" sheet="$2" folder="$work/$1"
  mkdir -p "$folder"
  # One run for each: callgrind loses count of where it collects when told of both at once.
  # Only what these functions do is counted, and each dump starts the count again: a dump after
  # one holds its cost alone.
  local open='*CssStyleSheet12::open()' save=(--toggle-collect="$saved" --dump-after="$saved")
  # Before the document printed its header and statements into one text, it printed the statements
  # and then copied them behind the header.
  [[ -n $saved_text ]] || save+=(--toggle-collect='*CssStyleSheet::convertToText*')
  callgrind "$folder/open" --toggle-collect="$open" --dump-after="$open" \
    "$program" "$sheet" && callgrind "$folder/save" "${save[@]}" "$program" "$sheet" ||
    { echo "$sheet: the benchmark failed" >&2; return 1; }
  local bytes opens saves
  bytes=$(stat -c %s "$sheet")
  opens=$(dumped "$folder/open" 'CssStyleSheet12::open()' | tail -n +2 | sort -n | head -1)
  saves=$(dumped "$folder/save" "${saved//\*/}" | sort -n | head -1)
  [[ -n "$opens" && -n "$saves" ]] || { echo "$sheet: no dumps of an opening and a save" >&2; return 1; }
  awk -v name="$(basename "$sheet")" -v bytes="$bytes" -v open="$opens" -v save="$saves" \
    'BEGIN { printf "%-24s %10d %10.1f %10.1f\n", name, bytes, open / bytes, save / bytes }' >"$folder/row"
}

jobs="${JOBS:-1}"
index=0
for sheet in "${sheets[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
  measure "$index" "$sheet" &
  index=$((index + 1))
done
wait

printf "%-24s %10s %10s %10s\n" "sheet" "bytes" "open Ir/B" "save Ir/B"
status=0
for ((i = 0; i < index; i++)); do
  if [[ -f "$work/$i/row" ]]; then cat "$work/$i/row"; else status=1; fi
done
exit $status
