#!/usr/bin/env bash
# Runs check_floors.sh on a few small trees of its own: a sound tree passes,
# and an include that runs up, one between two folders of a floor, one of a
# backend from outside app/ and one of a folder on no floor each fail with
# the file, the line and the include. Exits non-zero when the check misses.
#
# Every case runs twice: once in a git checkout, where the check reads the
# files git tracks, and once in a tree without .git, as a source archive or a
# release download unpacks, where it walks the tree. In the second run a
# git that only fails stands first on PATH, so the check is seen to need no
# git there. The trees lie under a folder named "my games", since people
# keep their games in folders with spaces in their names. A few more cases
# cover what only the walk meets: build folders and hidden folders inside
# the tree, and a tree unpacked inside some other git repository. On a
# machine without git the checkout cases are skipped and the rest still run.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
TREES="$WORK/my games"
mkdir -p "$TREES"

# A git that only fails, put first on PATH when the check runs in a tree
# without .git.
FAILING_GIT="$WORK/failing git"
mkdir -p "$FAILING_GIT"
printf '#!/bin/sh\necho "git: not to be called here" >&2\nexit 1\n' >"$FAILING_GIT/git"
chmod +x "$FAILING_GIT/git"

have_git=0
# A git that is there but cannot run counts as none.
if git --version >/dev/null 2>&1; then have_git=1; fi

failures=0
# Where the trees are made and how the check runs in them:
#   git     each tree is a git checkout;
#   plain   no .git, and the failing git first on PATH;
#   inside  no .git of their own, in a folder that is a git repository,
#           with the real git on PATH.
MODE=""
out=""        # what the last check printed
sound=""      # the sound tree's summary
git_sound=""  # the same in a git checkout

# make_tree NAME: a fresh tree of a few folders, each file including the
# folder below it the way the game's sources do; a git checkout in the git
# run.
make_tree() {
  local dir="$TREES/$MODE/$1"
  mkdir -p "$dir/scripts" "$dir/ship" "$dir/flight" "$dir/events/scripts" "$dir/tests" "$dir/platform/sdl" "$dir/app"
  cp "$HERE/check_floors.sh" "$dir/scripts/"
  printf '#pragma once\n#include "state/game.h"\n' >"$dir/ship/energy.h"
  printf '#include "ship/energy.h"\n#include <vector>\n#include "local.h"\n' >"$dir/flight/run_loop.cpp"
  printf '#include "events/event_loop.h"\n#include "ship/energy.h"\n' >"$dir/events/scripts/script_01.cpp"
  printf '#include "flight/run_loop.h"\n' >"$dir/tests/anything_test.cpp"
  printf '#include "platform/platform.h"\n' >"$dir/platform/sdl/sdl_platform.h"
  printf '#include "platform/sdl/sdl_platform.h"\n#include "flight/run_loop.h"\n' >"$dir/app/main.cpp"
  if [ "$MODE" = git ]; then git -C "$dir" init -q; fi
  echo "$dir"
}

# check DIR CASE STATUS TEXT: the check in tree DIR, run from elsewhere,
# exits with STATUS and prints TEXT.
check() {
  local dir="$1" name="$2" want="$3" text="$4" status=0
  if [ "$MODE" != plain ]; then
    out="$(cd / && bash "$dir/scripts/check_floors.sh" 2>&1)" || status=$?
  else
    out="$(cd / && PATH="$FAILING_GIT:$PATH" bash "$dir/scripts/check_floors.sh" 2>&1)" || status=$?
  fi
  if [ "$status" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL $name ($MODE): wanted exit $want and \"$text\", got exit $status:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

# expect NAME STATUS TEXT: the check in tree NAME, with all its files added
# to git in a checkout, exits with STATUS and prints TEXT.
expect() {
  local dir="$TREES/$MODE/$1"
  if [ "$MODE" = git ]; then git -C "$dir" add -A; fi
  check "$dir" "$1" "$2" "$3"
}

# The cases both runs share. Leaves the sound tree's summary in $sound.
common_cases() {
  make_tree sound >/dev/null
  expect sound 0 "check_floors: 7 includes in 5 files keep to the"
  sound="$out"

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

  # A file whose name has a space in it is read and named whole.
  spaced="$(make_tree spaced)"
  printf '#pragma once\n#include "flight/run_loop.h"\n' >"$spaced/ship/old energy.h"
  expect spaced 1 'ship/old energy.h:2: #include "flight/run_loop.h"'
}

if [ "$have_git" -eq 1 ]; then
  MODE=git
  common_cases

  # In a checkout only tracked files count: a stray file never added to git
  # is not read.
  untracked="$(make_tree untracked)"
  git -C "$untracked" add -A
  printf '#include "app/main.h"\n' >"$untracked/ship/stray.cpp"
  check "$untracked" untracked 0 "$sound"
  git_sound="$sound"
else
  echo "check_floors_test: git is not installed, so the cases in a git checkout are skipped; they run below in trees without .git"
fi

MODE=plain
common_cases

# Both ways of finding the sources give the same summary.
if [ "$have_git" -eq 1 ] && [ "$sound" != "$git_sound" ]; then
  echo "FAIL sound: \"$git_sound\" in a git checkout but \"$sound\" without .git"
  failures=$((failures + 1))
fi

# Build folders and hidden folders inside a tree without .git are left out:
# their sources would break the floors, yet the summary is the sound tree's.
stray="$(make_tree stray)"
mkdir -p "$stray/out/release" "$stray/build/CMakeFiles/3.25.1/CompilerIdCXX" "$stray/build/app_autogen" \
  "$stray/.git" "$stray/.cache/clangd" "$stray/ship/.hidden"
printf '#include "app/main.h"\n' >"$stray/out/release/stray.cpp"
printf '#include "app/main.h"\n' >"$stray/build/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp"
printf '#include "app/main.h"\n' >"$stray/build/app_autogen/mocs_compilation.cpp"
printf '# a CMake build lives here\n' >"$stray/build/CMakeCache.txt"
printf '#include "app/main.h"\n' >"$stray/.git/stray.cpp"
printf '#include "app/main.h"\n' >"$stray/.cache/clangd/stray.cpp"
printf '#include "app/main.h"\n' >"$stray/ship/.hidden/stray.cpp"
expect stray 0 "$sound"

# A CMake build made in the tree's top leaves CMakeCache.txt there and
# CMakeFiles/ folders about: those are left out, the sources are not.
insource="$(make_tree insource)"
mkdir -p "$insource/CMakeFiles/3.25.1/CompilerIdCXX" "$insource/ship/CMakeFiles/ship.dir"
printf '# a CMake build lives here\n' >"$insource/CMakeCache.txt"
printf '#include "app/main.h"\n' >"$insource/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp"
printf '#include "app/main.h"\n' >"$insource/ship/CMakeFiles/ship.dir/stray.cpp"
expect insource 0 "$sound"

# A tree without .git unpacked inside another git repository is walked, not
# read from that repository's list: the repository tracks the sound files,
# yet a file it does not track, whose include runs up, is still read.
if [ "$have_git" -eq 1 ]; then
  MODE=inside
  mkdir -p "$TREES/inside"
  git -C "$TREES/inside" init -q
  inner="$(make_tree "unpacked tree")"
  git -C "$TREES/inside" add -A
  printf '#pragma once\n#include "flight/run_loop.h"\n' >"$inner/ship/untracked.h"
  check "$inner" inner 1 'ship/untracked.h:2: #include "flight/run_loop.h"'
  rm "$inner/ship/untracked.h"
  check "$inner" inner 0 "$sound"
else
  echo "check_floors_test: git is not installed, so the case of a tree inside another git repository is skipped"
fi

if [ "$failures" -ne 0 ]; then
  echo "check_floors_test: $failures case(s) failed"
  exit 1
fi
if [ "$have_git" -eq 1 ]; then
  echo "check_floors_test: the check passes a sound tree and catches each fault, in a git checkout and in a tree without .git"
else
  echo "check_floors_test: the check passes a sound tree and catches each fault in a tree without .git (git is not installed)"
fi
