#!/usr/bin/env bash
# Fuzzes the real Quorlin code with AFL++ on two targets at once, each on a core
# of its own, and reports the crashes and hangs found (signals only: Quorlin's
# own exit statuses are not crashes).
#
#   fuzz/run.sh [ALIGNMENT_MINUTES] [CMDLINE_MINUTES] [OUT_DIR]
#
#   alignment  the input file: Quorlin -alignment_file=@@ with fixed options
#   cmdline    the arguments: the fuzzed file holds one argument per line, run
#              in a working directory that holds aln.fasta and options.txt
#
# Defaults: 20 and 10 minutes, and fuzz-out/ inside the build tree below; the
# output directory is emptied first. The binaries are built with the AFL++
# compiler (afl-clang-fast++) and AddressSanitizer and UndefinedBehavior
# Sanitizer into build-afl/; with FUZZ_SANITIZERS=no they are built without the
# sanitizers into build-afl-nosan/, which runs three to five times as many
# inputs a second but sees only the faults that end in a signal. The Debian
# package afl++ is installed if missing. Not run by CI. A crash or hang found
# is replayed with the same command line (the file in place of @@) and kept as
# an end-to-end case under tests/data/e2e/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
alignment_minutes=${1:-20}
cmdline_minutes=${2:-10}
build="$root/build-afl"
if [ "${FUZZ_SANITIZERS:-yes}" = no ]; then build="$root/build-afl-nosan"; fi
out=${3:-$build/fuzz-out}
mkdir -p "$out"
out=$(cd "$out" && pwd)

if ! command -v afl-fuzz > /dev/null || ! command -v afl-clang-fast++ > /dev/null; then
  apt-get install -y afl++
fi

# -- Build: the Quorlin binary and the command-line harness -----------------
if [ "${FUZZ_SANITIZERS:-yes}" != no ]; then export AFL_USE_ASAN=1 AFL_USE_UBSAN=1; fi
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=0:symbolize=0:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=0
mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORLIN_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=afl-clang-fast++ > "$build/configure.log"
cmake --build "$build" -j4 --target Quorlin > "$build/build.log"
# The harness reads the arguments from the fuzzed file and hands them to
# Quorlin's own entry point, compiled once more with main renamed.
bpp_libs="-lbpp-popgen -lbpp-seq -lbpp-core"
afl-clang-fast++ -std=c++17 -O2 -g -Dmain=quorlin_main \
  -I"$root/application" -I"$root/library" -c "$root/application/main.cpp" \
  -o "$build/quorlin_main.o"
afl-clang-fast++ -std=c++17 -O2 -g "$root/fuzz/argv_from_file.cpp" "$build/quorlin_main.o" \
  "$build/libquorlin_app.a" "$build/libdvk.a" $bpp_libs -o "$build/quorlin_argv"

# -- Run both fuzzers ------------------------------------------------------
rm -rf "$out"
mkdir -p "$out/alignment-work" "$out/cmdline-work"
cp -a "$root/fuzz/cmdline_workdir/." "$out/cmdline-work/"
export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1
# afl-fuzz binds itself to a free core; the pause lets the first one take its
# core before the second one looks for another.
(cd "$out/alignment-work" &&
  exec afl-fuzz -i "$root/fuzz/seeds/alignment" -o "$out/alignment" -x "$root/fuzz/alignment.dict" \
    -m none -t 2000 -V $((alignment_minutes * 60)) -- \
    "$build/Quorlin" -alignment_file=@@ -ingroup=sp1 -outgroup=sp2 -exec_mode=galaxy \
    -gapN_site=1 -gapN_seq=0.5 -tolerance_zone=1 -min_nb_codon=1 -sample_size=4 \
    -remove_frameshift=no -allow_internal_bc=yes -dfea_write_start=0 -dfea_min_NS_SNP=0) \
  > "$out/alignment.log" 2>&1 &
alignment_pid=$!
sleep 5
(cd "$out/cmdline-work" &&
  exec afl-fuzz -i "$root/fuzz/seeds/cmdline" -o "$out/cmdline" -x "$root/fuzz/cmdline.dict" \
    -m none -t 2000 -V $((cmdline_minutes * 60)) -- \
    "$build/quorlin_argv" @@) \
  > "$out/cmdline.log" 2>&1 &
cmdline_pid=$!
echo "Fuzzing: alignment ${alignment_minutes} min (pid $alignment_pid)," \
  "cmdline ${cmdline_minutes} min (pid $cmdline_pid); output in $out"
status=0
wait "$alignment_pid" || status=1
wait "$cmdline_pid" || status=1

# -- Report ----------------------------------------------------------------
found=0
for target in alignment cmdline; do
  stats="$out/$target/default/fuzzer_stats"
  if [ ! -f "$stats" ]; then
    echo "$target: no statistics, see $out/$target.log"
    status=1
    continue
  fi
  field() { sed -n "s/^$1 *: *//p" "$stats"; }
  echo "$target: $(field execs_done) executions in $(( $(field run_time) / 60 )) min," \
    "$(field corpus_count) corpus entries, $(field saved_crashes) crashes, $(field saved_hangs) hangs"
  for f in "$out/$target/default/crashes/"id* "$out/$target/default/hangs/"id*; do
    [ -e "$f" ] || continue
    echo "  $f"
    found=1
  done
done
[ "$found" = 0 ] || status=1
exit $status
