#!/usr/bin/env bash
# Installs what is missing, builds Pixen and runs every test: core unit tests, window tests
# under Qt's offscreen platform, and journeys through the real program under Xvfb.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
