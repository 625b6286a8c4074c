#!/usr/bin/env bash
# scripts/check-layers on small trees: a tree whose includes point down passes; each planted fault fails
# with a message naming the file and the line. Run by ctest with the path of the check.
set -euo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Includes every folder may make: down the floors, backends from app/ and from other backends.
plant_sound_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"/{runtime/backends/cairo,runtime/backends/desktop,state,shell,inventory,content,puzzles,services,app,tests}
  cd "$work/tree"
  echo '#include "runtime/clip.h"' >state/my_var.h
  printf '#include "state/my_var.h"\n#include "runtime/clip.h"\n' >shell/ads.h
  echo '#include "shell/ads.h"' >inventory/inventory.h
  echo '#include "inventory/inventory.h"' >content/take.h
  printf '#include "content/take.h"\n#include "inventory/inventory.h"\n' >puzzles/dial_lock.cpp
  echo '#include "shell/ads.h"' >services/links.h
  echo '#include "runtime/backends/cairo/canvas.h"' >runtime/backends/desktop/window.h
  printf '#include "content/take.h"\n#include "runtime/backends/desktop/window.h"\n' >app/main.cpp
  echo '#include "app/main.h"' >tests/any_test.cpp
  cd - >/dev/null
}

# file | line appended to it | what the message must say ("" when the tree must still pass)
cases=(
  'shell/ads.h|#include "content/take.h"|shell/ads.h:3: includes "content/take.h": shell/ sits below content/'
  'runtime/clip.h|#include "state/my_var.h"|runtime/clip.h:1: includes "state/my_var.h": runtime/ sits below state/'
  'state/my_var.h|  #  include "app/main.h"|state/my_var.h:2: includes "app/main.h": state/ sits below app/'
  'inventory/inventory.h|#include "runtime/backends/cairo/canvas.h"|inventory/inventory.h:2: includes "runtime/backends/cairo/canvas.h": only app/ chooses a backend'
  'runtime/stage.cpp|#include "runtime/backends/desktop/window.h"|runtime/stage.cpp:1: includes "runtime/backends/desktop/window.h": only app/ chooses a backend'
  'inventory/scroller.cpp|#include "content/take.h"|inventory/scroller.cpp:1: includes "content/take.h": inventory/ sits below content/'
  'content/zoom.cpp|#include "puzzles/dial_lock.h"|content/zoom.cpp:1: includes "puzzles/dial_lock.h": content/ sits below puzzles/'
  'content/zoom.cpp|#include "../shell/ads.h"|content/zoom.cpp:1: includes "../shell/ads.h": name the folder'
  'content/zoom.cpp|#include "services/links.h"|content/zoom.cpp:1: includes "services/links.h": content/ does not build on services/'
  'services/links.h|#include "inventory/inventory.h"|services/links.h:2: includes "inventory/inventory.h": services/ does not build on inventory/'
  'puzzles/dial_lock.cpp|#include "shell/ads.h"|'
  'app/main.cpp|#include "tools/gallery/apng.h"|app/main.cpp:3: includes "tools/gallery/apng.h": app/ sits below tools/'
  'shell/notes.h|// #include "content/take.h" in a comment is no include|'
  'tests/any_test.cpp|#include "runtime/backends/desktop/window.h"|'
)

failed=0
plant_sound_tree
if ! out="$("$check" "$work/tree" 2>&1)"; then
  echo "FAIL: a tree whose includes point down was refused:"
  echo "$out"
  failed=1
fi
for row in "${cases[@]}"; do
  IFS='|' read -r file line want <<<"$row"
  plant_sound_tree
  mkdir -p "$work/tree/$(dirname "$file")"
  echo "$line" >>"$work/tree/$file"
  if out="$("$check" "$work/tree" 2>&1)"; then status=0; else status=$?; fi
  if [[ -z "$want" ]]; then
    if ((status != 0)); then
      echo "FAIL: '$line' in $file was refused:"
      echo "$out"
      failed=1
    fi
  elif ((status == 0)) || [[ "$out" != *"$want"* ]]; then
    echo "FAIL: '$line' in $file: expected a failure saying: $want"
    echo "got (exit $status): $out"
    failed=1
  fi
done
exit "$failed"
