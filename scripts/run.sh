#!/usr/bin/env bash
# Sets up, builds and starts Vellicor, opening the style sheet given, if any.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
exec "${VELLICOR_BUILD_DIR:-build}/src/vellicor" "$@"
