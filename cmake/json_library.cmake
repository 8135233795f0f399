# nlohmann's JSON library (Debian's nlohmann-json3-dev, header-only), for reading the stores' manifests.
include(${CMAKE_CURRENT_LIST_DIR}/host_headers.cmake)
zgl_host_header_folder(NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp nlohmann)
target_include_directories(zgl_finder PRIVATE ${NLOHMANN_JSON_INCLUDE_DIR})
