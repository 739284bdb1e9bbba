#!/usr/bin/env bash
# Loading speed and memory of Quorlin on large generated alignments.
# Usage: bench/loading.sh [QUORLIN_BINARY] [SIZES_IN_MB...]
# Builds the binary in build-bench (Release) when none is given. For each size
# (default 100 and 300 MB) it generates an alignment into a temporary directory,
# times `cat FILE > /dev/null` (the cost of reading the bytes alone) and a run of
# Quorlin whose ingroup name matches no sequence, so that the run ends right after
# loading (cleaning drops every contig at once); it prints the elapsed times and
# the peak memory of the run. Not a test: CI does not run it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-}
if [ -z "$binary" ]; then
  binary="$root/build-bench/Quorlin"
  bash "$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DQUORLIN_TESTS=OFF
fi
binary=$(readlink -f "$binary")
shift || true
sizes=("$@")
if [ ${#sizes[@]} -eq 0 ]; then sizes=(100 300); fi

# The alignment generator (its README describes the files it writes).
generator=${GEN_ALIGNMENT:-$root/../shared/tools/gen_alignment.py}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-8s %-10s %-10s %-10s %-10s %-12s\n' size_MB records cat_s load_s MB/s peak_RSS_MB
for size in "${sizes[@]}"; do
  file="$work/alignment_${size}.fasta"
  python3 "$generator" --size-mb "$size" --seed 11 --out "$file"
  records=$(grep -c '^>' "$file")
  cat "$file" > /dev/null  # warm the page cache, as for the run below
  start=$(date +%s.%N)
  cat "$file" > /dev/null
  cat_s=$(echo "$(date +%s.%N) - $start" | bc)
  (cd "$work" && /usr/bin/time -v "$binary" -alignment_file="$file" -ingroup=NoSuchSpecies \
      > "$work/run.out" 2> "$work/run.err") || true
  grep -q 'Initial number of datasets/contigs' "$work/run.out" \
    || { echo "the run did not finish loading:"; tail -5 "$work/run.err"; exit 1; }
  elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/run.err")
  load_s=$(echo "$elapsed" | awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
  rss_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/run.err")
  bytes=$(stat -c %s "$file")
  printf '%-8s %-10s %-10.3f %-10.2f %-10.1f %-12d\n' "$size" "$records" "$cat_s" "$load_s" \
    "$(echo "$bytes / 1000000 / $load_s" | bc -l)" $((rss_kb / 1024))
  rm -f "$file"
done
