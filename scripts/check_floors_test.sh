#!/usr/bin/env bash
# Runs check_floors.sh on a few small trees of its own: a sound tree passes,
# and an include that runs up, one between two folders of a floor, one of a
# backend from outside app/ and one of a folder on no floor each fail with
# the file, the line and the include. Exits non-zero when the check misses.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

failures=0

# make_tree NAME: a fresh checkout of a few folders, each file including the
# folder below it the way the game's sources do.
make_tree() {
  local dir="$WORK/$1"
  mkdir -p "$dir/scripts" "$dir/ship" "$dir/flight" "$dir/events/scripts" "$dir/tests" "$dir/platform/sdl" "$dir/app"
  cp "$HERE/check_floors.sh" "$dir/scripts/"
  printf '#pragma once\n#include "state/game.h"\n' >"$dir/ship/energy.h"
  printf '#include "ship/energy.h"\n#include <vector>\n#include "local.h"\n' >"$dir/flight/run_loop.cpp"
  printf '#include "events/event_loop.h"\n#include "ship/energy.h"\n' >"$dir/events/scripts/script_01.cpp"
  printf '#include "flight/run_loop.h"\n' >"$dir/tests/anything_test.cpp"
  printf '#include "platform/platform.h"\n' >"$dir/platform/sdl/sdl_platform.h"
  printf '#include "platform/sdl/sdl_platform.h"\n#include "flight/run_loop.h"\n' >"$dir/app/main.cpp"
  git -C "$dir" init -q
  echo "$dir"
}

# expect NAME STATUS TEXT: the check in tree NAME exits with STATUS and
# prints TEXT.
expect() {
  local dir="$WORK/$1" want="$2" text="$3" out status=0
  git -C "$dir" add -A
  out="$(cd / && bash "$dir/scripts/check_floors.sh" 2>&1)" || status=$?
  if [ "$status" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL $1: wanted exit $want and \"$text\", got exit $status:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

make_tree sound >/dev/null
expect sound 0 "check_floors: 7 includes in 5 files keep to the"

up="$(make_tree up)"
printf '#pragma once\n#include "state/game.h"\n#include "flight/run_loop.h"\n' >"$up/ship/energy.h"
expect up 1 'ship/energy.h:3: #include "flight/run_loop.h"'

side="$(make_tree side)"
printf '#include "station/arrival.h"\n' >>"$side/events/scripts/script_01.cpp"
expect side 1 'events/scripts/script_01.cpp:3: #include "station/arrival.h"'

backend="$(make_tree backend)"
printf '#include "platform/sdl/sdl_platform.h"\n' >>"$backend/flight/run_loop.cpp"
expect backend 1 'flight/run_loop.cpp:4: #include "platform/sdl/sdl_platform.h"'

nowhere="$(make_tree nowhere)"
printf '#include "tests/anything.h"\n' >>"$nowhere/flight/run_loop.cpp"
expect nowhere 1 'flight/run_loop.cpp:4: #include "tests/anything.h"'

if [ "$failures" -ne 0 ]; then
  echo "check_floors_test: $failures case(s) failed"
  exit 1
fi
echo "check_floors_test: the check passes a sound tree and catches each fault"
