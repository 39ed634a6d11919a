#!/usr/bin/env bash
# Runs the checks of .clang-tidy on the given source files, or on all of src/, tools/ and bench/. It does without the
# precompiled header, so it also finds a file that lacks an include.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")

cmake -S "$root" --preset dev -B "$root/build/tidy" -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null
(($#)) || set -- "$root"/{src,tools,bench}
find "$@" -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-19 -p "$root/build/tidy" --quiet --extra-arg=-fno-caret-diagnostics
echo "clang-tidy found nothing."
