#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build and one with AddressSanitizer and UndefinedBehaviorSanitizer.
# Run as root, it also runs the save tests of the normal build as an ordinary
# user. Exits non-zero when any build or test fails. First of all, in a
# folder whose path the build cannot take, it says so and stops without
# writing anything; then it checks that every include keeps to the folders'
# floors, and stops at once if one does not.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"  # sets ROOT, or stops in a folder the build cannot take

echo "=== floors ==="
bash "$ROOT/scripts/check_floors_test.sh"
bash "$ROOT/scripts/check_floors.sh"

# The SDL tests bring their own dummy drivers; these keep any other program
# started by a test off a real screen or sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The sanitizers split their options at spaces and colons: the suppressions
# file's path goes in double quotes, so that a tree in a folder such as
# "it's (R&D)" keeps it. That path holds no double quote: the build refuses
# a folder with one.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=\"$ROOT/scripts/lsan.supp\":print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

install_missing_packages

echo "=== folder names ==="
bash "$ROOT/scripts/check_folder_name_test.sh"

status=0
run_suite() {
  local name="$1" dir="$2"
  shift 2
  echo "=== $name build ==="
  if ! configure_and_build "$dir" "$@"; then
    echo "=== $name build FAILED ==="
    status=1
    return
  fi
  echo "=== $name tests ==="
  # The tests run with /tmp and /dev/shm of their own, where the check is
  # told of every entry they make: each must be a folder named as mkdtemp
  # names one, private wherever the check gets to see its rights, and none
  # may be left.
  if ! "$dir/tools/scratch_check/scratch_check" --keep "$ROOT" -- \
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$(nproc)"; then
    echo "=== $name tests FAILED ==="
    status=1
  fi
}

# Root may read and write where a player may not, so a test of the save
# folder's rights can pass for root alone. Run as root, the test programs
# whose outcome hangs on who runs them run once more as an ordinary user.
UNPRIVILEGED_ID=65534
UNPRIVILEGED_TESTS=(test_game)

as_unprivileged() {
  setpriv --reuid="$UNPRIVILEGED_ID" --regid="$UNPRIVILEGED_ID" --clear-groups -- "$@"
}

# reachable PATH...: the ordinary user may read each of them and all in them.
reachable() {
  local unreadable
  unreadable="$(as_unprivileged find "$@" ! -readable -print -quit 2>&1)" && [ -z "$unreadable" ]
}

run_unprivileged() {
  local dir="$1" name="$2" scratch home tests game data program
  [ "$(id -u)" -eq 0 ] || return 0
  echo "=== $name tests as uid $UNPRIVILEGED_ID ==="
  if ! command -v setpriv >/dev/null; then
    echo "=== setpriv (util-linux) is missing: the tests cannot run as an ordinary user ==="
    status=1
    return
  fi
  tests="$dir/tests" game="$dir/game" data="$ROOT/tests/data"
  for program in "${UNPRIVILEGED_TESTS[@]}"; do
    [ -x "$tests/$program" ] || return 0  # the build failed, and said so
  done
  scratch="$(mktemp -d /tmp/qv-unprivileged.XXXXXX)"
  trap "rm -rf $(printf %q "$scratch")" EXIT  # gone even when the run is broken off
  # The ordinary user passes through to its home and the copy, and may
  # neither list nor write anything else here.
  chmod 0711 "$scratch"
  home="$scratch/home"
  mkdir "$home"
  chown "$UNPRIVILEGED_ID:$UNPRIVILEGED_ID" "$home"
  # A build the ordinary user cannot reach (a tree in root's home, or made
  # under umask 077) lends that user a copy of what the programs read.
  # "$tests" is quoted in the pattern's replacement: bash would put the
  # matched text in place of each "&" of a path such as "R&D" otherwise.
  if ! reachable "$game" "$data" "${UNPRIVILEGED_TESTS[@]/#/"$tests"/}"; then
    echo "(the build is out of the ordinary user's reach: the tests run on a copy)"
    mkdir "$scratch/copy" "$scratch/copy/tests"
    for program in "${UNPRIVILEGED_TESTS[@]}"; do
      cp "$tests/$program" "$scratch/copy/tests/"
    done
    cp -R "$game" "$scratch/copy/game"
    cp -R "$data" "$scratch/copy/data"
    chmod -R a+rX "$scratch/copy"
    tests="$scratch/copy/tests" game="$scratch/copy/game" data="$scratch/copy/data"
  fi
  # The variables are exported, not handed to env(1) as NAME=VALUE words:
  # env would take a program path with a "=" in it for one more variable.
  for program in "${UNPRIVILEGED_TESTS[@]}"; do
    if ! (cd "$home" && export HOME="$home" TMPDIR="$home" QV_TEST_GAME_DIR="$game" QV_TEST_DATA_DIR="$data" &&
      as_unprivileged "$tests/$program" --gtest_brief=1); then
      echo "=== $name tests as uid $UNPRIVILEGED_ID FAILED: $program ==="
      status=1
    fi
  done
  rm -rf "$scratch"
  trap - EXIT
}

run_suite "normal" "$ROOT/out/release" -DQV_SANITIZE=OFF -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=ON
run_unprivileged "$ROOT/out/release" "normal"
run_suite "sanitized" "$ROOT/out/sanitize" -DQV_SANITIZE=ON -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=OFF

exit "$status"
