# nlohmann's JSON library (Debian's nlohmann-json3-dev, header-only), for reading the stores' manifests.
find_path(NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp REQUIRED)
# The host's /usr/include also holds the Linux C headers, which must not shadow MinGW's: reach the library through
# a folder that holds nothing else.
if(CMAKE_CROSSCOMPILING AND NLOHMANN_JSON_INCLUDE_DIR STREQUAL "/usr/include")
  set(ZGL_JSON_ROOT ${CMAKE_BINARY_DIR}/json-include)
  file(MAKE_DIRECTORY ${ZGL_JSON_ROOT})
  file(CREATE_LINK /usr/include/nlohmann ${ZGL_JSON_ROOT}/nlohmann SYMBOLIC)
  set(NLOHMANN_JSON_INCLUDE_DIR ${ZGL_JSON_ROOT})
endif()
target_include_directories(zgl_finder PRIVATE ${NLOHMANN_JSON_INCLUDE_DIR})
