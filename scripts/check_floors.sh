#!/usr/bin/env bash
# Checks that the game's folders keep to their floors: every
# `#include "folder/..."` of a source or header outside tests/, bench/ and
# tools/ names its own folder or a folder on a floor below it. Prints each
# include that runs sideways or up (file, line, include) and exits 1; on a
# sound tree prints one line and exits 0.
#
# In a git checkout it reads the files git tracks, so stray files lying in
# the work tree count for nothing. A source archive or a release download
# has no .git, and the machine may have no git at all, so there it walks the
# tree instead: it reads the same files a checkout tracks by leaving out what
# a build or an editor adds inside the tree, namely out/ (where the
# project's scripts build), any CMake build folder (CMakeCache.txt at its
# top, CMakeFiles/ folders inside) and hidden folders (.git, .cache, ...).
# Git is only asked when the top of this tree is itself the top of a git
# work tree, so an archive unpacked inside some other repository (a home
# folder kept in git, say) is walked rather than read from that
# repository's list.
#
#   bash scripts/check_floors.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The platform's backends stand just above the view of the machine they
# serve, and only app/ picks one: no other folder includes them.
BACKENDS="platform/sdl platform/headless"
BACKEND_USER="app"

# The floors, top to bottom; folders on one line share a floor and never
# include each other. A subfolder not named here belongs with its parent
# (events/scripts/ is part of events/). Keep this list and the README's
# Layout table in step.
FLOORS=(
  "app"
  "flight"
  "station events"
  "combat"
  "game"
  "trade bridge"
  "missions contacts"
  "ship"
  "console terminal"
  "shell world"
  "state"
  "$BACKENDS"
  "platform"
)

TOP="$(pwd -P)"

# True when git is installed and this tree's top is the top of a git work
# tree (not merely a folder somewhere inside another repository).
is_git_checkout() {
  local top
  command -v git >/dev/null 2>&1 || return 1
  top="$(git rev-parse --show-toplevel 2>/dev/null)" || return 1
  [ -n "$top" ] && [ "$(cd "$top" 2>/dev/null && pwd -P)" = "$TOP" ]
}

# The sources and headers of the tree, NUL-separated, relative to its top,
# in byte order (the order git lists them in). Symbolic links count when
# they lead to a file, as git tracks them too. A folder holding
# CMakeCache.txt is a CMake build and is skipped whole; a build made in the
# tree's top itself leaves its own sources in CMakeFiles/ folders, which are
# skipped wherever they are.
walk_sources() {
  find . \
    \( ! -path . -type d \( -name '.*' -o -path ./out -o -name CMakeFiles \
         -o -exec sh -c 'test -f "$1/CMakeCache.txt"' sh {} \; \) -prune \) \
    -o \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) \
       \( -type f -o \( -type l -exec test -f {} \; \) \) -print0 |
    LC_ALL=C sort -z
}

if is_git_checkout; then
  list_sources() { git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc'; }
else
  list_sources() { walk_sources; }
fi

files=()
while IFS= read -r -d '' f; do
  f="${f#./}"
  case "$f" in
    tests/* | bench/* | tools/*) ;;
    *) files+=("$f") ;;
  esac
done < <(list_sources)

if [ "${#files[@]}" -eq 0 ]; then
  echo "check_floors: no sources found" >&2
  exit 2
fi

floors="$(IFS="|"; echo "${FLOORS[*]}")"
awk -v floors="$floors" -v nfiles="${#files[@]}" -v backends="$BACKENDS" -v backend_user="$BACKEND_USER" '
  BEGIN {
    n = split(floors, line, "|")
    for (i = 1; i <= n; ++i) {
      m = split(line[i], names, " ")
      for (j = 1; j <= m; ++j) floor[names[j]] = i
    }
    m = split(backends, names, " ")
    for (j = 1; j <= m; ++j) backend[names[j]] = 1
    bad = 0; checked = 0
  }
  # The folder a path belongs to: its longest leading run of folders that
  # the floor list names ("" when none does).
  function folder_of(path,   parts, k, cut, best, prefix) {
    k = split(path, parts, "/")
    best = ""
    prefix = ""
    for (cut = 1; cut < k; ++cut) {
      prefix = prefix (cut > 1 ? "/" : "") parts[cut]
      if (prefix in floor) best = prefix
    }
    return best
  }
  function complain(why) {
    printf "%s:%d: #include \"%s\": %s\n", FILENAME, FNR, inc, why
    ++bad
  }
  FNR == 1 {
    from = folder_of(FILENAME)
    if (from == "") {
      printf "%s: its folder is on no floor\n", FILENAME
      ++bad
    }
  }
  /^[ \t]*#[ \t]*include[ \t]*"[^"]*\/[^"]*"/ {
    if (from == "") next
    inc = $0
    sub(/^[^"]*"/, "", inc)
    sub(/".*$/, "", inc)
    ++checked
    to = folder_of(inc)
    if (to == "") { complain("names no folder on the floors"); next }
    if (to == from) next
    if ((to in backend) && from != backend_user) {
      complain(from "/ includes the backend " to "/, which only " backend_user "/ picks")
      next
    }
    if (floor[to] == floor[from]) complain(from "/ and " to "/ share a floor")
    else if (floor[to] < floor[from]) complain(from "/ is below " to "/")
  }
  END {
    if (bad) {
      printf "check_floors: %d fault(s) in %d includes of %d files\n", bad, checked, nfiles
      exit 1
    }
    printf "check_floors: %d includes in %d files keep to the %d floors\n", checked, nfiles, n
  }
' "${files[@]}"
