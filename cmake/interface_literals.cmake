# cmake -DROOT=<source folder> -DOUTPUT=<file> -P interface_literals.cmake
# Writes every wide string literal that holds a character outside ASCII, from the C++ files of the folders
# whose texts reach the screen (ui/, app/, process/), as lines "{L"...", "folder/file.cpp"},". The compiler
# reads the literals back exactly as the program has them, escapes included; comments are skipped, so a text
# quoted in a comment is not taken for one the program shows.
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/ui/*.cpp ${ROOT}/ui/*.h ${ROOT}/app/*.cpp ${ROOT}/app/*.h
  ${ROOT}/process/*.cpp ${ROOT}/process/*.h)
list(SORT sources)
# Comments, string literals and character literals, whichever comes first: a "//" inside a string is no
# comment, and a quote inside a comment or a character literal starts no string.
set(token "//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/|L?\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'")
set(lines "")
foreach(source ${sources})
  file(READ ${ROOT}/${source} text)
  while(text MATCHES "${token}")
    set(found "${CMAKE_MATCH_0}")
    string(FIND "${text}" "${found}" at)
    string(LENGTH "${found}" length)
    math(EXPR next "${at} + ${length}")
    string(SUBSTRING "${text}" ${next} -1 text)
    if(found MATCHES "^L\"" AND found MATCHES "[^ -~]")
      string(APPEND lines "{${found}, \"${source}\"},\n")
    endif()
  endwhile()
endforeach()
# Rewritten only when changed, so that an unrelated edit rebuilds no test.
set(written "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} written)
endif()
if(NOT written STREQUAL lines)
  file(WRITE ${OUTPUT} "${lines}")
endif()
