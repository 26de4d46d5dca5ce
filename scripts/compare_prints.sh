#!/usr/bin/env bash
# Checks that a change leaves what the program prints byte for byte as it was: record the prints
# before the change, and compare with them after it.
#
#   scripts/compare_prints.sh record FOLDER [file-or-folder ...]
#   scripts/compare_prints.sh compare FOLDER [--ignoring-line-ends]
#
# Each style sheet (and HTML document) is opened and saved by the round-trip benchmark; its saved
# copy, its exit status and its messages are kept in FOLDER. Without files it takes the style
# sheets and HTML documents of tests/fixtures and fuzz/seeds, build-fuzz/corpus when there is one,
# every .css file under $VELLICOR_SHEETS_DIR (/tmp/vellicor-sheets, where
# scripts/callgrind_round_trip.sh puts the npm packages' sheets), and pieces of those cut at
# random places, where strings, comments and blocks are left open. The inputs are kept in FOLDER,
# so that the comparison opens exactly what was recorded. JOBS=n runs n at once.
#
# A saved style sheet keeps the line ends its file was read with. --ignoring-line-ends takes every
# line end (CR LF, a lone CR, LF) for one LF in both prints: those that differ in nothing else are
# counted apart, so that prints recorded before a change of the line ends written show that change
# and nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."
built="${VELLICOR_BUILD_DIR:-build}/bench/vellicor_round_trip"
[[ -x "$built" ]] || { echo "no $built: build the benchmark first" >&2; exit 1; }
[[ $# -ge 2 && ($1 == record || $1 == compare) ]] || { sed -n '5,6p' "$0" >&2; exit 2; }
mode="$1"
folder="$(realpath -m "$2")"
shift 2
ignoring_line_ends=false
if [[ $mode == compare && $# -gt 0 ]]; then
  [[ $# -eq 1 && $1 == --ignoring-line-ends ]] || { sed -n '5,6p' "$0" >&2; exit 2; }
  ignoring_line_ends=true
fi
jobs="${JOBS:-4}"
# A copy, so that a build while the prints are made changes none of them.
program="$(mktemp)"
cp "$built" "$program"
chmod +x "$program"

# Prints input number $1 of the list into folder $2.
print_one() {
  local n="$1" into="$2" input
  input="$(sed -n "${n}p" "$folder/inputs")"
  local status=0
  VELLICOR_ROUND_TRIP_RUNS=1 "$program" "$input" "$into/$n.css" >/dev/null 2>"$into/$n.messages" || status=$?
  echo "$status" >"$into/$n.status"
}
export -f print_one
export program folder

if [[ $mode == record ]]; then
  trap 'rm -f "$program"' EXIT
  rm -rf "$folder"
  mkdir -p "$folder/pieces" "$folder/prints"
  roots=("$@")
  if [[ ${#roots[@]} -eq 0 ]]; then
    roots=(tests/fixtures fuzz/seeds)
    [[ -d build-fuzz/corpus ]] && roots+=(build-fuzz/corpus)
    [[ -d "${VELLICOR_SHEETS_DIR:-/tmp/vellicor-sheets}" ]] && roots+=("${VELLICOR_SHEETS_DIR:-/tmp/vellicor-sheets}")
  fi
  find "${roots[@]}" -type f \( -iname '*.css' -o -iname '*.htm' -o -iname '*.html' -o -path '*corpus/*' \) \
    -exec realpath {} + | sort >"$folder/whole"
  # Pieces of the larger files, each from a random place and of a random length.
  RANDOM=18
  piece=0
  while read -r file; do
    size=$(stat -c %s "$file")
    ((size > 20000)) || continue
    for ((k = 0; k < 16; k++)); do
      start=$(((RANDOM * 32768 + RANDOM) % size))
      length=$((RANDOM % 4000 + 1))
      # head stops reading early, which tail is told by a broken pipe.
      { tail -c +$((start + 1)) "$file" || true; } | head -c "$length" >"$folder/pieces/$piece.css"
      piece=$((piece + 1))
    done
  done <"$folder/whole"
  { cat "$folder/whole"; find "$folder/pieces" -type f | sort -V; } >"$folder/inputs"
  seq 1 "$(wc -l <"$folder/inputs")" | xargs -P "$jobs" -I{} bash -c 'print_one {} "$folder/prints"'
  echo "recorded the prints of $(wc -l <"$folder/inputs") inputs in $folder"
  exit 0
fi

[[ -f "$folder/inputs" ]] || { echo "nothing recorded in $folder" >&2; exit 2; }
now="$(mktemp -d)"
trap 'rm -rf "$now" "$program"' EXIT
seq 1 "$(wc -l <"$folder/inputs")" | xargs -P "$jobs" -I{} bash -c "print_one {} '$now'"
# The text with every line end an LF.
one_line_end() { perl -0777 -pe 's/\r\n?/\n/g' "$1" 2>/dev/null; }
differing=0
line_ends_only=0
while read -r print; do
  n="$(basename "$print")"
  if $ignoring_line_ends && [[ -f "$folder/prints/$n" && -f "$now/$n" ]] &&
    cmp -s <(one_line_end "$folder/prints/$n") <(one_line_end "$now/$n"); then
    line_ends_only=$((line_ends_only + 1))
    continue
  fi
  echo "differs: $(sed -n "${n%%.*}p" "$folder/inputs") (${n#*.})"
  differing=$((differing + 1))
done < <(diff -rq "$folder/prints" "$now" | sed -n 's/^Files .* and \(.*\) differ$/\1/p; s/^Only in \(.*\): \(.*\)$/\1\/\2/p')
if ((differing)); then
  echo "$differing prints differ"
  exit 1
fi
if $ignoring_line_ends; then
  echo "all $(wc -l <"$folder/inputs") prints are the same but for the line ends of $line_ends_only"
  exit 0
fi
echo "all $(wc -l <"$folder/inputs") prints are the same"
