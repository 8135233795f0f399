# Run as a script: makes a delay-import library for a system DLL from the toolchain's own import library, so that
# the DLL is loaded when one of its functions is first called (through the program's delay-load hook, from the
# system folder only) rather than when the program starts.
#   -DNM=... -DDLLTOOL=... -DIMPORT_LIB=libgdiplus.a -DDLL=gdiplus.dll -DDEF=out.def -DOUT=libout.a
execute_process(COMMAND ${NM} ${IMPORT_LIB} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not list ${IMPORT_LIB}")
endif()
# Functions are those with a thunk (T) beside their import address (I __imp_); data exports are left out.
string(REGEX MATCHALL "[0-9a-f]+ T [A-Za-z_][A-Za-z0-9_@]*" thunks "${symbols}")
set(exports "")
foreach(thunk IN LISTS thunks)
  string(REGEX REPLACE "^[0-9a-f]+ T " "" name "${thunk}")
  if(NOT name MATCHES "^_head_" AND NOT name MATCHES "^__")
    list(APPEND exports "${name}")
  endif()
endforeach()
list(REMOVE_DUPLICATES exports)
list(JOIN exports "\n  " body)
file(WRITE ${DEF} "LIBRARY ${DLL}\nEXPORTS\n  ${body}\n")
execute_process(COMMAND ${DLLTOOL} -d ${DEF} -D ${DLL} -y ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not make the delay-import library of ${DLL}")
endif()
