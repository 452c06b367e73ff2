#!/usr/bin/env bash
# Shared set-up of ./play and ./test: install missing Debian packages, configure and build a preset.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages [LIST]: the packages of LIST (default scripts/packages.txt), one a line.
install_missing_packages() {
  local list=${1:-$root/scripts/packages.txt}
  local missing=()
  while read -r pkg; do
    [[ -z $pkg ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
  done <"$list"
  ((${#missing[@]})) || return 0
  echo "laneway: installing ${missing[*]}" >&2
  local apt=(apt-get)
  if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then apt=(sudo apt-get)
    else
      echo "laneway: cannot install packages without root or sudo; please install: ${missing[*]}" >&2
      exit 1
    fi
  fi
  if ! { DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -q &&
         DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"; } >&2; then
    echo "laneway: package installation failed; please install: ${missing[*]}" >&2
    exit 1
  fi
}

build_preset() {
  local preset=$1
  cmake --preset "$preset" -S "$root" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
}
