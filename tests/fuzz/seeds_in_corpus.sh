#!/usr/bin/env bash
# Writes every seed afresh into a scratch folder and expects each in the corpus as it stands, so
# that a change to a seed or to the fixtures it comes from cannot leave the corpus behind.
# Usage: seeds_in_corpus.sh <fuzz_seeds program> <corpus folder (tests/fuzz)>
set -euo pipefail
writer=$1
corpus=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/seeds.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

"$writer" "$scratch"
count=0
for seed in "$scratch"/*/*; do
    name=${seed#"$scratch"/}
    if ! cmp -s "$seed" "$corpus/$name"; then
        echo "FAIL - the corpus lacks the seed $name as it is written now; write the seeds again: $writer $corpus" >&2
        exit 1
    fi
    count=$((count + 1))
done
((count > 0)) || { echo "FAIL - the writer wrote no seed" >&2; exit 1; }
echo "ok - all $count seeds lie in the corpus as they are written"
