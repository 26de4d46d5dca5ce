#!/usr/bin/env bash
# Sets up, checks the format and which way the layers include, builds without warnings and runs
# every test of Vellicor.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/format.sh --check
./scripts/check_layers.sh
./scripts/build.sh -DVELLICOR_WARNINGS_AS_ERRORS=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${VELLICOR_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" "$@"
