#!/usr/bin/env bash
# Checks that CMake and make can build in each folder named. A path that
# holds one of the characters below breaks them, each in its own way: CMake
# splits a path at ";" and writes into the folder before it; "#", a quote
# or a backslash breaks its configure step; make reads "|", ":" and a tab
# as its own syntax, and a line break or carriage return ends its line;
# "[" and "]" crash the dependency scan; "<" and ">" are refused in a
# command. Rather than let a build fail halfway, or write outside its tree,
# the scripts and CMake ask here first. On such a path it says which
# characters are at fault and what to do, and exits 1; on any other path it
# prints nothing and exits 0.
#
#   bash scripts/check_folder_name.sh PATH...
set -euo pipefail

# Each character the build cannot take, and how the message names it.
UNBUILDABLE=(
  ';' 'a semicolon (;)'
  '#' 'a hash (#)'
  '"' 'a double quote (")'
  '\' 'a backslash (\)'
  '[' 'a square bracket ([)'
  ']' 'a square bracket (])'
  '|' 'a vertical bar (|)'
  '<' 'an angle bracket (<)'
  '>' 'an angle bracket (>)'
  ':' 'a colon (:)'
  $'\t' 'a tab'
  $'\n' 'a line break'
  $'\r' 'a carriage return'
)

# Whatever the player's locale, [[:cntrl:]] below means the ASCII control
# characters.
LC_ALL=C

# The printable ones, for the message: "; # ...".
LISTED=""
for ((i = 0; i < ${#UNBUILDABLE[@]}; i += 2)); do
  if [[ "${UNBUILDABLE[i]}" != [[:cntrl:]] ]]; then LISTED+="${LISTED:+ }${UNBUILDABLE[i]}"; fi
done

# Sets FAULTS to the names of the characters of PATH that the build cannot
# take, each once.
find_faults() {
  local path="$1" i
  FAULTS=()
  for ((i = 0; i < ${#UNBUILDABLE[@]}; i += 2)); do
    if [[ "$path" == *"${UNBUILDABLE[i]}"* ]]; then FAULTS+=("${UNBUILDABLE[i + 1]}"); fi
  done
}

# "a", "a and b", "a, b and c".
in_words() {
  local words="$1" i
  for ((i = 2; i <= $#; ++i)); do
    if [ "$i" -eq "$#" ]; then words+=" and ${!i}"; else words+=", ${!i}"; fi
  done
  printf '%s' "$words"
}

status=0
for path in "$@"; do
  find_faults "$path"
  [ "${#FAULTS[@]}" -gt 0 ] || continue
  status=1
  # A path with control characters is shown in $'...' form, so that it
  # cannot garble the terminal.
  if [[ "$path" == *[[:cntrl:]]* ]]; then shown="$(printf '%q' "$path")"; else shown="$path"; fi
  {
    echo "The build cannot run in this folder:"
    echo "  $shown"
    echo "Its path holds $(in_words "${FAULTS[@]}"), which CMake and make cannot take in a path."
    echo "Move the folder or rename it so that its path holds none of $LISTED"
    echo "and no tab, line break or carriage return, then run the command again."
  } >&2
done
exit "$status"
