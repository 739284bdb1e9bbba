#!/usr/bin/env bash
# Speed and memory of a whole two-species run of Quorlin at transcriptome scale.
#
# Usage: bench/whole_run.sh [-b QUORLIN_BINARY] [-r REFERENCE_BINARY] [-k] [-i FILE]... [SIZES_IN_MB...]
#   -b  the binary to measure (default: built here, Release, in build-wholerun)
#   -r  a binary to compare with: it runs on the same files, and every result
#       file and the standard output (without the two time lines) must be equal
#   -k  keep the work directory (its path is printed)
#   -i  measure this alignment file (repeatable); its species are SpeciesA and
#       SpeciesB unless INGROUP=NAME and OUTGROUP=NAME say otherwise
#   sizes default to 30 and 300 (MB) when no -i is given. For each size
#   bench/make_alignment.py writes an alignment (10 ingroup and 2 outgroup
#   individuals, its fixed default seed: the same file every time).
#   BENCH_DATA=DIR reuses or keeps these alignments there (alignment_<size>.fa);
#   otherwise they are written into the temporary work directory.
#
# For each input it times Bio++'s bare FASTA read of it (bare_fasta_read:
# name check off, the tool's nucleic alphabet) and a whole run with the
# ingroup and outgroup and otherwise default options, and prints the
# record and contig counts and the bytes of the input, the elapsed times, the
# peak resident memory (/usr/bin/time -v), the time of the run against the
# bare read, and the time ratio of the last input to the first. Times are
# wall-clock seconds of one run each, on a machine that should be otherwise
# idle. Not a test: CI does not run it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/common.sh"
ingroup=${INGROUP:-SpeciesA}
outgroup=${OUTGROUP:-SpeciesB}

binary=
reference=
keep=0
inputs=()
while getopts "b:r:ki:" option; do
  case $option in
    b) binary=$(readlink -f "$OPTARG") ;;
    r) reference=$(readlink -f "$OPTARG") ;;
    k) keep=1 ;;
    i) inputs+=("$(input_path "$OPTARG")") ;;
    *) sed -n '2,15p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
inputs+=("$@")
if [ ${#inputs[@]} -eq 0 ]; then inputs=(30 300); fi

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

data=${BENCH_DATA:-$work}
mkdir -p "$data"

# Runs a Quorlin binary in DIR on the alignment linked there as input.fa.
run_quorlin() {
  local bin=$1 dir=$2
  (cd "$dir" && /usr/bin/time -v "$bin" -alignment_file=input.fa -ingroup="$ingroup" \
      -outgroup="$outgroup" > run.out 2> time.err) \
    || { echo "the run in $dir failed:"; tail -5 "$dir/time.err"; exit 1; }
  grep -v -e '^Start time: ' -e '^Stop time: ' "$dir/run.out" > "$dir/run.filtered.out"
}

status=0
labels=()
run_times=()
byte_counts=()
printf '%-14s %-9s %-8s %-11s %-9s %-9s %-9s %-12s %s\n' input records contigs bytes \
  bare_s run_s run/bare peak_RSS_MB same_results
for index in "${!inputs[@]}"; do
  file=$(input_file "${inputs[$index]}" "$data")
  cat "$file" > /dev/null  # the page cache is warm for both timings

  /usr/bin/time -v "$bare" "$file" > "$work/bare_$index.out" 2> "$work/bare_$index.err"
  bare_s=$(elapsed_seconds "$work/bare_$index.err")

  dir="$work/run_$index"
  mkdir -p "$dir"
  ln -sf "$file" "$dir/input.fa"
  run_quorlin "$binary" "$dir"
  run_s=$(elapsed_seconds "$dir/time.err")

  same=-
  if [ -n "$reference" ]; then
    refdir="$work/reference_$index"
    mkdir -p "$refdir"
    ln -sf "$file" "$refdir/input.fa"
    run_quorlin "$reference" "$refdir"
    same=yes
    for result in "$refdir"/input.SFS* "$refdir/run.filtered.out"; do
      if ! cmp -s "$result" "$dir/$(basename "$result")"; then
        same=NO
        echo "differs: $(basename "$result")" >&2
      fi
    done
    for result in "$dir"/input.SFS*; do
      [ -e "$refdir/$(basename "$result")" ] || { same=NO; echo "extra: $(basename "$result")" >&2; }
    done
    [ $same = yes ] || status=1
  fi
  labels+=("$(input_label "${inputs[$index]}")")
  run_times+=("$run_s")
  byte_counts+=("$(stat -c %s "$file")")
  printf '%-14s %-9s %-8s %-11s %-9.2f %-9.2f %-9.2f %-12d %s\n' "${labels[-1]}" \
    "$(loaded_records "$dir/run.out")" "$(loaded_contigs "$dir/run.out")" "${byte_counts[-1]}" \
    "$bare_s" "$run_s" "$(echo "$run_s / $bare_s" | bc -l)" "$(peak_mb "$dir/time.err")" "$same"
done

if [ ${#inputs[@]} -ge 2 ]; then
  printf 'time ratio %s / %s: %.2f (size ratio %.2f)\n' "${labels[-1]}" "${labels[0]}" \
    "$(echo "${run_times[-1]} / ${run_times[0]}" | bc -l)" \
    "$(echo "${byte_counts[-1]} / ${byte_counts[0]}" | bc -l)"
fi
exit $status
