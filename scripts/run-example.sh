#!/usr/bin/env bash
# Installs what is missing, builds Quorlin and runs a two-species analysis of the
# bundled example alignment in example-run/, then shows the files it wrote.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release
mkdir -p "$root/example-run"
cd "$root/example-run"
"$root/build/Quorlin" -alignment_file="$root/data/example.fasta" \
  -ingroup=SpeciesA -outgroup=SpeciesB
for f in example.SFS_sum example.SFS example.SFS_DoFE example.SFS_DFEa; do
  echo "==> example-run/$f <=="
  head -n 30 "$f"
done
