#!/usr/bin/env bash
# Installs what Quorlin needs to build and test, from Debian's packages, when
# something is missing. Run as root (or with sudo available).
set -euo pipefail
packages=(libbpp-core-dev libbpp-seq-dev libbpp-popgen-dev cmake g++ libgtest-dev python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y "${missing[@]}"
