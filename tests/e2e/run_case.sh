#!/usr/bin/env bash
# Runs the real Quorlin binary on one end-to-end case and compares what it does
# with what the case expects.
#
# A case is a folder holding:
#   args              the command-line arguments, one per line (may be absent)
#   input/            files copied into a fresh working directory before the run
#   setup.sh          optional; sourced in the working directory before the run
#   expected/stdout   standard output, without the "Start time: " and "Stop time: " lines
#   expected/stderr   standard error
#   expected/status   the exit status
#   expected/files/   every file the run must leave in the working directory, byte for byte;
#                     any other new file is a failure
set -u
binary=$(readlink -f "$1")
case_dir=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -d "$case_dir/input" ]; then cp -a "$case_dir/input/." "$work/"; fi
args=()
if [ -f "$case_dir/args" ]; then mapfile -t args < "$case_dir/args"; fi

cd "$work" || exit 2
if [ -f "$case_dir/setup.sh" ]; then source "$case_dir/setup.sh"; fi
before=$(find . -mindepth 1 | sort)

"$binary" "${args[@]}" > "$work/.stdout" 2> "$work/.stderr"
status=$?

failed=0
report() { echo "FAIL: $*"; failed=1; }

grep -v -e '^Start time: ' -e '^Stop time: ' "$work/.stdout" > "$work/.stdout.filtered"
expected_status=$(cat "$case_dir/expected/status")
[ "$status" = "$expected_status" ] || report "exit status $status, expected $expected_status"
if ! diff -u "$case_dir/expected/stdout" "$work/.stdout.filtered"; then report "standard output differs"; fi
if ! diff -u "$case_dir/expected/stderr" "$work/.stderr"; then report "standard error differs"; fi

after=$(find . -mindepth 1 ! -name '.stdout*' ! -name '.stderr' | sort)
created=$(comm -13 <(echo "$before") <(echo "$after"))
expected_files=""
if [ -d "$case_dir/expected/files" ]; then
  expected_files=$(cd "$case_dir/expected/files" && find . -mindepth 1 -type f | sort)
fi
if [ "$created" != "$expected_files" ]; then
  report "files created: [$(echo $created)], expected: [$(echo $expected_files)]"
fi
for f in $expected_files; do
  if [ -f "$work/$f" ] && ! cmp -s "$case_dir/expected/files/$f" "$work/$f"; then
    diff -u "$case_dir/expected/files/$f" "$work/$f" | head -40
    report "file $f differs"
  fi
done
exit $failed
