#!/usr/bin/env bash
# Runs every driver script of one folder (each starting from the saves it lays out, fixtures in the
# folder's saves/) and fails naming each script that fails, with the driver's message, which names the
# line. A script that passes but makes the game report a content error fails too. Run by ctest:
#   script_folder.sh GAME FOLDER
set -uo pipefail
game="$1"
folder="$2"
shopt -s nullglob
scripts=("$folder"/*.er)
if ((${#scripts[@]} == 0)); then
  echo "script_folder: no scripts in $folder" >&2
  exit 1
fi
failed=0
for script in "${scripts[@]}"; do
  name="$(basename "$folder")/$(basename "$script")"
  err="$("$game" --headless --script "$script" 2>&1 >/dev/null)"
  status=$?
  if ((status != 0)) || [[ -n "$err" ]]; then
    echo "FAILED $name (exit $status)" >&2
    printf '%s\n' "$err" | sed 's/^/  /' >&2
    failed=$((failed + 1))
  fi
done
echo "$((${#scripts[@]} - failed)) of ${#scripts[@]} scripts in $(basename "$folder") passed"
((failed == 0))
