#!/usr/bin/env bash
# check_layers.sh [source root]: fails on an include that points up the layers.
#
# Top folders, lowest first: platform, common, then the programs (main, calc, graphics, viewer,
# evaluation, pdfgen). A file may include its own layer and the layers below; testsupport/ ranks with
# the programs, and only tests (*_test.cpp) below them may use it. Within main/, the ui foundation
# (main/ui) never includes the data pages, the task window or the registration of the pages.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

grep -rEo --include='*.h' --include='*.cpp' '^#include "[^"]+"' \
    platform common testsupport main calc graphics viewer evaluation pdfgen |
  awk '
    function level(path) {
      if (path ~ /^platform\//) return 0
      if (path ~ /^common\//) return 1
      if (path ~ /^(testsupport|main|calc|graphics|viewer|evaluation|pdfgen)\//) return 2
      return -1
    }
    function ui(path) { return path ~ /^main\/(ui|pages\/framework)\// }
    {
      file = $0; sub(/:.*/, "", file)
      target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
      from = level(file); to = level(target)
      test = file ~ /_test\.cpp$/ && target ~ /^testsupport\//
      if (from >= 0 && to > from && !test) { print "upward include: " file " -> " target; bad = 1 }
      if (ui(file) && !ui(target) && target ~ /^main\/(pages|taskwindow|registration)\/|^main\/app_wiring/) {
        print "ui foundation reaches up: " file " -> " target; bad = 1
      }
    }
    END {
      if (bad) { print "Upward arrows between the layers: see above."; exit 1 }
      print "Upward arrows between the layers: none."
    }'
