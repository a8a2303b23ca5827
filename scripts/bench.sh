#!/usr/bin/env bash
# Builds the benchmarks in the bench preset's folder (build-bench, configured the first time), runs
# them and prints their tables: each operation beside a baseline of the same run, and the ratio.
#   bash scripts/bench.sh [Google Benchmark flags, e.g. --benchmark_filter=DrawPlane]
# PIXEN_BUILD_DIR names another build folder, which gets the benchmarks turned on.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" bench
if [[ -n "${PIXEN_BUILD_DIR:-}" ]]; then
  build=$PIXEN_BUILD_DIR
  cmake -S "$root" -B "$build" --preset default -DPIXEN_BUILD_BENCHMARKS=ON >/dev/null
else
  build=$root/build-bench
  (cd "$root" && cmake --preset bench >/dev/null)
fi
cmake --build "$build" -j2 --target pixen_core_bench pixen_window_bench pixen_jpeg_peak_memory pixen_sound_bench

# Qt wants a private runtime folder; the window programs get one for the run.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
for program in pixen_core_bench pixen_window_bench; do
  "$build/bench/$program" "$@"
  echo
done
"$build/bench/pixen_jpeg_peak_memory"
echo
bash "$root/bench/with_private_sound_server.sh" "$build/bench/pixen_sound_bench" "$@"
