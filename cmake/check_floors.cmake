# Fails the build when a source file includes a header of a floor above its own, or of a floor beside it.
# Run as: cmake -DROOT=<source folder> -DSTAMP=<file to touch> -P check_floors.cmake
# A floor includes only itself and the floors below it. process/, draw/ and finder/ stand side by side above
# library/; ui/popup/ stands below ui/pages/, whose pages may call one another.
set(floor_names resources library process draw finder ui/base ui/popup ui/pages ui/shell app)
set(floor_rank_resources 0)
set(floor_rank_library 1)
set(floor_rank_process 2)
set(floor_rank_draw 2)
set(floor_rank_finder 2)
set(floor_rank_ui/base 3)
set(floor_rank_ui/popup 4)
set(floor_rank_ui/pages 5)
set(floor_rank_ui/shell 6)
set(floor_rank_app 7)

# floor_of(PATH VAR): the floor a path relative to the source folder lies on, or "" outside the floors.
function(floor_of path var)
  set(found "")
  foreach(floor IN LISTS floor_names)
    string(LENGTH "${floor}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(start STREQUAL "${floor}/")
      set(found ${floor})
    endif()
  endforeach()
  set(${var} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/library/*.cpp ${ROOT}/library/*.h ${ROOT}/process/*.cpp ${ROOT}/process/*.h ${ROOT}/draw/*.cpp
  ${ROOT}/draw/*.h ${ROOT}/finder/*.cpp ${ROOT}/finder/*.h ${ROOT}/ui/*.cpp ${ROOT}/ui/*.h ${ROOT}/app/*.cpp
  ${ROOT}/app/*.h)
set(faults "")
foreach(source IN LISTS sources)
  floor_of(${source} own)
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    floor_of(${header} theirs)
    if(theirs STREQUAL "" OR theirs STREQUAL own)
      continue()
    endif()
    if(NOT floor_rank_${theirs} LESS floor_rank_${own})
      string(APPEND faults "\n  ${source} includes ${header}: ${theirs}/ is not below ${own}/")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "A file includes a header of a floor that is not below its own:${faults}\n"
    "Pass what the lower floor needs, or move the shared piece down a floor (README, Layout).")
endif()
file(TOUCH ${STAMP})
