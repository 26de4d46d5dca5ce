#!/usr/bin/env bash
# Builds the fuzz entry point with clang, libFuzzer and the sanitizers in build-fuzz/, and runs it
# for the given number of seconds (60 unless told), starting from the style sheets and HTML
# documents under tests/fixtures and the seeds in fuzz/seeds, with the words of fuzz/css.dict to put
# in. What it learns stays in build-fuzz/corpus for the next run; an input that fails is written to
# build-fuzz/ as crash-*.
#
#   scripts/fuzz.sh [seconds] [more libFuzzer options, e.g. -jobs=4 -workers=4]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build_dir="${VELLICOR_FUZZ_BUILD_DIR:-build-fuzz}"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="${CXX:-clang++-14}" \
  -DVELLICOR_FUZZ=ON -DVELLICOR_BUILD_TESTS=OFF -DVELLICOR_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build_dir" --target vellicor_round_trip_fuzzer --parallel "${VELLICOR_FUZZ_BUILD_JOBS:-4}"

seeds="$build_dir/seeds"
rm -rf "$seeds"
mkdir -p "$seeds" "$build_dir/corpus"
find tests/fixtures fuzz/seeds -type f \( -iname '*.css' -o -iname '*.htm' -o -iname '*.html' -o -iname '*.txt' \) \
  -exec cp -t "$seeds" {} +

dictionary="$PWD/fuzz/css.dict"
cd "$build_dir"
# Recording every allocation's stack is most of AddressSanitizer's cost here; a find is run again
# on its own, with the stacks, to be examined.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0}"
exec ./fuzz/vellicor_round_trip_fuzzer -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -dict="$dictionary" -artifact_prefix=./ "$@" corpus seeds
