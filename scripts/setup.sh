#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt, and in the further lists named as
# arguments (bench, fuzz: scripts/bench-packages.txt, scripts/fuzz-packages.txt), that are not
# installed yet. Does nothing when everything is already there.
#   bash scripts/setup.sh [bench] [fuzz]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

lists=("$here/packages.txt")
for extra in "$@"; do
  [[ -f $here/$extra-packages.txt ]] || { echo "no package list $extra-packages.txt" >&2; exit 2; }
  lists+=("$here/$extra-packages.txt")
done
mapfile -t wanted < <(cat "${lists[@]}" | grep -vE '^\s*(#|$)')
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
