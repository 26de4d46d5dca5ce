#!/usr/bin/env bash
# Configures and builds Vellicor, its tests and its benchmarks in build/. Arguments are passed to
# the configuration (for example -DVELLICOR_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${VELLICOR_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${VELLICOR_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
