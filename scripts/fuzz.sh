#!/usr/bin/env bash
# Runs a fuzzing campaign against one of the program's file readers.
#   bash scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   e.g. bash scripts/fuzz.sh jpeg 600      bash scripts/fuzz.sh icon 3600 -runs=1000000
# TARGET is jpeg, bmp, icon, question_colors, start_key or sound. The target is built with clang,
# libFuzzer, AddressSanitizer and UBSan in build-fuzz (preset "fuzz") and starts from its corpus
# tests/fuzz/TARGET with the dictionary tests/fuzz/TARGET.dict. Afterwards the inputs that reach
# code the corpus did not are merged into tests/fuzz/TARGET; an input that crashes is left in
# build-fuzz/findings/TARGET and belongs in the corpus once its fault is fixed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if [[ $# -lt 2 ]]; then
  sed -n '2,10p' "${BASH_SOURCE[0]}" | cut -c3- >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
corpus=tests/fuzz/$target
[[ -d $corpus ]] || { echo "no fuzz target $target: no folder $corpus" >&2; exit 2; }

bash scripts/setup.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target"

program=build-fuzz/tests/fuzz/fuzz_$target
campaign=build-fuzz/campaign/$target
findings=build-fuzz/findings/$target
log=build-fuzz/campaign/$target.log
rm -rf "$campaign"
mkdir -p "$campaign" "$findings"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer-leaks.supp:print_suppressions=0

# An input taking 30 seconds counts as a hang: the targets leave out the pictures that take
# long by their size alone.
status=0
"$program" -dict="$corpus.dict" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$@" "$campaign" "$corpus" 2>&1 | tee "$log" || status=$?

# Keeps only what widens the corpus's coverage, so the folder stays small.
"$program" -merge=1 -timeout=30 "$corpus" "$campaign" 2>&1 | grep -E '^MERGE-OUTER' || true

echo "== $target"
grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" || true
grep -E ' (cov|ft): ' "$log" | tail -n 1 || true
ls "$findings" | sed 's/^/finding: /'
exit "$status"
