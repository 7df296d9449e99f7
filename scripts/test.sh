#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build and one with AddressSanitizer and UndefinedBehaviorSanitizer.
# Exits non-zero when any build or test fails. First of all it checks that
# every include keeps to the folders' floors, and stops at once if one does not.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

echo "=== floors ==="
bash "$ROOT/scripts/check_floors_test.sh"
bash "$ROOT/scripts/check_floors.sh"

source "$ROOT/scripts/setup.sh"

# The sanitizers split their options at spaces and colons: a path goes in
# quotes, so that a tree in a folder such as "my games" keeps its
# suppressions. One with both kinds of quote is read from a copy.
sanitizer_quoted() {
  local path="$1" copy
  if [[ "$path" != *'"'* ]]; then
    printf '"%s"' "$path"
  elif [[ "$path" != *"'"* ]]; then
    printf "'%s'" "$path"
  else
    copy="$(mktemp /tmp/qv-lsan.XXXXXX)"
    cp "$path" "$copy"
    printf '%s' "$copy"
  fi
}

# The SDL tests bring their own dummy drivers; these keep any other program
# started by a test off a real screen or sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(sanitizer_quoted "$ROOT/scripts/lsan.supp"):print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

install_missing_packages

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
  if ! ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$(nproc)"; then
    echo "=== $name tests FAILED ==="
    status=1
  fi
}

run_suite "normal" "$ROOT/out/release" -DQV_SANITIZE=OFF -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=ON
run_suite "sanitized" "$ROOT/out/sanitize" -DQV_SANITIZE=ON -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=OFF

exit "$status"
