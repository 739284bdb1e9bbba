#!/usr/bin/env bash
# Loading speed and memory of Quorlin on large alignments.
# Usage: bench/loading.sh [-i FILE]... [QUORLIN_BINARY] [SIZES_IN_MB...]
#   -i  measure this alignment file (repeatable)
#   sizes default to 100 and 300 (MB) when no -i is given; for each size
#   bench/make_alignment.py writes an alignment (its fixed default seed: the
#   same file every time) into a temporary directory, removed after its run.
# Builds the binary in build-bench (Release) when none is given. For each input
# it times `cat FILE > /dev/null` (the cost of reading the bytes alone) and a run
# of Quorlin whose ingroup name matches no sequence, so that the run ends right
# after loading (cleaning drops every contig at once); it prints the record and
# contig counts and the bytes of the input, the elapsed times and the peak
# memory of the run. Not a test: CI does not run it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/common.sh"
inputs=()
while getopts "i:" option; do
  case $option in
    i) inputs+=("$(input_path "$OPTARG")") ;;
    *) sed -n '2,7p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
binary=${1:-}
if [ -z "$binary" ]; then
  binary="$root/build-bench/Quorlin"
  bash "$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DQUORLIN_TESTS=OFF
fi
binary=$(readlink -f "$binary")
shift || true
inputs+=("$@")
if [ ${#inputs[@]} -eq 0 ]; then inputs=(100 300); fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-14s %-9s %-8s %-11s %-8s %-8s %-8s %-12s\n' \
  input records contigs bytes cat_s load_s MB/s peak_RSS_MB
for entry in "${inputs[@]}"; do
  file=$(input_file "$entry" "$work")
  cat "$file" > /dev/null  # warm the page cache, as for the run below
  start=$(date +%s.%N)
  cat "$file" > /dev/null
  cat_s=$(echo "$(date +%s.%N) - $start" | bc)
  (cd "$work" && /usr/bin/time -v "$binary" -alignment_file="$file" -ingroup=NoSuchSpecies \
      > "$work/run.out" 2> "$work/run.err") || true
  grep -q 'Initial number of datasets/contigs' "$work/run.out" \
    || { echo "the run did not finish loading:"; tail -5 "$work/run.err"; exit 1; }
  load_s=$(elapsed_seconds "$work/run.err")
  bytes=$(stat -c %s "$file")
  printf '%-14s %-9s %-8s %-11s %-8.3f %-8.2f %-8.1f %-12d\n' "$(input_label "$entry")" \
    "$(loaded_records "$work/run.out")" "$(loaded_contigs "$work/run.out")" "$bytes" \
    "$cat_s" "$load_s" "$(echo "$bytes / 1000000 / $load_s" | bc -l)" "$(peak_mb "$work/run.err")"
  if [ "$file" != "$entry" ]; then rm -f "$file"; fi
done
