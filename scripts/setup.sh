#!/usr/bin/env bash
# Set-up shared by play.sh and test.sh: installs the Debian 12 packages the
# build needs (only when some are missing), then configures and builds.
#
#   scripts/setup.sh [BUILD_DIR [CMAKE_OPTION...]]
#
# Without arguments it builds the game into out/play. Whether run or
# sourced, it first stops, before anything is installed or written, when
# the tree lies in a folder whose path the build cannot take.
set -euo pipefail

# The tree's top, whole even when its folder's name ends in a line break,
# which $(...) would cut off.
ROOT="$(CDPATH='' cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd && echo .)"
ROOT="${ROOT%$'\n.'}"
bash "$ROOT/scripts/check_folder_name.sh" "$ROOT" || exit 1

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libfreetype-dev fonts-dejavu-core
  libgtest-dev libbenchmark-dev
)

install_missing_packages() {
  local missing=() pkg
  for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure_and_build BUILD_DIR [CMAKE_OPTION...]
configure_and_build() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
    cmake --build "$dir" -j"$(nproc)"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  install_missing_packages
  configure_and_build "${1:-$ROOT/out/play}" "${@:2}"
fi
