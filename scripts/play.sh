#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"  # sets ROOT, or stops in a folder the build cannot take

install_missing_packages
configure_and_build "$ROOT/out/play" -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF -DQV_SANITIZE=OFF
exec "$ROOT/out/play/game/quorvane"
