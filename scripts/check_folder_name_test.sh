#!/usr/bin/env bash
# Puts a copy of the scripts (and the top CMakeLists.txt) in folders whose
# names the build cannot take, and checks that the README's two commands
# and a plain CMake configure each stop there with a message that names the
# character, exit non-zero and write nothing: not inside out/, not beside
# the tree. Folders that players do use (an apostrophe, "&", "$",
# parentheses, an accent, a "*") pass the check without a word, and a tree
# in a folder with a "*" takes in no sources of a tree beside it. Exits
# non-zero when a case misses.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# Every file and folder under WORK, in order.
listing() { (cd "$WORK" && find . -print0 | LC_ALL=C sort -z | tr '\0' '\n'); }

# stops TREE CHARACTER COMMAND...: COMMAND, run from TREE's top, exits
# non-zero, says the build cannot run there and names CHARACTER, and leaves
# WORK as it found it.
stops() {
  local tree="$1" character="$2" before after out status=0
  shift 2
  before="$(listing)"
  out="$(cd "$tree" && "$@" 2>&1 </dev/null)" || status=$?
  after="$(listing)"
  if [ "$status" -eq 0 ] || ! grep -qF "cannot run in this folder" <<<"$out" ||
    ! grep -qF -- "$character" <<<"$out"; then
    fail "$(printf %q "$tree"): \"$*\" should stop naming $character; it exited $status:"
    echo "$out"
  fi
  if [ "$before" != "$after" ]; then
    fail "$(printf %q "$tree"): \"$*\" wrote:"
    diff <(echo "$before") <(echo "$after") || true
  fi
}

# make_tree TREE: the scripts and the top CMakeLists.txt, all a command
# reads before it would stop.
make_tree() {
  mkdir -p "$1/scripts"
  cp "$HERE"/*.sh "$1/scripts/"
  cp "$HERE/../CMakeLists.txt" "$1/"
}

# Folder names, each with how the message names its character.
UNBUILDABLE=(
  'a;b' 'a semicolon (;)'
  'a#b' 'a hash (#)'
  'a"b' 'a double quote (")'
  'a\b' 'a backslash (\)'
  'a[b]' 'a square bracket ([)'
  'a|b' 'a vertical bar (|)'
  'a<b>' 'an angle bracket (<)'
  'a:b' 'a colon (:)'
  $'a\tb' 'a tab'
  $'a\nb' 'a line break'
  $'a\rb' 'a carriage return'
  $'it\'s a;b:c' 'a semicolon (;) and a colon (:)'
)
for ((i = 0; i < ${#UNBUILDABLE[@]}; i += 2)); do
  name="${UNBUILDABLE[i]}" character="${UNBUILDABLE[i + 1]}" tree="$WORK/${UNBUILDABLE[i]}/qv"
  make_tree "$tree"
  stops "$tree" "$character" bash scripts/test.sh
  stops "$tree" "$character" bash scripts/play.sh
  # Run from elsewhere, by the path, the same.
  stops "$tree" "$character" bash "$tree/scripts/play.sh"
  # CMake stops too, before project() looks for a compiler and writes
  # beside the tree (a build of one's own lies inside it): one that goes on
  # counts as one that did not stop. A backslash CMake reads as a folder
  # separator before it reads a line of ours: that one is the scripts' alone.
  if command -v cmake >/dev/null && [[ "$name" != *'\'* ]]; then
    stops "$tree" "$character" sh -c 'out="$(cmake -S . -B build 2>&1)"; status=$?; rm -rf build; echo "$out"
      case "$out" in *"compiler identification"*) exit 0 ;; esac; exit "$status"'
  fi
  rm -rf "${WORK:?}/$name"
done

# A tree whose own folder's name ends in a line break keeps it: the check
# sees that folder, not the one beside it without the line break, which
# $(...) would name.
tree="$WORK/ends/qv"$'\n'
make_tree "$tree"
mkdir -p "$WORK/ends/qv"
stops "$tree" 'a line break' bash scripts/test.sh
rm -rf "${WORK:?}/ends"

# A tree in a folder named with a "*" builds its own sources only, not
# those of a tree beside it whose folder's name the "*" would match.
if command -v cmake >/dev/null; then
  starred="$WORK/a*b/qv"
  mkdir -p "$starred" "$WORK/aXb/qv/app"
  tar -C "$HERE/.." --exclude=./out --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$starred"
  printf 'int Intruder() { return 1; }\n' >"$WORK/aXb/qv/app/intruder.cpp"
  status=0
  out="$(cmake -S "$starred" -B "$starred/out/cfg" -DQV_BUILD_SDL=OFF -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF 2>&1)" ||
    status=$?
  if [ "$status" -ne 0 ]; then
    fail "cmake in a*b exited $status:"
    echo "$out"
  elif grep -rlF intruder "$starred/out/cfg" --include='*.make'; then
    fail "the tree in a*b builds a source of the tree in aXb"
  fi
  rm -rf "${WORK:?}/a*b" "${WORK:?}/aXb"
fi

# The names players use pass without a word.
for name in "it's (R&D) \$HOME" 'été ü' 'a*b?c' 'x=1,y@2 %p!{z}~^+`'; do
  status=0
  out="$(bash "$HERE/check_folder_name.sh" "$WORK/$name/qv" 2>&1)" || status=$?
  if [ "$status" -ne 0 ] || [ -n "$out" ]; then
    fail "$(printf %q "$name") should pass the check; it exited $status: $out"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "check_folder_name_test: $failures case(s) failed"
  exit 1
fi
echo "check_folder_name_test: both commands and CMake stop at once in a folder the build cannot take, and write nothing; a tree in a folder named with a \"*\" builds its own sources only"
