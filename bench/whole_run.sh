#!/usr/bin/env bash
# Speed and memory of a whole two-species run of Quorlin at transcriptome scale.
#
# Usage: bench/whole_run.sh [-b QUORLIN_BINARY] [-r REFERENCE_BINARY] [-k] [SIZES_IN_MB...]
#   -b  the binary to measure (default: built here, Release, in build-wholerun)
#   -r  a binary to compare with: it runs on the same files, and every result
#       file and the standard output (without the two time lines) must be equal
#   -k  keep the work directory (its path is printed)
#   sizes default to 30 and 300 (MB). BENCH_DATA=DIR reuses or keeps the
#   generated alignments there (alignment_<size>.fa); otherwise they are
#   generated into the temporary work directory.
#
# For each size it generates an alignment (10 ingroup and 2 outgroup
# individuals, seed 1), times Bio++'s bare FASTA read of it (bare_fasta_read:
# name check off, the tool's nucleic alphabet) and a whole run with
# -ingroup=SpeciesA -outgroup=SpeciesB and default options, and prints the
# elapsed times, the peak resident memory (/usr/bin/time -v), the time of the
# run against the bare read, and the time ratio of the largest to the smallest
# size. Times are wall-clock seconds of one run each, on a machine that should
# be otherwise idle. Not a test: CI does not run it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

binary=
reference=
keep=0
while getopts "b:r:k" option; do
  case $option in
    b) binary=$(readlink -f "$OPTARG") ;;
    r) reference=$(readlink -f "$OPTARG") ;;
    k) keep=1 ;;
    *) sed -n '2,9p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
sizes=("$@")
if [ ${#sizes[@]} -eq 0 ]; then sizes=(30 300); fi

work=$(mktemp -d)
if [ $keep -eq 1 ]; then echo "work directory: $work"; else trap 'rm -rf "$work"' EXIT; fi

build="$root/build-wholerun"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORLIN_TESTS=OFF -DQUORLIN_BENCH=ON \
  > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
targets=(--target bare_fasta_read)
if [ -z "$binary" ]; then targets+=(--target Quorlin); fi
cmake --build "$build" -j "$(nproc)" "${targets[@]}" > "$work/build.log" 2>&1 \
  || { tail -30 "$work/build.log"; exit 1; }
bare="$build/bench/bare_fasta_read"
if [ -z "$binary" ]; then binary="$build/Quorlin"; fi

generator=${GEN_ALIGNMENT:-/work/shared/tools/gen_alignment.py}
data=${BENCH_DATA:-$work}
mkdir -p "$data"

# Seconds from the "Elapsed (wall clock)" line of /usr/bin/time -v.
elapsed_seconds() {
  sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$1" |
    awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }'
}
peak_mb() { echo $(( $(sed -n 's/.*Maximum resident set size (kbytes): //p' "$1") / 1024 )); }

# Runs a Quorlin binary in DIR on the alignment linked there as NAME.fa.
run_quorlin() {
  local bin=$1 dir=$2 name=$3
  (cd "$dir" && /usr/bin/time -v "$bin" -alignment_file="$name.fa" -ingroup=SpeciesA \
      -outgroup=SpeciesB > run.out 2> time.err) \
    || { echo "the run in $dir failed:"; tail -5 "$dir/time.err"; exit 1; }
  grep -v -e '^Start time: ' -e '^Stop time: ' "$dir/run.out" > "$dir/run.filtered.out"
}

status=0
declare -A run_time
printf '%-8s %-9s %-9s %-9s %-12s %s\n' size_MB bare_s run_s run/bare peak_RSS_MB same_results
for size in "${sizes[@]}"; do
  file="$data/alignment_$size.fa"
  if [ ! -s "$file" ]; then
    python3 "$generator" --size-mb "$size" --ingroup-individuals 10 --outgroup-individuals 2 \
      --seed 1 --out "$file"
  fi
  cat "$file" > /dev/null  # the page cache is warm for both timings

  /usr/bin/time -v "$bare" "$file" > "$work/bare_$size.out" 2> "$work/bare_$size.err"
  bare_s=$(elapsed_seconds "$work/bare_$size.err")

  dir="$work/run_$size"
  mkdir -p "$dir"
  ln -sf "$file" "$dir/big$size.fa"
  run_quorlin "$binary" "$dir" "big$size"
  run_s=$(elapsed_seconds "$dir/time.err")
  run_time[$size]=$run_s

  same=-
  if [ -n "$reference" ]; then
    refdir="$work/reference_$size"
    mkdir -p "$refdir"
    ln -sf "$file" "$refdir/big$size.fa"
    run_quorlin "$reference" "$refdir" "big$size"
    same=yes
    for result in "$refdir"/big$size.SFS* "$refdir/run.filtered.out"; do
      if ! cmp -s "$result" "$dir/$(basename "$result")"; then
        same=NO
        echo "differs: $(basename "$result")" >&2
      fi
    done
    for result in "$dir"/big$size.SFS*; do
      [ -e "$refdir/$(basename "$result")" ] || { same=NO; echo "extra: $(basename "$result")" >&2; }
    done
    [ $same = yes ] || status=1
  fi
  printf '%-8s %-9.2f %-9.2f %-9.2f %-12d %s\n' "$size" "$bare_s" "$run_s" \
    "$(echo "$run_s / $bare_s" | bc -l)" "$(peak_mb "$dir/time.err")" "$same"
done

if [ ${#sizes[@]} -ge 2 ]; then
  smallest=${sizes[0]}
  largest=${sizes[${#sizes[@]} - 1]}
  printf 'time ratio %s MB / %s MB: %.2f (size ratio %s)\n' "$largest" "$smallest" \
    "$(echo "${run_time[$largest]} / ${run_time[$smallest]}" | bc -l)" \
    "$(echo "$largest / $smallest" | bc -l | sed 's/\.0*$//')"
fi
exit $status
