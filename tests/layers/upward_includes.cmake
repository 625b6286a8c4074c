# A floor's library compiles against its include root alone (CMakeLists.txt, er_include_root): an include of
# its own folder or a floor below compiles, an include of a floor above or of a sibling floor finds no
# file. Each case compiles a one-line source, planted in a scratch folder, against the floor's real root.
# Run by ctest: cmake -DCXX=<compiler> -DROOTS=<build>/include_roots -DSCRATCH=<folder> -P this file.

# floor | the header its planted source includes | whether it must compile
set(cases
    "runtime|runtime/value.h|yes"
    "runtime|state/run_fields.h|no"
    "state|state/run_fields.h|yes"
    "state|shell/ads.h|no"
    "shell|state/run_fields.h|yes"
    "shell|inventory/inventory.h|no"
    "inventory|content/zoom_board.h|no"
    "services|inventory/inventory.h|no"
    "content|puzzles/puzzle_view.h|no"
    "content|services/game_services.h|no"
    "puzzles|content/zoom_board.h|yes")

set(failed 0)
foreach(row ${cases})
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 floor)
  list(GET row 1 header)
  list(GET row 2 compiles)
  set(root ${ROOTS}/er_${floor})
  if(NOT IS_DIRECTORY ${root})
    message(SEND_ERROR "no include root for ${floor} at ${root}")
    set(failed 1)
    continue()
  endif()
  set(source ${SCRATCH}/${floor}/planted.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${root} ${source}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(compiles STREQUAL "yes" AND NOT status EQUAL 0)
    message(SEND_ERROR "${floor}/ including ${header} should compile:\n${out}")
    set(failed 1)
  elseif(compiles STREQUAL "no")
    if(status EQUAL 0)
      message(SEND_ERROR "${floor}/ including ${header} compiled: its include root reaches above it")
      set(failed 1)
    elseif(NOT out MATCHES "${header}: No such file")
      # Refused, but for another reason than the missing header: the case proves nothing.
      message(SEND_ERROR "${floor}/ including ${header} failed without naming the missing header:\n${out}")
      set(failed 1)
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(failed)
  message(FATAL_ERROR "a floor's include root lets the wrong headers through")
endif()
