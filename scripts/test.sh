#!/usr/bin/env bash
# Installs what is missing, builds Pixen and runs every test: core unit tests, window tests
# under Qt's offscreen platform, and journeys through the real program under Xvfb.
#   bash scripts/test.sh        the optimised build
#   bash scripts/test.sh ci     the same, every warning an error (-Werror -Wshadow), as CI builds it
#   bash scripts/test.sh asan   the same suite built with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=${1:-default}
bash scripts/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
