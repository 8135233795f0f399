# zgl_host_header_folder(VAR HEADER SUBFOLDER): VAR (a cache entry the caller may set) is the folder from which a
# header-only library that Debian installs for the host (HEADER, as in SUBFOLDER/name.h) is included. The host's
# /usr/include also holds the Linux C headers, which must not shadow MinGW's: the library is then reached through
# a folder that holds nothing else.
function(zgl_host_header_folder var header subfolder)
  find_path(${var} ${header} REQUIRED)
  if(CMAKE_CROSSCOMPILING AND ${var} STREQUAL "/usr/include")
    set(root ${CMAKE_BINARY_DIR}/${subfolder}-include)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK /usr/include/${subfolder} ${root}/${subfolder} SYMBOLIC)
    set(${var} ${root} PARENT_SCOPE)
  endif()
endfunction()
