#!/usr/bin/env bash
# The long monkey run: random input at the whole program, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (the asan preset's folder, configured first if needed).
#   bash scripts/monkey.sh [SEED] [EVENTS]
# Without a seed one is drawn; EVENTS defaults to 20000. Prints the seed, the events played and
# the checksum of their sequence; the same seed and events replay the same sequence. Add
# --trace after them to print every event as it is played.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"
seed="${1:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
events="${2:-20000}"
shift $(( $# < 2 ? $# : 2 ))

if [[ ! -f "$build/build.ninja" ]]; then
  (cd "$root" && cmake --preset asan)
fi
cmake --build "$build" -j2 --target pixen_monkey

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer-leaks.supp:print_suppressions=0"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
start=$(date +%s)
status=0
"$build/tests/pixen_monkey" --seed "$seed" --events "$events" "$@" || status=$?
echo "monkey: seed $seed, $events events, $(( $(date +%s) - start )) s in all, exit status $status"
exit "$status"
