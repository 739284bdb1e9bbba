# Helpers of the benchmark scripts, sourced by them (not run alone).
# An input is either a size in MB, for which bench/make_alignment.py writes an
# alignment (the same bytes every time), or the absolute path of a user's file.

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The absolute path of the file given with -i, after checking it can be read.
input_path() {
  [ -f "$1" ] && [ -r "$1" ] || { echo "cannot read the alignment file $1" >&2; exit 2; }
  readlink -f "$1"
}

# Prints the file of input ENTRY; for a size, writes DIR/alignment_<size>.fa
# first unless it is already there (a half-written one is never left behind).
input_file() {
  local entry=$1 dir=$2
  if [[ $entry == /* ]]; then echo "$entry"; return; fi
  local file="$dir/alignment_$entry.fa"
  if [ ! -s "$file" ]; then
    python3 "$bench_dir/make_alignment.py" "$entry" -o "$file.part" && mv "$file.part" "$file"
  fi
  echo "$file"
}

# The name of input ENTRY in the printed tables: 30MB, or the file's name.
input_label() {
  if [[ $1 == /* ]]; then basename "$1"; else echo "${1}MB"; fi
}

# Seconds from the "Elapsed (wall clock)" line of a /usr/bin/time -v report.
elapsed_seconds() {
  sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$1" |
    awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }'
}

# Peak resident memory in MB from a /usr/bin/time -v report.
peak_mb() { echo $(( $(sed -n 's/.*Maximum resident set size (kbytes): //p' "$1") / 1024 )); }

# The record and contig counts that Quorlin printed in its standard output.
loaded_records() { sed -n 's/.*Initial number of sequences: //p' "$1"; }
loaded_contigs() { sed -n 's/.*Initial number of datasets\/contigs: //p' "$1"; }
